// Chapters as yt-dlp's information names them and as ffprobe reports a fetched file's, and the
// album tracks the tool makes of them: as they stand, and moved onto the audio once non-music
// parts are cut out. The same bytes are read both ways.
#include "tests/fuzz/fuzzenvironment.h"

#include "tool/audiocuts.h"
#include "tool/chapterlist.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

TUNAVO_FUZZ_ENVIRONMENT

namespace {

// What the splitter takes for granted: 0 to the end, back to back, each at least a second
// long, named, and each in a file of its own.
void checkTracks(const QVector<AlbumTrack> &tracks, double durationSeconds)
{
    if (tracks.isEmpty())
        return;
    FUZZ_ASSERT(tracks.size() >= 2 && tracks.size() <= ChapterList::kMaxTracks);
    FUZZ_ASSERT(tracks.first().start == 0 && tracks.last().end == -1);
    QSet<QString> names;
    for (int i = 0; i < tracks.size(); ++i) {
        const AlbumTrack &track = tracks.at(i);
        FUZZ_ASSERT(track.number == i + 1 && std::isfinite(track.start) && !track.title.isEmpty());
        if (i + 1 < tracks.size())
            FUZZ_ASSERT(track.end == tracks.at(i + 1).start && track.end - track.start >= ChapterList::kMinTrackSeconds);
        else if (durationSeconds > 0)
            FUZZ_ASSERT(durationSeconds - track.start >= ChapterList::kMinTrackSeconds);
        const QString name = ChapterList::fileBaseName(track, tracks.size());
        FUZZ_ASSERT(!name.isEmpty() && !name.contains(QLatin1Char('/')) && !names.contains(name));
        names.insert(name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject object = QJsonDocument::fromJson(fuzzBytes(data, size)).object();
    const double duration = object.value(QLatin1String("duration")).toDouble();
    for (const QVector<Chapter> &chapters : {ChapterList::fromInfo(object), ChapterList::fromProbe(object)}) {
        for (const Chapter &chapter : chapters)
            FUZZ_ASSERT(std::isfinite(chapter.start));
        checkTracks(ChapterList::tracks(chapters, duration), duration);
        checkTracks(ChapterList::tracks(chapters, 0), 0);
        // As a download with its non-music parts cut out: the same parts for every input.
        const qint64 durationMs = duration > 0 && duration < 1e9 ? qint64(duration * 1000) : 0;
        const TimeRanges cuts = AudioCuts::tidied({{5000, 20000}, {60000, 90000}, {170000, 400000}}, durationMs);
        const double keptSeconds = (durationMs - AudioCuts::removedMs(cuts)) / 1000.0;
        const QVector<Chapter> moved = ChapterList::withoutParts(chapters, cuts);
        for (const Chapter &chapter : moved)
            FUZZ_ASSERT(std::isfinite(chapter.start));
        checkTracks(ChapterList::tracks(moved, keptSeconds), keptSeconds);
    }
    return 0;
}
