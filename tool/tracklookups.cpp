/*
 * Runs the network look-ups that accompany a download and keeps their results until a caller reads
 * them. For a single song, findCuts() has to come before findLyricsOf(), because the lyrics
 * request waits for running cuts and asks with the length left after cutting. An album's tracks go
 * through findAlbumLyrics(), which works through a queue with a few requests at a time. Look-ups
 * that finish pass through onEnded(), which logs the outcome and emits settled() once nothing runs
 * or waits.
 */
#include "tool/tracklookups.h"

#include "tool/audiocuts.h"
#include "tool/lookup/cappedget.h"
#include "tool/lookup/segmentlookup.h"
#include "tool/lookup/videoid.h"
#include "tool/toollog.h"
#include "tool/ytdlpoutput.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QTimer>

TrackLookups::TrackLookups(const ToolParams &params, QObject *parent)
    : QObject(parent)
    , mNetwork(new QNetworkAccessManager(this))
    , mLyricLanguage(params.lyricLanguage)
{
    mSegmentService = serviceUrl(params.sponsorBlockService, "non-music parts");
    // Lyrics are looked up only where lyrics are asked for.
    if (!params.lyricLanguage.isEmpty())
        mLyricsService = serviceUrl(params.lyricsService, "lyrics");
    // With no service to ask, the proxy set-up is skipped, which also leaves the process-wide
    // switch below untouched.
    if (mSegmentService.isEmpty() && mLyricsService.isEmpty())
        return;
    // The services see the user where the sites do: through the job's proxy, else the system's.
    if (params.proxy.isSet()) {
        mNetwork->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, params.proxy.host, params.proxy.port.toUShort(),
                                         params.proxy.username, params.proxy.password));
    } else {
        // This applies to the whole process, not just to mNetwork: network objects without a proxy
        // of their own follow the system's settings from here on.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
    }
}

// An empty text means the service is not wanted and is passed over silently, while a refused
// address is logged. Both give an empty QUrl, which the other methods read as "do not ask".
QUrl TrackLookups::serviceUrl(const QString &text, const char *what) const
{
    if (text.isEmpty())
        return QUrl();
    const QUrl url(text, QUrl::StrictMode);
    if (!CappedGet::isAllowedService(url)) {
        ToolLog::write(QStringLiteral("%1 service not asked: not an https address").arg(QLatin1String(what)));
        return QUrl();
    }
    return url;
}

void TrackLookups::findCuts(const QString &pageUrl)
{
    // mSegmentLookup is never reset, so its existence also records that a look-up was started: a
    // later call does nothing, even after the first has ended.
    if (mSegmentService.isEmpty() || mSegmentLookup)
        return;
    QString id = VideoId::fromAddress(pageUrl);
    // Tests stand a page of their own in for a video of the site.
    const QString standIn = qEnvironmentVariable("TUNAVO_SPONSORBLOCK_VIDEO_ID");
    if (VideoId::isValid(standIn))
        id = standIn;
    if (id.isEmpty()) {
        ToolLog::write(QStringLiteral("non-music parts not asked: not a video of the site the service covers"));
        return;
    }
    mSegmentLookup = new SegmentLookup(mNetwork, this);
    connect(mSegmentLookup, &SegmentLookup::finished, this, [this](const TimeRanges &parts, const QString &outcome) {
        mCuts = parts;
        // The cuts are stored first because startLyrics() subtracts them. Waiting lyrics start
        // before onEnded() checks isBusy(), so that settled() is not emitted between the two
        // look-ups.
        if (mLyricsWaiting)
            startLyrics();
        onEnded(outcome);
    });
    mSegmentLookup->start(mSegmentService, id);
}

bool TrackLookups::wantsLyrics() const
{
    return !mLyricsService.isEmpty() && !mLyricsAsked;
}

bool TrackLookups::pageHasLyrics(const QJsonObject &info) const
{
    // What yt-dlp writes as subtitles in the lyrics language or a regional variant of it.
    const QJsonObject subtitles = info.value(QLatin1String("requested_subtitles")).toObject();
    // The keys are subtitle languages: with "en", both "en" and "en-US" match. An empty language
    // would match every key, but then mLyricsService is empty too and findLyricsOf() returns
    // earlier.
    for (auto it = subtitles.begin(); it != subtitles.end(); ++it) {
        if (it.key().startsWith(mLyricLanguage))
            return true;
    }
    return false;
}

