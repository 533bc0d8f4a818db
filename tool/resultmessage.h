#pragma once

#include <QJsonObject>
#include <QString>

// The facts of a placed result that its "finished" line reports.
namespace ResultMessage {

// kbps 0: the rate is worked out from the size and the length (a lossless or copied stream).
QJsonObject finished(const QString &path, const QString &format, qint64 size, int kbps, qint64 durationMs);

} // namespace ResultMessage
