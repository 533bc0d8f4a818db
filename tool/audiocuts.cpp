/*
 * Turns marked time ranges into an FFmpeg filter that drops them from a recording. Ranges go
 * through tidied first; removedMs and filter rely on its result being ordered and free of overlap.
 */
#include "tool/audiocuts.h"

#include <QStringList>

#include <algorithm>

namespace AudioCuts {

namespace {
constexpr qint64 kLeastLeftMs = 1000;
// 256 samples: under 6 ms at 44.1 kHz.
constexpr int kFrameSamples = 256;

QString seconds(qint64 ms)
{
    return QString::number(ms / 1000.0, 'f', 3);
}
} // namespace

TimeRanges tidied(TimeRanges parts, qint64 durationMs)
{
    std::sort(parts.begin(), parts.end(), [](const TimeRange &a, const TimeRange &b) { return a.startMs < b.startMs; });
    TimeRanges joined;
    for (TimeRange part : qAsConst(parts)) {
        part.startMs = qMax<qint64>(0, part.startMs);
        if (durationMs > 0)
            part.endMs = qMin(part.endMs, durationMs);
        if (part.lengthMs() <= 0)
            continue;
        // Touching parts join too: 1000..3000 and 3000..5000 become 1000..5000. At the limit, an
        // overlapping part still extends the last one.
        if (!joined.isEmpty() && part.startMs <= joined.last().endMs)
            joined.last().endMs = qMax(joined.last().endMs, part.endMs);
        else if (joined.size() < kMaxParts)
            joined.append(part);
    }
    if (durationMs > 0 && durationMs - removedMs(joined) < kLeastLeftMs)
        return {};
    return joined;
}

qint64 removedMs(const TimeRanges &tidiedParts)
{
    qint64 removed = 0;
    for (const TimeRange &part : tidiedParts)
        removed += part.lengthMs();
    return removed;
}

QString filter(const TimeRanges &tidiedParts)
{
    QStringList dropped;
    for (const TimeRange &part : tidiedParts)
        dropped << QStringLiteral("between(t,%1,%2)").arg(seconds(part.startMs), seconds(part.endMs));
    // between() is 1 inside its part, so a sum above 0 drops the frame; asetpts then counts
    // timestamps from the samples left, which closes the gaps.
    return QStringLiteral("asetnsamples=n=%1:p=0,aselect='not(%2)',asetpts=N/SR/TB")
        .arg(kFrameSamples)
        .arg(dropped.join(QLatin1Char('+')));
}

} // namespace AudioCuts