void TrackLookups::findLyricsOf(const QJsonObject &info, qint64 mediaMs)
{
    if (!wantsLyrics() || info.isEmpty() || pageHasLyrics(info))
        return;
    const qint64 pageMs = qint64(info.value(QLatin1String("duration")).toDouble() * 1000);
    // Returning here leaves mLyricsAsked unset, so the same page can be tried again once the media
    // is fetched and its length known.
    if (mediaMs == kNotFetched && pageMs <= 0)
        return;
    const auto text = [&info](const char *key) { return info.value(QLatin1String(key)).toString(); };
    const QString artist = text("artist").isEmpty() ? text("creator") : text("artist");
    findLyrics(SongQuery::fromPage(YtDlpOutput::mediaTitle(info), artist, text("uploader"), text("album")),
               mediaMs > 0 ? mediaMs : pageMs);
}

void TrackLookups::findLyrics(const SongQuery &query, qint64 durationMs)
{
    // Set before the check, so that an incomplete query also uses up the one attempt.
    mLyricsAsked = true;
    if (!query.isComplete() || durationMs <= 0) {
        ToolLog::write(QStringLiteral("lyrics not looked up: the page names no artist or no length"));
        return;
    }
    mQuery = query;
    mDurationMs = durationMs;
    mLyricsWaiting = true;
    // If the cuts are still being asked for, the handler in findCuts() starts the lyrics instead.
    if (!mSegmentLookup || !mSegmentLookup->isRunning())
        startLyrics();
}

void TrackLookups::startLyrics()
{
    mLyricsWaiting = false;
    // A song of 240000 ms with 15000 ms to be removed is asked for as 225000 ms. When no cuts were
    // found or asked for, mCuts is empty.
    const qint64 length = mDurationMs - AudioCuts::removedMs(AudioCuts::tidied(mCuts, mDurationMs));
    mLyricsLookup = new LyricsLookup(mNetwork, this);
    connect(mLyricsLookup, &LyricsLookup::finished, this, [this](const FoundLyrics &lyrics, const QString &outcome) {
        mLyrics = lyrics;
        onEnded(outcome);
    });
    mLyricsLookup->start(mLyricsService, mQuery, length);
}

namespace {

// LRCLIB is a free service: an album asks it a few questions at a time, not all at once.
constexpr int kAlbumLookupsAtOnce = 4;

} // namespace

void TrackLookups::findAlbumLyrics(const QJsonObject &info, const QVector<AlbumTrack> &tracks, qint64 albumMs)
{
    // Filled queries mark an album already queued; a second call would append to the lists and
    // break the match between index and track.
    if (mLyricsService.isEmpty() || tracks.isEmpty() || !mAlbumQueries.isEmpty())
        return;
    const auto text = [&info](const char *key) { return info.value(QLatin1String(key)).toString(); };
    const QString artist = text("artist").isEmpty() ? text("creator") : text("artist");
    for (const AlbumTrack &track : tracks) {
        // A chapter's title may name its artist ("Artist - Title"); the channel is asked last. A
        // track named "Track 03" for want of a title has nothing to ask for.
        mAlbumQueries += track.named ? SongQuery::fromPage(track.title, artist, text("uploader"), text("album")) : SongQuery();
        // A negative end stands for the end of the audio: start 200.5 with albumMs 260000 gives
        // 59500 ms. An end before the start gives 0, which startNextAlbumLyrics() skips.
        const double end = track.end < 0 ? albumMs / 1000.0 : track.end;
        mAlbumLengths += qMax<qint64>(0, qint64((end - track.start) * 1000));
    }
    // Sized in full before the first request, as answers are written by track index in whatever
    // order they arrive.
    mAlbumLyrics = QVector<FoundLyrics>(tracks.size());
    mAlbumDeadline = new QTimer(this);
    mAlbumDeadline->setSingleShot(true);
    connect(mAlbumDeadline, &QTimer::timeout, this, [this] {
        // Counted before endAlbumLyrics(), which clears the running list and moves mAlbumNext to
        // the end. With 10 tracks, 4 running and mAlbumNext at 6, the count is 8.
        const int unanswered = mAlbumRunning.size() + (mAlbumQueries.size() - mAlbumNext);
        endAlbumLyrics();
        onEnded(QStringLiteral("lyrics of %1 tracks given up: the album's look-ups took too long").arg(unanswered));
    });
    // Each call starts at most one request and each finished request starts the next, so this loop
    // sets how many run together.
    for (int i = 0; i < kAlbumLookupsAtOnce; ++i)
        startNextAlbumLyrics();
    if (mAlbumRunning.isEmpty())
        ToolLog::write(QStringLiteral("lyrics of the album's tracks not looked up: no artist or no lengths"));
}

