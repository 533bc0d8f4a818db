#pragma once

#include "tool/lookup/timerange.h"

#include <QObject>
#include <QUrl>

class CappedGet;
class QNetworkAccessManager;

// Asks a SponsorBlock service which parts of one video its users marked as not music
// (category "music_offtopic"), in its privacy-preserving form: the address names only the
// first four hexadecimal digits of the SHA-256 of the video id, and the answer's entry for
// this id is picked out of the answers for every video sharing them.
class SegmentLookup : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 5000;
    static constexpr qint64 kMaxAnswerBytes = 512 * 1024;

    SegmentLookup(QNetworkAccessManager *network, QObject *parent);

    void start(const QUrl &service, const QString &videoId);
    void abort();
    bool isRunning() const;

    static QUrl requestUrl(const QUrl &service, const QString &videoId);
    // The marked parts of videoId in an answer, as they stand (see AudioCuts for the tidying).
    static TimeRanges fromAnswer(const QByteArray &json, const QString &videoId);

signals:
    // outcome: what happened, in one line for the log.
    void finished(const TimeRanges &parts, const QString &outcome);

private:
    CappedGet *mGet;
    QString mVideoId;
};
