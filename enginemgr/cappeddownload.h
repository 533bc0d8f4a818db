#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One GET of a release file, with the limits that keep a hostile or broken server harmless:
// at most maxBytes, no pause in the transfer longer than the stall time, redirects only to
// addresses YtDlpRelease::isAllowedUrl accepts. The body goes to a sink when one is given,
// else it is kept in memory; its SHA-256 is summed on the way. Reports exactly one finished.
class CappedDownload : public QObject
{
    Q_OBJECT

public:
    CappedDownload(QNetworkAccessManager *network, QObject *parent);
    ~CappedDownload() override;

    void start(const QUrl &url, qint64 maxBytes, int stallMs, QIODevice *sink = nullptr);
    void abort();

    QByteArray body() const { return mBody; }
    QByteArray sha256Hex() const;

signals:
    void progressed(qint64 received, qint64 total);
    // ok false: error says why, in words for the user.
    void finished(bool ok, const QString &error);

private:
    void onReadyRead();
    void onFinished();
    void fail(const QString &error);

    QNetworkAccessManager *mNetwork;
    QPointer<QNetworkReply> mReply;
    QIODevice *mSink = nullptr;
    QTimer *mStallTimer;
    QCryptographicHash mHash{QCryptographicHash::Sha256};
    QByteArray mBody;
    QUrl mUrl;
    qint64 mMaxBytes = 0;
    qint64 mReceived = 0;
    QString mError;
    bool mDone = false;
};
