/*
 * Stores a playlist position in an address's query and reads it back. The functions work on the
 * percent-encoded query, split at '&' and decoded item by item, so a separator inside a value is
 * never taken for a real one. What withPosition appends, positionOf reads and withoutToolItems
 * removes, the last by key prefix alone.
 */
#include "tool/playlisturl.h"

#include <QStringList>
#include <QUrl>

namespace PlaylistUrl {

namespace {

const QLatin1String kPrefix("ovdl_");

QString keyOf(const QString &item)
{
    return QUrl::fromPercentEncoding(item.section(QLatin1Char('='), 0, 0).toUtf8());
}

QString valueOf(const QString &item)
{
    // Section 1 runs to the end, so a value keeps its own '=': "k=a=b" gives "a=b".
    return QUrl::fromPercentEncoding(item.section(QLatin1Char('='), 1).toUtf8());
}

QString encodedItem(const char *key, const QString &value)
{
    // Encoding turns '&', '=' and '#' in a title into text that cannot end the item: "A&B" becomes
    // "A%26B".
    return QLatin1String(key) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString withPosition(const QString &url, const PlaylistPosition &position)
{
    QUrl address(url);
    QStringList items;
    const QString query = address.query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        items.append(query);
    items.append(encodedItem("ovdl_pname", position.name));
    items.append(encodedItem("ovdl_pindex", QString::number(position.index)));
    items.append(encodedItem("ovdl_pcount", QString::number(position.count)));
    if (!position.title.isEmpty())
        items.append(encodedItem("ovdl_title", position.title));
    address.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    return address.toString(QUrl::FullyEncoded);
}

PlaylistPosition positionOf(const QString &url)
{
    PlaylistPosition position;
    // An address without a query yields one empty item, which matches no key, so the position
    // keeps its defaults and isSet() is false. Of a repeated key the last item counts.
    const QStringList items = QUrl(url).query(QUrl::FullyEncoded).split(QLatin1Char('&'));
    for (const QString &item : items) {
        const QString key = keyOf(item);
        if (key == QLatin1String("ovdl_pname"))
            position.name = valueOf(item);
        else if (key == QLatin1String("ovdl_pindex"))
            position.index = valueOf(item).toInt();
        else if (key == QLatin1String("ovdl_pcount"))
            position.count = valueOf(item).toInt();
        else if (key == QLatin1String("ovdl_title"))
            position.title = valueOf(item);
    }
    return position;
}

QString withoutToolItems(const QString &url)
{
    QUrl address(url);
    const QStringList items = address.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString &item : items) {
        if (!keyOf(item).startsWith(kPrefix))
            kept.append(item);
    }
    // Returned as given, because a pass through QUrl could spell the same address differently.
    if (kept.size() == items.size())
        return url;
    // A null query takes the '?' away as well; an empty one that is not null would leave it.
    if (kept.isEmpty())
        address.setQuery(QString());
    else
        address.setQuery(kept.join(QLatin1Char('&')), QUrl::StrictMode);
    return address.toString(QUrl::FullyEncoded);
}

} // namespace PlaylistUrl
