#include "app/systemhelpers.h"

#include <QHash>

QString subtitleLanguageCode(const QString &languageName)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("English"), QStringLiteral("en")},
        {QStringLiteral("German"), QStringLiteral("de")},
        {QStringLiteral("Spanish"), QStringLiteral("es")},
        {QStringLiteral("French"), QStringLiteral("fr")},
        {QStringLiteral("Italian"), QStringLiteral("it")},
        {QStringLiteral("Japanese"), QStringLiteral("ja")},
        {QStringLiteral("Portuguese"), QStringLiteral("pt")},
        {QStringLiteral("Arabic"), QStringLiteral("ar")},
        {QStringLiteral("Russian"), QStringLiteral("ru")},
        {QStringLiteral("Dutch"), QStringLiteral("nl")},
        {QStringLiteral("Chinese(Simplified)"), QStringLiteral("zh-Hans")},
        {QStringLiteral("Chinese(Traditional)"), QStringLiteral("zh-Hant")},
        {QStringLiteral("Polish"), QStringLiteral("pl")},
        {QStringLiteral("Indonesian"), QStringLiteral("id")},
        {QStringLiteral("Korean"), QStringLiteral("ko")},
        {QStringLiteral("Turkey"), QStringLiteral("tr")},
    };
    static const QStringList bareCodes = {
        QStringLiteral("th"), QStringLiteral("hu"), QStringLiteral("ro"), QStringLiteral("cs"),
        QStringLiteral("fa"), QStringLiteral("iw"), QStringLiteral("bg"), QStringLiteral("hr"),
        QStringLiteral("sv"), QStringLiteral("sr"), QStringLiteral("vi"), QStringLiteral("sk"),
        QStringLiteral("da"), QStringLiteral("sl"), QStringLiteral("no"), QStringLiteral("fi"),
        QStringLiteral("hi"), QStringLiteral("fil"),
    };
    if (bareCodes.contains(languageName))
        return languageName;
    return codes.value(languageName, QStringLiteral("en"));
}
