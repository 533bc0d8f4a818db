// The answers of the two web services the tool asks while a download runs: LRCLIB's lyrics of
// one song and SponsorBlock's marked parts of the videos sharing a hash prefix. The same bytes
// go to both readers, then the marks through the tidying the FFmpeg pass gets.
#include "tests/fuzz/fuzzenvironment.h"

#include "tool/audiocuts.h"
#include "tool/lookup/lyricslookup.h"
#include "tool/lookup/segmentlookup.h"

#include <QRegularExpression>

TUNAVO_FUZZ_ENVIRONMENT

namespace {

constexpr qint64 kSongMs = 180000;
const QString kVideoId = QStringLiteral("dQw4w9WgXcQ");
// Longer than any recording, as the reader bounds its marks.
constexpr qint64 kMaxMarkMs = qint64(7) * 24 * 3600 * 1000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray answer = fuzzBytes(data, size);

    QString why;
    const FoundLyrics lyrics = LyricsLookup::fromAnswer(answer, kSongMs, &why);
    // Nothing found always says why; plain lyrics are there whenever synced ones are.
    FUZZ_ASSERT(!lyrics.isEmpty() || !why.isEmpty());
    FUZZ_ASSERT(lyrics.synced.isEmpty() || !lyrics.plain.isEmpty());
    FUZZ_ASSERT(!lyrics.synced.contains(QLatin1Char('\r')) && !lyrics.plain.contains(QLatin1Char('\r')));

    const TimeRanges parts = SegmentLookup::fromAnswer(answer, kVideoId);
    for (const TimeRange &part : parts)
        FUZZ_ASSERT(part.startMs >= 0 && part.startMs < part.endMs && part.endMs <= kMaxMarkMs);
    for (const qint64 durationMs : {qint64(0), kSongMs}) {
        const TimeRanges cuts = AudioCuts::tidied(parts, durationMs);
        FUZZ_ASSERT(cuts.size() <= AudioCuts::kMaxParts);
        qint64 previousEnd = -1;
        for (const TimeRange &cut : cuts) {
            FUZZ_ASSERT(cut.startMs > previousEnd && cut.startMs < cut.endMs);
            FUZZ_ASSERT(durationMs == 0 || cut.endMs <= durationMs);
            previousEnd = cut.endMs;
        }
        FUZZ_ASSERT(durationMs == 0 || AudioCuts::removedMs(cuts) <= durationMs - 1000 || cuts.isEmpty());
        AudioCuts::filter(cuts);
    }
    return 0;
}
