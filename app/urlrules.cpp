#include "app/urlrules.h"

#include <QRegularExpression>

#include <initializer_list>

namespace {

enum class ListQuestion { AnyList, ListOnly };

bool containsAny(const QString &url, std::initializer_list<QLatin1String> markers)
{
    for (const QLatin1String &marker : markers) {
        if (url.contains(marker))
            return true;
    }
    return false;
}

bool hasSchemeSomewhere(const QString &url)
{
    return url.contains(QLatin1String("http://")) || url.contains(QLatin1String("https://"));
}

bool isYouTube(const QString &url)
{
    return url.startsWith(QLatin1String("https://www.youtube.com"))
           || url.contains(QLatin1String("music.youtube.com/"));
}

bool isOnSite(const QString &url, QLatin1String domain)
{
    return url.contains(domain) && hasSchemeSomewhere(url);
}

bool youTubeNamesList(const QString &url, ListQuestion question)
{
    if (containsAny(url, {QLatin1String("/channel/"), QLatin1String("/user/")}))
        return true;
    // "list" as four bare letters: the word playlist in a path counts too.
    if (!url.contains(QLatin1String("list")))
        return false;
    return question == ListQuestion::AnyList || !url.contains(QLatin1String("/watch?v="));
}

bool namesList(const QString &url, ListQuestion question)
{
    if (isYouTube(url) && youTubeNamesList(url, question))
        return true;
    // The other sites give the same answer to both questions.
    if (isOnSite(url, QLatin1String("spotify.com"))
        && containsAny(url, {QLatin1String("/playlist/"), QLatin1String("/artist/"),
                             QLatin1String("/album/")}))
        return true;
    if (isOnSite(url, QLatin1String("soundcloud.com"))
        && containsAny(url, {QLatin1String("/sets/"), QLatin1String("/playlists/")}))
        return true;
    if (isOnSite(url, QLatin1String("bandcamp.com")) && url.contains(QLatin1String("/album/")))
        return true;
    if (isOnSite(url, QLatin1String("gaana.com"))
        && containsAny(url, {QLatin1String("/album/"), QLatin1String("/artist/"),
                             QLatin1String("/playlist/")}))
        return true;
    if (isOnSite(url, QLatin1String("audiomack.com"))
        && containsAny(url, {QLatin1String("/album/"), QLatin1String("/playlist/")}))
        return true;
    return false;
}

} // namespace

QStringList splitLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    return text.split(lineBreak, Qt::SkipEmptyParts);
}

bool isHttpUrl(const QString &text)
{
    return text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"));
}

bool isPlaylistUrl(const QString &url)
{
    return namesList(url, ListQuestion::AnyList);
}

bool isPlaylistOnlyUrl(const QString &url)
{
    return namesList(url, ListQuestion::ListOnly);
}

QString siteNameOfUrl(const QString &url)
{
    if (url.isEmpty())
        return QString();
    QString rest = url;
    rest.remove(QStringLiteral("https://"));
    if (rest.isEmpty())
        return QString();
    const QStringList pieces = rest.split(QLatin1Char('.'));
    if (pieces.size() >= 3)
        return pieces.at(1);
    if (pieces.size() == 2)
        return pieces.at(0);
    return QString();
}