void TrackLookups::limitAlbumWait()
{
    // An active timer is not restarted, so repeated calls cannot lengthen the wait.
    if (mAlbumDeadline && !mAlbumRunning.isEmpty() && !mAlbumDeadline->isActive())
        mAlbumDeadline->start(LyricsLookup::kTimeoutMs);
}

void TrackLookups::startNextAlbumLyrics()
{
    // Skipped tracks keep their place in the lists and their empty entry in mAlbumLyrics, so the
    // indices still match the album.
    while (mAlbumNext < mAlbumQueries.size()
           && (!mAlbumQueries.at(mAlbumNext).isComplete() || mAlbumLengths.at(mAlbumNext) <= 0))
        ++mAlbumNext;
    if (mAlbumNext >= mAlbumQueries.size())
        return;
    const int index = mAlbumNext++;
    auto *lookup = new LyricsLookup(mNetwork, this);
    mAlbumRunning += lookup;
    connect(lookup, &LyricsLookup::finished, this, [this, index, lookup](const FoundLyrics &lyrics, const QString &outcome) {
        mAlbumLyrics[index] = lyrics;
        mAlbumRunning.removeOne(lookup);
        // The look-up is still emitting its signal here, so it must not be deleted directly.
        lookup->deleteLater();
        // The next request joins mAlbumRunning before the test below, so an empty list there means
        // the queue is used up as well.
        startNextAlbumLyrics();
        if (mAlbumRunning.isEmpty())
            mAlbumDeadline->stop();
        onEnded(QStringLiteral("track %1: %2").arg(index + 1).arg(outcome));
    });
    lookup->start(mLyricsService, mAlbumQueries.at(index), mAlbumLengths.at(index));
}

void TrackLookups::endAlbumLyrics()
{
    // Closes the queue, so that startNextAlbumLyrics() finds nothing more to start.
    mAlbumNext = mAlbumQueries.size();
    // Aborted look-ups report nothing; each goes with this object or now.
    const QList<LyricsLookup *> running = mAlbumRunning;
    mAlbumRunning.clear();
    for (LyricsLookup *lookup : running) {
        lookup->abort();
        lookup->deleteLater();
    }
    if (mAlbumDeadline)
        mAlbumDeadline->stop();
}

bool TrackLookups::isBusy() const
{
    return mLyricsWaiting || (mSegmentLookup && mSegmentLookup->isRunning())
        || (mLyricsLookup && mLyricsLookup->isRunning()) || !mAlbumRunning.isEmpty();
}

// True can still turn into false: a running look-up may end without any parts, so the answer is
// final only after it has ended.
bool TrackLookups::mayCut() const
{
    return !mCuts.isEmpty() || (mSegmentLookup && mSegmentLookup->isRunning());
}

// The waiting flag is cleared first, so no held-back lyrics request can follow the cuts. Results
// already stored stay readable, and this method emits no settled() itself.
void TrackLookups::abort()
{
    mLyricsWaiting = false;
    endAlbumLyrics();
    if (mSegmentLookup)
        mSegmentLookup->abort();
    if (mLyricsLookup)
        mLyricsLookup->abort();
}

void TrackLookups::onEnded(const QString &outcome)
{
    ToolLog::write(outcome);
    if (!isBusy())
        emit settled();
}
