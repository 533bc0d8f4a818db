/*
 * Sends the queued hits one at a time. A timer tick starts postMessage, which stops the timer and
 * posts the head of the queue; postMessageFinished then either removes that hit and goes straight
 * on to the next, or leaves it in place and restarts the timer. The head therefore stays queued
 * while its request is under way, and the resting timer keeps a second request from starting
 * meanwhile.
 */
#include "analytics/ganalytics_p.h"

#include "analytics/analyticsscreen.h"
#include "analytics/operatingsystem.h"
#include "app/settingskeys.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QUuid>

namespace {

QUrl collectionUrl()
{
    // Read once, when the client is made; a missing or empty setting means the default address.
    const QString url = QSettings().value(kAnalytics_Url).toString();
    return QUrl(url.isEmpty() ? kAnalyticsDefaultUrl : url);
}

} // namespace

GAnalytics::Private::Private(GAnalytics *owner)
    : QObject(owner)
    , owner(owner)
{
    request.setUrl(collectionUrl());
    readClientId();
    userID = QSettings().value(kAnalyticsUserId).toString();
    // For example, "en_US" becomes "en-us".
    language = QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    appName = QCoreApplication::applicationName();
    appVersion = QCoreApplication::applicationVersion();
    screenResolution = analyticsScreenSize();
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    // Needs the name and version read above.
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent(appName, appVersion));
    connect(this, &Private::postNextMessage, this, &Private::postMessage);
    timer.setInterval(30000);
    connect(&timer, &QTimer::timeout, this, &Private::postMessage);
    // The tracking id is still empty, so this leaves the timer stopped until setTrackingID gives
    // one.
    restartTimer();
}

// The anonymous installation id: made once, then the same for this user account on every run.
void GAnalytics::Private::readClientId()
{
    QSettings settings;
    if (settings.contains(kAnalyticsClientId)) {
        clientID = settings.value(kAnalyticsClientId).toString();
        return;
    }
    clientID = QUuid::createUuid().toString(QUuid::WithBraces);
    settings.setValue(kAnalyticsClientId, clientID);
}

QString GAnalytics::Private::userAgent(const QString &appName, const QString &appVersion)
{
    // The arg call with several texts fills all places in one pass, so a "%2" inside a name is not
    // replaced.
    return QStringLiteral("%1/%2 (%3; %4) GAnalytics/1.0 (Qt/%5)")
        .arg(appName, appVersion, operatingSystemText(), QLocale::system().name(),
             QLatin1String(QT_VERSION_STR));
}

QUrlQuery GAnalytics::Private::buildStandardPostQuery(const QString &type) const
{
    QUrlQuery query;
    addHitParameter(query, QStringLiteral("v"), QStringLiteral("1"));
    addHitParameter(query, QStringLiteral("tid"), trackingID);
    addHitParameter(query, QStringLiteral("cid"), clientID);
    if (!userID.isEmpty())
        addHitParameter(query, QStringLiteral("uid"), userID);
    addHitParameter(query, QStringLiteral("t"), type);
    addHitParameter(query, QStringLiteral("ul"), language);
    addHitParameter(query, QStringLiteral("vp"), viewportSize);
    addHitParameter(query, QStringLiteral("sr"), screenResolution);
    return query;
}

void GAnalytics::Private::enqueQueryWithCurrentTime(const QUrlQuery &query)
{
    messageQueue.enqueue({query, QDateTime::currentDateTime()});
}

void GAnalytics::Private::setIsSending(bool sending)
{
    // Done even when the flag stays the same: a tick that finds the queue empty begins a full new
    // interval.
    if (sending)
        timer.stop();
    else
        restartTimer();
    if (isSending != sending) {
        isSending = sending;
        emit owner->isSendingChanged(isSending);
    }
}

// Without a tracking id there is nothing to send: the timer rests.
void GAnalytics::Private::restartTimer()
{
    if (trackingID.isEmpty())
        timer.stop();
    else
        timer.start();
}

void GAnalytics::Private::logMessage(GAnalytics::LogLevel level, const QString &message) const
{
    // None as the threshold (3) lies above Error (2) and silences everything; the second test also
    // stops a message that itself has level None.
    if (level >= logLevel && level != GAnalytics::None)
        qDebug().noquote() << "[Analytics]" << message;
}

void GAnalytics::Private::postMessage()
{
    // Hits that waited too long tell nothing any more.
    const QDateTime now = QDateTime::currentDateTime();
    // Hits are queued in time order, so the check stops at the first one young enough; one exactly
    // four hours old still goes out.
    while (!messageQueue.isEmpty() && messageQueue.head().time.msecsTo(now) > kMaxHitAgeMs)
        messageQueue.dequeue();
    if (messageQueue.isEmpty()) {
        setIsSending(false);
        return;
    }
    setIsSending(true);

    // The count includes the hit being sent: with 2 queued the connection is kept, with 1 it
    // closes.
    const QByteArray connection = messageQueue.size() > 1 ? "keep-alive" : "close";
    // A copy: the age is added to it alone, so a retry carries a single, fresh "qt". A hit queued
    // at 12:00:00 and posted at 12:00:05 says 5000.
    PendingHit hit = messageQueue.head();
    addHitParameter(hit.query, QStringLiteral("qt"), QString::number(hit.time.msecsTo(now)));
    const QByteArray body = hitBody(hit.query);
    request.setRawHeader("Connection", connection);
    // The request object is reused, so the length has to be set anew for each body.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    if (!networkManager)
        networkManager = new QNetworkAccessManager(this);
    QNetworkReply *reply = networkManager->post(request, body);
    connect(reply, &QNetworkReply::finished, this, &Private::postMessageFinished);
}

void GAnalytics::Private::postMessageFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // Deleted later because the reply is still emitting its finished signal.
    reply->deleteLater();
    // Without an HTTP answer the attribute is invalid and reads as 0, which counts as a failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
        // The hit stays first and is tried again at the next tick.
        logMessage(GAnalytics::Error, QStringLiteral("Error posting message: %1").arg(reply->errorString()));
        setIsSending(false);
        return;
    }
    logMessage(GAnalytics::Debug, QStringLiteral("Message sent"));
    // New hits join at the tail, so the head is still the hit just sent.
    if (!messageQueue.isEmpty())
        messageQueue.dequeue();
    // Runs postMessage at once, without waiting for a tick; on an empty queue that ends the
    // sending and restarts the timer.
    emit postNextMessage();
}
