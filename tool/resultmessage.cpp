/*
 * Describes a finished file as a JSON object, estimating the bit rate from size and length when
 * none is given.
 */
#include "tool/resultmessage.h"

namespace ResultMessage {

QJsonObject finished(const QString &path, const QString &format, qint64 size, int kbps, qint64 durationMs)
{
    // Bits per millisecond are kilobits per second: 4,000,000 bytes in 200,000 ms give 160.
    const int rate = kbps > 0 ? kbps : (durationMs > 0 ? int(size * 8 / durationMs) : 0);
    return {{QStringLiteral("filepath"), path},
            {QStringLiteral("filetype"), format},
            {QStringLiteral("filesize"), size},
            {QStringLiteral("quality"), rate > 0 ? QStringLiteral("%1Kb/s").arg(rate) : QString()},
            {QStringLiteral("duration"), (durationMs + 500) / 1000}};
}

} // namespace ResultMessage
