#pragma once

#include <QCache>
#include <QPixmap>

class SniffTask;

// The covers of the convert rows, decoded from the tasks' media-info records only for rows
// that are painted and kept for the most recently painted ones: a list of thousands of
// finished files holds a few hundred pictures, not one per task.
class ConvertCovers
{
public:
    explicit ConvertCovers(int keep = 300);

    QPixmap cover(const SniffTask *task, qreal ratio);
    void forget(const SniffTask *task);
    void clear();

private:
    QCache<const SniffTask *, QPixmap> mCovers;
};
