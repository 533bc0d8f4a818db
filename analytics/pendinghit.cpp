/*
 * Keeps hit parameters unchanged on their way through QUrlQuery, escaping percent signs on entry
 * and encoding the decoded pairs again for the body.
 */
#include "analytics/pendinghit.h"

namespace {

QString escapePercent(QString text)
{
    // "%41" is stored as "%2541", which hitBody decodes back to "%41".
    return text.replace(QLatin1Char('%'), QLatin1String("%25"));
}

} // namespace

void addHitParameter(QUrlQuery &query, const QString &key, const QString &value)
{
    query.addQueryItem(escapePercent(key), escapePercent(value));
}

QByteArray hitBody(const QUrlQuery &query)
{
    QByteArray body;
    const auto items = query.queryItems(QUrl::FullyDecoded);
    for (const auto &item : items) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    return body;
}
