/*
 * Looks up the lyrics of one song through CappedGet and turns the answer into synced and plain
 * text. start() keeps the song's length in mDurationMs, because fromAnswer() compares it with the
 * answer's when that arrives. The handler in the constructor turns each way the request can finish
 * into one finished signal, with empty lyrics and a reason when there is nothing to use; abort()
 * ends it without one.
 */
#include "tool/lookup/lyricslookup.h"

#include "tool/lookup/cappedget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The synced lines without their times.
QString plainOf(const QString &synced)
{
    // Matches one or more times at the start of a line: "[00:12.30][01:15.00] Hello" leaves
    // "Hello". A tag such as "[ar:Name]" has no digits there, so plainOf() drops its line.
    static const QRegularExpression times(QStringLiteral("^(\\s*\\[\\d+:\\d+(?:[.:]\\d+)?\\])+\\s*"));
    QStringList lines;
    const QStringList syncedLines = synced.split(QLatin1Char('\n'));
    for (QString line : syncedLines) {
        if (!times.match(line).hasMatch())
            continue;
        // A line with a time and no words stays as an empty line, which keeps the gap between
        // verses; the last trim removes such lines at both ends.
        lines << line.remove(times).trimmed();
    }
    return lines.join(QLatin1Char('\n')).trimmed();
}

QString lyricsText(const QJsonValue &value)
{
    QString text = value.toString();
    // The pair goes first; replacing the single "\r" before it would turn each line end into two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.trimmed();
}

} // namespace

LyricsLookup::LyricsLookup(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , mGet(new CappedGet(network, this))
{
    connect(mGet, &CappedGet::finished, this, [this](int status, const QByteArray &body, const QString &error) {
        if (!error.isEmpty())
            return emit finished({}, QStringLiteral("lyrics look-up failed: ") + error);
        if (status == 404)
            return emit finished({}, QStringLiteral("lyrics look-up: no such song"));
        if (status != 200)
            return emit finished({}, QStringLiteral("lyrics look-up: the service answered HTTP %1").arg(status));
        QString why;
        const FoundLyrics lyrics = fromAnswer(body, mDurationMs, &why);
        emit finished(lyrics, lyrics.isEmpty() ? QStringLiteral("lyrics look-up: ") + why
                                               : QStringLiteral("lyrics look-up found %1 lyrics")
                                                     .arg(lyrics.synced.isEmpty() ? QStringLiteral("plain")
                                                                                  : QStringLiteral("synced")));
    });
}

void LyricsLookup::start(const QUrl &service, const SongQuery &query, qint64 durationMs)
{
    mDurationMs = durationMs;
    mGet->start(requestUrl(service, query, durationMs), kTimeoutMs, kMaxAnswerBytes);
}

void LyricsLookup::abort()
{
    mGet->abort();
}

bool LyricsLookup::isRunning() const
{
    return mGet->isRunning();
}

QUrl LyricsLookup::requestUrl(const QUrl &service, const SongQuery &query, qint64 durationMs)
{
    QUrl url = service;
    QString path = url.path();
    // A service address with or without a final slash gives the same path, with no double slash in
    // it.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String("/api/get"));
    // Every value fully percent-encoded: a "+" or "&" in a title stays part of it.
    QString items = QLatin1String("track_name=") + encoded(query.track)
                    + QLatin1String("&artist_name=") + encoded(query.artist);
    if (!query.album.isEmpty())
        items += QLatin1String("&album_name=") + encoded(query.album);
    // Rounded to the nearest second: 215499 ms gives 215 and 215500 ms gives 216.
    items += QLatin1String("&duration=") + QString::number((durationMs + 500) / 1000);
    url.setQuery(items, QUrl::StrictMode);
    url.setFragment(QString());
    return url;
}

FoundLyrics LyricsLookup::fromAnswer(const QByteArray &json, qint64 durationMs, QString *why)
{
    const QJsonObject answer = QJsonDocument::fromJson(json).object();
    if (answer.isEmpty()) {
        *why = QStringLiteral("the answer is not a JSON object");
        return {};
    }
    if (answer.value(QLatin1String("instrumental")).toBool()) {
        *why = QStringLiteral("an instrumental");
        return {};
    }
    const QJsonValue length = answer.value(QLatin1String("duration"));
    // For a song of 200000 ms, an answer of 202 s is just accepted and one of 202.5 s is refused.
    // An answer without a numeric length is not checked.
    if (length.isDouble() && qAbs(length.toDouble() * 1000 - double(durationMs)) > kDurationToleranceS * 1000) {
        *why = QStringLiteral("the song found is %1 s long, this one %2 s")
                   .arg(length.toDouble())
                   .arg(durationMs / 1000.0);
        return {};
    }
    FoundLyrics lyrics;
    lyrics.synced = lyricsText(answer.value(QLatin1String("syncedLyrics")));
    // Synced text without a single timed word is dropped. This comes before the plain text is
    // settled, since that may be made from what is left here.
    if (plainOf(lyrics.synced).isEmpty())
        lyrics.synced.clear();
    lyrics.plain = lyricsText(answer.value(QLatin1String("plainLyrics")));
    if (lyrics.plain.isEmpty())
        lyrics.plain = plainOf(lyrics.synced);
    if (lyrics.isEmpty())
        *why = QStringLiteral("the answer holds no lyrics");
    return lyrics;
}
