#pragma once

#include "tool/lookup/timerange.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

// A chapter as a page or a media file names it.
struct Chapter
{
    double start = 0;  // seconds
    QString title;
};

// One track an album is split into: from start to end of the source (end < 0: to its end).
struct AlbumTrack
{
    int number = 0;    // 1-based
    double start = 0;  // seconds
    double end = -1;
    QString title;
    bool named = true; // false: the chapter had no title of its own, "Track NN" stands in
};

// Chapters of yt-dlp's information and of ffprobe's report, and the tracks they make. Pure
// functions, so that a table can test them without a process.
namespace ChapterList {

// A track shorter than this is no song: its chapter joins the one before.
constexpr double kMinTrackSeconds = 1.0;
// More chapters than this are no album's tracks (and one FFmpeg run writes every piece at
// once): such media stays whole.
constexpr int kMaxTracks = 200;

// yt-dlp's "chapters" [{start_time, end_time, title}].
QVector<Chapter> fromInfo(const QJsonObject &info);
// ffprobe's "-show_chapters" report {"chapters": [{start_time, tags: {title}}]}.
QVector<Chapter> fromProbe(const QJsonObject &report);

// The tracks back to back from 0 to the source's end, so that their lengths add up to the
// source's: in time order, the part before the first chapter joined to the first track, gaps
// to the track before them, chapters that start too close to the one before (or to the end)
// left out. durationSeconds <= 0: not known. Empty titles, a placeholder title such as
// "<Untitled Chapter 3>" and titles an earlier track already has become "Track NN". Fewer than
// two tracks or more than kMaxTracks: none, the source stays whole.
QVector<AlbumTrack> tracks(QVector<Chapter> chapters, double durationSeconds);

// The chapters moved to the times of the audio once the parts are cut out of it (in order, not
// overlapping): each starts earlier by what was cut before it; one that starts inside a part
// starts where the part was.
QVector<Chapter> withoutParts(QVector<Chapter> chapters, const TimeRanges &parts);

// "01 - First chapter": the track's file name without extension, numbered to the width of
// the count (at least two digits).
QString fileBaseName(const AlbumTrack &track, int trackCount);

} // namespace ChapterList
