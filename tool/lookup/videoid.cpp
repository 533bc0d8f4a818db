/*
 * Finds a candidate id in an http or https address, in the query or the path depending on the
 * host, and lets it out only if isValid accepts its form. Each failure along the way ends in the
 * same empty string.
 */
#include "tool/lookup/videoid.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace VideoId {

namespace {

bool isSiteHost(const QString &host)
{
    // Whole names are compared, so a longer host that merely ends in one of these does not match.
    // The caller has already lower-cased the host.
    static const QStringList hosts{QStringLiteral("youtube.com"), QStringLiteral("www.youtube.com"),
                                   QStringLiteral("m.youtube.com"), QStringLiteral("music.youtube.com"),
                                   QStringLiteral("youtube-nocookie.com"), QStringLiteral("www.youtube-nocookie.com")};
    return hosts.contains(host);
}

} // namespace

bool isValid(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{11}$"));
    return pattern.match(id).hasMatch();
}

QString fromAddress(const QString &url)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QString();
    const QString host = address.host().toLower();
    const QStringList path = address.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString id;
    if (host == QLatin1String("youtu.be")) {
        // value(0) yields an empty string when the path has no parts, and isValid then refuses it.
        id = path.value(0);
    } else if (isSiteHost(host)) {
        if (path.value(0) == QLatin1String("watch"))
            id = QUrlQuery(address).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
        else if (path.size() >= 2 && QStringList{QStringLiteral("shorts"), QStringLiteral("embed"), QStringLiteral("live"),
                                                 QStringLiteral("v")}.contains(path.at(0)))
            id = path.at(1);
    }
    return isValid(id) ? id : QString();
}

} // namespace VideoId
