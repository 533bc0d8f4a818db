#pragma once

#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

// The test media server (mediaserver.py) on 127.0.0.1, run for one test: generated media,
// HTML pages with a <video> and subtitles, a podcast feed, error routes, Range requests and,
// when a login is given, a proxy that requires it. See mediaserver.py for the routes.
class MediaServer : public QObject
{
    Q_OBJECT

public:
    explicit MediaServer(QObject *parent = nullptr);
    ~MediaServer() override;

    // Starts the server and waits until it listens; the proxy only with a login.
    bool start(const QString &proxyUser = QString(), const QString &proxyPassword = QString());

    int port() const { return mPort; }
    int proxyPort() const { return mProxyPort; }
    // "http://127.0.0.1:<port>" + path (path starts with "/").
    QString url(const QString &path) const;

    // Every response from now on sends at most this many bytes per second; 0: no limit.
    void setRate(qint64 bytesPerSecond);

    // What the server did so far: one object per request ("event" "request", "proxied",
    // "proxy_denied"), oldest first.
    QVector<QJsonObject> events();

private:
    void readEvents();

    QProcess mProcess;
    QTemporaryDir mRoot;
    QVector<QJsonObject> mEvents;
    QByteArray mPending;
    int mPort = 0;
    int mProxyPort = 0;
};
