/*
 * Turns chapter lists in JSON into the tracks of an album. fromInfo and fromProbe read two layouts
 * through one reader, and tracks sorts the chapters, drops those too close together and gives the
 * rest numbers, ends and titles. withoutParts shifts chapter times for cut audio, so it belongs
 * before tracks, whose ends derive from those starts. The functions share no changing state.
 */
#include "tool/chapterlist.h"

#include "tool/safefilename.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace ChapterList {

namespace {

// Longer than any recording: a chapter that starts further from 0 is no chapter of this one
// (and its time in milliseconds would be no number).
constexpr double kMaxSeconds = 7 * 24 * 3600;

// A JSON number or a number as text ("12.500000", as ffprobe writes it); NaN otherwise.
double secondsOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double seconds = value.toString().toDouble(&ok);
    return ok ? seconds : std::nan("");
}

bool isPlaceholder(const QString &title)
{
    // What yt-dlp and some players put where a chapter has no name.
    static const QRegularExpression placeholder(QStringLiteral("^<?\\s*untitled chapter\\s*\\d*\\s*>?$"),
                                                QRegularExpression::CaseInsensitiveOption);
    return placeholder.match(title).hasMatch();
}

QString numberText(int number, int count)
{
    // At least two digits: track 7 of 12 is "07", of 120 "007".
    const int width = qMax(2, int(QString::number(count).size()));
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

QVector<Chapter> chaptersOf(const QJsonArray &list, const char *startKey, bool titleInTags)
{
    QVector<Chapter> chapters;
    for (const QJsonValue &value : list) {
        const QJsonObject object = value.toObject();
        Chapter chapter;
        chapter.start = secondsOf(object.value(QLatin1String(startKey)));
        const QJsonObject holder = titleInTags ? object.value(QLatin1String("tags")).toObject() : object;
        chapter.title = holder.value(QLatin1String("title")).toString();
        // An unreadable start is NaN, for which this comparison is false, so such a chapter is
        // dropped as well.
        if (std::abs(chapter.start) <= kMaxSeconds)
            chapters.append(chapter);
    }
    return chapters;
}

void nameTracks(QVector<AlbumTrack> *tracks)
{
    QSet<QString> seen;
    for (AlbumTrack &track : *tracks) {
        const QString title = track.title.simplified();
        const QString key = title.toCaseFolded();
        // Case and spacing do not count: after "Intro", a second track called " intro " becomes
        // "Track 02".
        track.named = !(title.isEmpty() || isPlaceholder(title) || seen.contains(key));
        if (!track.named)
            track.title = QStringLiteral("Track ") + numberText(track.number, tracks->size());
        else
            track.title = title;
        seen.insert(key);
    }
}

} // namespace

QVector<Chapter> fromInfo(const QJsonObject &info)
{
    return chaptersOf(info.value(QLatin1String("chapters")).toArray(), "start_time", false);
}

QVector<Chapter> fromProbe(const QJsonObject &report)
{
    return chaptersOf(report.value(QLatin1String("chapters")).toArray(), "start_time", true);
}

QVector<AlbumTrack> tracks(QVector<Chapter> chapters, double durationSeconds)
{
    const bool knownLength = durationSeconds > 0;
    // Stable, so of chapters with the same start the one listed first is kept.
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const Chapter &a, const Chapter &b) { return a.start < b.start; });
    QVector<AlbumTrack> result;
    for (const Chapter &chapter : qAsConst(chapters)) {
        // The first track starts with the source, whatever its chapter says.
        const double start = result.isEmpty() ? 0.0 : chapter.start;
        // Measured from the last track kept, not from the chapter before: with starts 0, 0.6 and
        // 1.2 the second is dropped and the third stays.
        if (!result.isEmpty() && start - result.last().start < kMinTrackSeconds)
            continue;
        // Sorted starts mean the chapters after this one are too close to the end as well.
        if (knownLength && durationSeconds - start < kMinTrackSeconds)
            break;
        AlbumTrack track;
        track.start = start;
        track.title = chapter.title;
        result.append(track);
    }
    if (result.size() < 2 || result.size() > kMaxTracks)
        return {};
    for (int i = 0; i < result.size(); ++i) {
        result[i].number = i + 1;
        // Ends are set only now, so a dropped chapter's audio falls to the track before it.
        result[i].end = i + 1 < result.size() ? result[i + 1].start : -1;
    }
    nameTracks(&result);
    return result;
}

QVector<Chapter> withoutParts(QVector<Chapter> chapters, const TimeRanges &parts)
{
    for (Chapter &chapter : chapters) {
        const double startMs = chapter.start * 1000;
        qint64 removedMs = 0;
        for (const TimeRange &part : parts) {
            // Stops at the first part that does not begin before the chapter, which is why the
            // parts must be in order.
            if (startMs <= part.startMs)
                break;
            // With 10 s to 20 s cut, a chapter at 30 s moves to 20 s, and one at 15 s loses 5 s
            // and lands at 10 s.
            removedMs += qint64(qMin<double>(startMs, part.endMs)) - part.startMs;
        }
        chapter.start = (startMs - removedMs) / 1000;
    }
    return chapters;
}

QString fileBaseName(const AlbumTrack &track, int trackCount)
{
    return SafeFileName::fromTitle(numberText(track.number, trackCount) + QLatin1String(" - ") + track.title);
}

} // namespace ChapterList
