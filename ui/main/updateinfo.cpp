/*
 * Fetches a small JSON document about the published release and answers questions about it. The
 * caller passes the finished reply from fetch to read, which checks it and lets parse turn the
 * bytes into a map for isNewer and downloadUrl. Nothing is kept between calls, and an empty map
 * stands for a failed or unusable answer.
 */
#include "ui/main/updateinfo.h"

#include "app/settingskeys.h"
#include "app/version.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QVersionNumber>

QUrl UpdateInfo::address()
{
    return QUrl(QSettings().value(kUpdate_InfoUrl, kUpdateInfoDefaultUrl).toString());
}

QNetworkReply *UpdateInfo::fetch(QNetworkAccessManager *manager)
{
    QNetworkRequest request(address());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply](qint64 received, qint64 total) {
                         // The total is -1 while the length is unknown, so the received count is
                         // checked too.
                         if (received > kMaxBytes || total > kMaxBytes)
                             reply->abort();
                     });
    return reply;
}

QVariantMap UpdateInfo::read(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return {};
    // Asking for one byte past the limit lets parse tell an oversized body from one of exactly
    // kMaxBytes.
    return parse(reply->read(kMaxBytes + 1));
}

QVariantMap UpdateInfo::parse(const QByteArray &body)
{
    if (body.isEmpty() || body.size() > kMaxBytes)
        return {};
    qDebug() << "reply: " << body;
    // Malformed JSON or a top-level array gives an empty object here, hence an empty map.
    return QJsonDocument::fromJson(body).object().toVariantMap();
}

bool UpdateInfo::isNewer(const QVariantMap &info)
{
    if (info.isEmpty())
        return false;
    const QString published = info.value(QStringLiteral("Version")).toString();
    qDebug() << "new version: " << published;
    const QVersionNumber version = QVersionNumber::fromString(published);
    // Text without a leading number parses to a null version and does not count as newer.
    return !version.isNull() && version > QVersionNumber::fromString(kAppVersion);
}

QUrl UpdateInfo::downloadUrl(const QVariantMap &info)
{
    const QUrl url(info.value(QStringLiteral("Download URL")).toString(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}
