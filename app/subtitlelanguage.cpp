#include "app/systemhelpers.h"

#include <QHash>
#include <QPair>
#include <QVector>

namespace {

// The lyric languages in the order the Preferences offer them, each with the code the
// downloader tool reads. The last entries are stored as their bare codes.
const QVector<QPair<QString, QString>> &lyricLanguages()
{
    static const QVector<QPair<QString, QString>> languages = [] {
        QVector<QPair<QString, QString>> named = {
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
        for (const char *code : {"th", "hu", "ro", "cs", "fa", "iw", "bg", "hr", "sv", "sr", "vi",
                                 "sk", "da", "sl", "no", "fi", "hi", "fil"})
            named.append({QLatin1String(code), QLatin1String(code)});
        return named;
    }();
    return languages;
}

} // namespace

QStringList subtitleLanguages()
{
    QStringList names;
    names.reserve(lyricLanguages().size());
    for (const auto &language : lyricLanguages())
        names.append(language.first);
    return names;
}

QString subtitleLanguageCode(const QString &languageName)
{
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> byName;
        for (const auto &language : lyricLanguages())
            byName.insert(language.first, language.second);
        return byName;
    }();
    return codes.value(languageName, QStringLiteral("en"));
}
