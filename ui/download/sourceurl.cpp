/*
 * Removes the application's own query items from a task address, so "?v=1&ovdl_a=2" becomes
 * "?v=1".
 */
#include "ui/download/sourceurl.h"

#include <QUrlQuery>

QString sourcePageUrl(const QString &taskUrl)
{
    QUrl url(taskUrl, QUrl::TolerantMode);
    if (!url.isValid() || !url.hasQuery())
        return taskUrl;
    QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyEncoded);
    bool changed = false;
    for (const auto &item : items) {
        if (item.first.startsWith(QLatin1String("ovdl_"))) {
            // The loop runs over a separate list, so removing from the query is harmless, and a
            // repeated key simply finds nothing left.
            query.removeAllQueryItems(item.first);
            changed = true;
        }
    }
    // Returning the input itself avoids re-encoding an address that needed no change.
    if (!changed)
        return taskUrl;
    if (query.isEmpty())
        url.setQuery(QString()); // a null query drops the "?" too
    else
        url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

QUrl sourcePageAddress(const QString &taskUrl)
{
    return QUrl(sourcePageUrl(taskUrl), QUrl::TolerantMode);
}
