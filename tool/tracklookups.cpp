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

TrackLookups::TrackLookups(const ToolParams &params, QObject *parent)
    : QObject(parent)
    , mNetwork(new QNetworkAccessManager(this))
    , mLyricLanguage(params.lyricLanguage)
{
    mSegmentService = serviceUrl(params.sponsorBlockService, "non-music parts");
    // Lyrics are looked up only where lyrics are asked for.
    if (!params.lyricLanguage.isEmpty())
        mLyricsService = serviceUrl(params.lyricsService, "lyrics");
    if (mSegmentService.isEmpty() && mLyricsService.isEmpty())
        return;
    // The services see the user where the sites do: through the job's proxy, else the system's.
    if (params.proxy.isSet()) {
        mNetwork->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, params.proxy.host, params.proxy.port.toUShort(),
                                         params.proxy.username, params.proxy.password));
    } else {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
    }
}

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
    if (mediaMs == kNotFetched && pageMs <= 0)
        return;
    const auto text = [&info](const char *key) { return info.value(QLatin1String(key)).toString(); };
    const QString artist = text("artist").isEmpty() ? text("creator") : text("artist");
    findLyrics(SongQuery::fromPage(YtDlpOutput::mediaTitle(info), artist, text("uploader"), text("album")),
               mediaMs > 0 ? mediaMs : pageMs);
}

void TrackLookups::findLyrics(const SongQuery &query, qint64 durationMs)
{
    mLyricsAsked = true;
    if (!query.isComplete() || durationMs <= 0) {
        ToolLog::write(QStringLiteral("lyrics not looked up: the page names no artist or no length"));
        return;
    }
    mQuery = query;
    mDurationMs = durationMs;
    mLyricsWaiting = true;
    if (!mSegmentLookup || !mSegmentLookup->isRunning())
        startLyrics();
}

void TrackLookups::startLyrics()
{
    mLyricsWaiting = false;
    const qint64 length = mDurationMs - AudioCuts::removedMs(AudioCuts::tidied(mCuts, mDurationMs));
    mLyricsLookup = new LyricsLookup(mNetwork, this);
    connect(mLyricsLookup, &LyricsLookup::finished, this, [this](const FoundLyrics &lyrics, const QString &outcome) {
        mLyrics = lyrics;
        onEnded(outcome);
    });
    mLyricsLookup->start(mLyricsService, mQuery, length);
}

bool TrackLookups::isBusy() const
{
    return mLyricsWaiting || (mSegmentLookup && mSegmentLookup->isRunning())
        || (mLyricsLookup && mLyricsLookup->isRunning());
}

bool TrackLookups::mayCut() const
{
    return !mCuts.isEmpty() || (mSegmentLookup && mSegmentLookup->isRunning());
}

void TrackLookups::abort()
{
    mLyricsWaiting = false;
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
