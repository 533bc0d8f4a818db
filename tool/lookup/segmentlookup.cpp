/*
 * Finds the parts of a video marked as not music and returns them in milliseconds. start() keeps
 * the video id, because the address carries only a prefix of its hash and the answer can hold
 * other videos; fromAnswer() needs the full id to pick the right entry. CappedGet does the
 * transfer, and the handler in the constructor turns its result into one finished signal, with no
 * parts on an error or a status other than 200.
 */
#include "tool/lookup/segmentlookup.h"

#include "tool/lookup/cappedget.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {
const QLatin1String kCategory("music_offtopic");
// Longer than any recording: a time beyond it is no time of this one.
constexpr double kMaxSeconds = 7 * 24 * 3600;
}

SegmentLookup::SegmentLookup(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , mGet(new CappedGet(network, this))
{
    connect(mGet, &CappedGet::finished, this, [this](int status, const QByteArray &body, const QString &error) {
        if (!error.isEmpty())
            return emit finished({}, QStringLiteral("non-music parts look-up failed: ") + error);
        if (status == 404)
            return emit finished({}, QStringLiteral("non-music parts look-up: none marked"));
        if (status != 200)
            return emit finished({}, QStringLiteral("non-music parts look-up: the service answered HTTP %1").arg(status));
        const TimeRanges parts = fromAnswer(body, mVideoId);
        emit finished(parts, QStringLiteral("non-music parts look-up: %1 marked").arg(parts.size()));
    });
}

void SegmentLookup::start(const QUrl &service, const QString &videoId)
{
    mVideoId = videoId;
    mGet->start(requestUrl(service, videoId), kTimeoutMs, kMaxAnswerBytes);
}

void SegmentLookup::abort()
{
    mGet->abort();
}

bool SegmentLookup::isRunning() const
{
    return mGet->isRunning();
}

QUrl SegmentLookup::requestUrl(const QUrl &service, const QString &videoId)
{
    // Four hexadecimal digits are the first two bytes of the hash, which puts all ids into 65536
    // groups.
    const QByteArray prefix = QCryptographicHash::hash(videoId.toUtf8(), QCryptographicHash::Sha256).toHex().left(4);
    QUrl url = service;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String("/api/skipSegments/") + QString::fromLatin1(prefix));
    // This is ["music_offtopic"] already percent-encoded, and has to name the same category as
    // kCategory, which fromAnswer() filters by.
    url.setQuery(QStringLiteral("categories=%5B%22music_offtopic%22%5D"), QUrl::StrictMode);
    url.setFragment(QString());
    return url;
}

TimeRanges SegmentLookup::fromAnswer(const QByteArray &json, const QString &videoId)
{
    TimeRanges parts;
    // An answer that is not a JSON array becomes an empty one, so it is reported as 0 marked and
    // not as a failure.
    const QJsonArray videos = QJsonDocument::fromJson(json).array();
    for (const QJsonValue &video : videos) {
        const QJsonObject entry = video.toObject();
        // Compared with case, as ids that differ only in case are different videos.
        if (entry.value(QLatin1String("videoID")).toString() != videoId)
            continue;
        const QJsonArray segments = entry.value(QLatin1String("segments")).toArray();
        for (const QJsonValue &value : segments) {
            const QJsonObject segment = value.toObject();
            // A segment without an action type counts as "skip"; one with any other type is left
            // out.
            const QString action = segment.value(QLatin1String("actionType")).toString(QStringLiteral("skip"));
            if (segment.value(QLatin1String("category")).toString() != kCategory || action != QLatin1String("skip"))
                continue;
            const QJsonArray times = segment.value(QLatin1String("segment")).toArray();
            // A missing or non-numeric time reads as -1, which the range check below refuses, so a
            // short array does no harm before its size is tested.
            const double start = times.at(0).toDouble(-1);
            const double end = times.at(1).toDouble(-1);
            if (times.size() != 2 || !std::isfinite(start) || !std::isfinite(end) || start < 0 || end <= start
                || end > kMaxSeconds)
                continue;
            // Rounded to the nearest millisecond: 12.3456 s becomes 12346. The limit of 604800 s
            // keeps the result far inside qint64.
            parts.append({qint64(std::llround(start * 1000)), qint64(std::llround(end * 1000))});
        }
    }
    return parts;
}
