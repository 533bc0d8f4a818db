#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One GET of a small answer from a web service, with the limits that keep a slow, broken or
// hostile service from holding a job: the whole answer within timeoutMs, at most maxBytes of
// it, redirects only to addresses isAllowedService accepts. Reports exactly one finished,
// always from the event loop.
class CappedGet : public QObject
{
    Q_OBJECT

public:
    CappedGet(QNetworkAccessManager *network, QObject *parent);
    ~CappedGet() override;

    void start(const QUrl &url, int timeoutMs, qint64 maxBytes);
    // Ends the request without a finished signal.
    void abort();
    bool isRunning() const { return mRunning; }

    // https only; plain http only to this machine (loopback), where no one can listen in.
    static bool isAllowedService(const QUrl &url);
    // The application, its version and its home page, as services ask their clients to say.
    static QString userAgent();

signals:
    // status: the HTTP status (0 when none came); body: the whole answer of a 2xx status;
    // error: why there is no answer, empty when the service answered (a 404 included).
    void finished(int status, const QByteArray &body, const QString &error);

private:
    void onReadyRead();
    void onFinished();
    void end(int status, const QString &error);
    void dropReply();

    QNetworkAccessManager *mNetwork;
    QPointer<QNetworkReply> mReply;
    QTimer *mTimeout;
    QByteArray mBody;
    qint64 mMaxBytes = 0;
    bool mRunning = false;
};
