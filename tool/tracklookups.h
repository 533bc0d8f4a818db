#pragma once

#include "tool/chapterlist.h"
#include "tool/lookup/lyricslookup.h"
#include "tool/lookup/timerange.h"
#include "tool/toolparams.h"

#include <QJsonObject>
#include <QObject>
#include <QUrl>
#include <QVector>

class QNetworkAccessManager;
class QTimer;
class SegmentLookup;

// The look-ups a download makes on the way, each capped in time so that neither holds the
// job for long: the video's non-music parts (asked at once, from the address), then synced
// lyrics (asked once the song's length is known, less the parts cut out, so that the lyrics
// fit the result). A miss, a time-out or an error leaves the song as it is, with one line in
// the log. Only services given in the job's parameters are asked, through the job's proxy.
class TrackLookups : public QObject
{
    Q_OBJECT

public:
    TrackLookups(const ToolParams &params, QObject *parent);

    // Asks for the non-music parts when the page is a video of the site the service covers.
    void findCuts(const QString &pageUrl);
    // Whether lyrics are to be asked for and were not yet.
    bool wantsLyrics() const;
    static constexpr qint64 kNotFetched = -1;
    // Asks once for the lyrics of the page yt-dlp described in info, unless the page brings
    // subtitles in the lyrics language. Before the media is fetched (mediaMs kNotFetched) only
    // when the page tells the song's length; after, with the fetched media's length (0 when
    // unknown: the page's). Waits for the non-music parts when they are still being asked.
    void findLyricsOf(const QJsonObject &info, qint64 mediaMs);
    // Asks for the lyrics of each track of an album split by chapters: its chapter's title, the
    // artist of the page, the album the page names if any, and the track's length (albumMs: the
    // audio's, for the last track). A few at a time, while the album is encoded.
    void findAlbumLyrics(const QJsonObject &info, const QVector<AlbumTrack> &tracks, qint64 albumMs);
    // The album waits for its tracks' lyrics from now on: what has not answered within one
    // look-up's time is given up, so it never waits longer than a song would.
    void limitAlbumWait();

    // Whether a look-up runs or waits.
    bool isBusy() const;
    // Whether parts may still be cut out: they were found, or are still being asked for.
    bool mayCut() const;
    // The marked non-music parts, as the service gave them.
    TimeRanges cuts() const { return mCuts; }
    FoundLyrics lyrics() const { return mLyrics; }
    // The lyrics found for the album's track of that index (0-based); empty when none.
    FoundLyrics albumLyrics(int index) const { return mAlbumLyrics.value(index); }
    void abort();

signals:
    // The last running look-up ended.
    void settled();

private:
    QUrl serviceUrl(const QString &text, const char *what) const;
    bool pageHasLyrics(const QJsonObject &info) const;
    void findLyrics(const SongQuery &query, qint64 durationMs);
    void startLyrics();
    void startNextAlbumLyrics();
    void endAlbumLyrics();
    void onEnded(const QString &outcome);

    QNetworkAccessManager *mNetwork;
    SegmentLookup *mSegmentLookup = nullptr;
    LyricsLookup *mLyricsLookup = nullptr;
    QUrl mSegmentService;
    QUrl mLyricsService;
    QString mLyricLanguage;
    SongQuery mQuery;
    qint64 mDurationMs = 0;
    bool mLyricsAsked = false;
    bool mLyricsWaiting = false;
    TimeRanges mCuts;
    FoundLyrics mLyrics;
    // An album's look-ups: what to ask for each track, what each found, which run.
    QVector<SongQuery> mAlbumQueries;
    QVector<qint64> mAlbumLengths;
    QVector<FoundLyrics> mAlbumLyrics;
    QList<LyricsLookup *> mAlbumRunning;
    int mAlbumNext = 0;
    QTimer *mAlbumDeadline = nullptr;
};
