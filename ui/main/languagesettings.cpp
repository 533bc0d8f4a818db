#include "ui/main/languagesettings.h"

#include "app/settingskeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTranslator>

namespace {

struct Language
{
    const char *name;
    const char *resource;
};

// The names are translated where they are shown, in the generic object context.
const Language kLanguages[] = {
    {QT_TRANSLATE_NOOP("QObject", "English"), ":/translations/tunavo-en-us.qm"},
    {QT_TRANSLATE_NOOP("QObject", "Chinese(Simplified)"), ":/translations/tunavo-zh-cn.qm"},
    {QT_TRANSLATE_NOOP("QObject", "Chinese(Traditional)"), ":/translations/tunavo-zh-tw.qm"},
    {QT_TRANSLATE_NOOP("QObject", "Italian"), ":/translations/tunavo-it-it.qm"},
    {QT_TRANSLATE_NOOP("QObject", "German"), ":/translations/tunavo-de-de.qm"},
    {QT_TRANSLATE_NOOP("QObject", "French"), ":/translations/tunavo-fr-fr.qm"},
    {QT_TRANSLATE_NOOP("QObject", "Spanish"), ":/translations/tunavo-es-es.qm"},
    {QT_TRANSLATE_NOOP("QObject", "Portuguese"), ":/translations/tunavo-pt-pt.qm"},
    {QT_TRANSLATE_NOOP("QObject", "Japanese"), ":/translations/tunavo-ja-jp.qm"},
};
constexpr int kLanguageCount = int(sizeof(kLanguages) / sizeof(kLanguages[0]));

} // namespace

// Outside any namespace, as resource initialisers must be. The translations live in a static
// library; calling the initialiser keeps the linker from dropping them.
static void initTranslationResources()
{
    Q_INIT_RESOURCE(tunavo_translations);
}

LanguageSettings *LanguageSettings::instance()
{
    static LanguageSettings settings;
    return &settings;
}

LanguageSettings::LanguageSettings()
    : mTranslator(new QTranslator(this))
{
    initTranslationResources();
    for (int i = 0; i < kLanguageCount; ++i)
        mLanguages.insert(i, QString::fromLatin1(kLanguages[i].name));
    QCoreApplication::installTranslator(mTranslator);
}

QMap<int, QString> LanguageSettings::languages() const
{
    return mLanguages;
}

QString LanguageSettings::translationResource(int index)
{
    if (index < 1 || index >= kLanguageCount)
        index = English;
    return QString::fromLatin1(kLanguages[index].resource);
}

int LanguageSettings::savedLanguage() const
{
    return QSettings().value(kLanguage, 0).toInt();
}

bool LanguageSettings::setLanguage(int index)
{
    const bool loaded = mTranslator->load(translationResource(index));
    // Open windows re-translate on this event, towards the new texts or back to the sources.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
    if (!loaded)
        return false;
    QSettings().setValue(kLanguage, index);
    emit languageChanged(LanguagesCategory(index));
    return true;
}

void LanguageSettings::applySavedLanguage()
{
    setLanguage(savedLanguage());
}
