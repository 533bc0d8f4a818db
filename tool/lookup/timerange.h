#pragma once

#include <QVector>
#include <QtGlobal>

// A stretch of a recording, in milliseconds from its start.
struct TimeRange
{
    qint64 startMs = 0;
    qint64 endMs = 0;

    qint64 lengthMs() const { return endMs - startMs; }
};

using TimeRanges = QVector<TimeRange>;
