// FFmpeg's log while its ebur128 filter measures a track, line by line as the encoder reads
// it, and the ReplayGain tags made of the summary.
#include "tests/fuzz/fuzzenvironment.h"

#include "tool/loudnesssummary.h"
#include "tool/replaygain.h"

#include <cmath>

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray log = fuzzBytes(data, size);
    LoudnessSummary summary;
    for (const QByteArray &line : log.split('\n'))
        summary.feed(line.endsWith('\r') ? line.chopped(1) : line);
    if (!summary.isComplete())
        return 0;
    // A complete summary is a loudness above the gate and a peak, finite or silence's -inf.
    FUZZ_ASSERT(std::isfinite(summary.integratedLufs()) && summary.integratedLufs() > -70);
    FUZZ_ASSERT(!std::isnan(summary.peakDbfs()) && summary.peakDbfs() != INFINITY);

    const TrackLoudness track = ReplayGain::fromSummary(summary, 180000);
    FUZZ_ASSERT(track.peak >= 0 && std::isfinite(track.peak));
    for (const auto &tag : ReplayGain::trackTags(track))
        FUZZ_ASSERT(!tag.second.isEmpty() && !tag.second.contains(QLatin1String("nan")));
    TrackLoudness read;
    FUZZ_ASSERT(ReplayGain::fromMessage(ReplayGain::toMessage(track), &read));
    const double album = ReplayGain::albumLoudness({track, read});
    ReplayGain::albumTags(album, ReplayGain::albumPeak({track, read}));
    return 0;
}
