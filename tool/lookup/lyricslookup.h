#pragma once

#include "tool/lookup/songquery.h"

#include <QObject>
#include <QUrl>

class CappedGet;
class QNetworkAccessManager;

struct FoundLyrics
{
    QString synced; // LRC lines: "[mm:ss.xx] text"
    QString plain;

    bool isEmpty() const { return synced.isEmpty() && plain.isEmpty(); }
};

// Asks an LRCLIB service for the lyrics of one song: "GET /api/get" with its track, artist,
// album when known and length. The service matches only within kDurationToleranceS of that
// length, and so does this side, whatever the service answered.
class LyricsLookup : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 10000;
    static constexpr qint64 kMaxAnswerBytes = 256 * 1024;
    static constexpr int kDurationToleranceS = 2;

    LyricsLookup(QNetworkAccessManager *network, QObject *parent);

    void start(const QUrl &service, const SongQuery &query, qint64 durationMs);
    void abort();
    bool isRunning() const;

    static QUrl requestUrl(const QUrl &service, const SongQuery &query, qint64 durationMs);
    // The lyrics of one answer; empty, with the reason in why, for an instrumental, another
    // length or an answer without lyrics. Plain lyrics are made from synced ones when the
    // answer has only those.
    static FoundLyrics fromAnswer(const QByteArray &json, qint64 durationMs, QString *why);

signals:
    // outcome: what happened, in one line for the log.
    void finished(const FoundLyrics &lyrics, const QString &outcome);

private:
    CappedGet *mGet;
    qint64 mDurationMs = 0;
};
