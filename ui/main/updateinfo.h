#pragma once

#include <QByteArray>
#include <QUrl>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;

// The update-information document: where it is, how it is fetched and read, and what it says.
class UpdateInfo
{
public:
    // A reply larger than this is not an update document and is dropped unread.
    static constexpr qint64 kMaxBytes = 64 * 1024;

    // The address from the settings (kUpdate_InfoUrl).
    static QUrl address();
    // Issues the GET request; the reply aborts itself once it grows past kMaxBytes.
    static QNetworkReply *fetch(QNetworkAccessManager *manager);
    // The document's members; empty unless the reply is a complete HTTP 200 answer of at
    // most kMaxBytes holding a JSON object.
    static QVariantMap read(QNetworkReply *reply);
    // The members of a document's bytes: empty unless they hold a JSON object of at most kMaxBytes.
    static QVariantMap parse(const QByteArray &body);
    // Whether the published "Version" is a later release than the running one, comparing the
    // dotted numbers (2.10.0 is later than 2.6.0).
    static bool isNewer(const QVariantMap &info);
    // "Download URL" when it is an http or https address, otherwise an empty URL.
    static QUrl downloadUrl(const QVariantMap &info);
};
