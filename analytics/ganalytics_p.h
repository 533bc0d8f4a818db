#pragma once

#include "analytics/ganalytics.h"
#include "analytics/pendinghit.h"

#include <QNetworkRequest>
#include <QObject>
#include <QQueue>
#include <QTimer>

class QNetworkAccessManager;

// The working part of GAnalytics: the queue, the send timer and the one request of every hit.
class GAnalytics::Private : public QObject
{
    Q_OBJECT

public:
    explicit Private(GAnalytics *owner);

    // The parameters every hit starts with.
    QUrlQuery buildStandardPostQuery(const QString &type) const;
    void enqueQueryWithCurrentTime(const QUrlQuery &query);
    void setIsSending(bool sending);
    void restartTimer();
    void logMessage(GAnalytics::LogLevel level, const QString &message) const;

    static QString userAgent(const QString &appName, const QString &appVersion);

    GAnalytics *owner;
    QNetworkAccessManager *networkManager = nullptr;
    QQueue<PendingHit> messageQueue;
    QTimer timer;
    QNetworkRequest request;
    GAnalytics::LogLevel logLevel = GAnalytics::Error;
    QString trackingID;
    QString clientID;
    QString userID;
    QString appName;
    QString appVersion;
    QString language;
    QString screenResolution;
    QString viewportSize;
    bool isSending = false;

signals:
    void postNextMessage();

public slots:
    void postMessage();
    void postMessageFinished();

private:
    void readClientId();
};

// A hit older than this when its turn comes is dropped unsent.
constexpr qint64 kMaxHitAgeMs = 4 * 60 * 60 * 1000;
