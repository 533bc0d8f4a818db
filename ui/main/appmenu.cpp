/*
 * Builds the application menu once with blank titles, then fills them in from translations. Menus
 * and plain entries are stored in two maps under their English source text, which serves both as
 * the lookup key and as the string to translate. retranslate() walks those maps at the end of
 * construction and again on each language change event. The language entries stay out of the maps:
 * they carry their id and source text on the action itself. Choosing a language goes straight to
 * LanguageSettings, Quit goes to the application, and the other entries leave as signals.
 */
#include "ui/main/appmenu.h"

#include "ui/main/languagesettings.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Has to match the context in the QT_TRANSLATE_NOOP marks below, or lookups miss and the English
// source is shown.
const char kContext[] = "MainWindow";

QString translated(const QString &source)
{
    return QCoreApplication::translate(kContext, source.toUtf8().constData());
}

} // namespace

AppMenu::AppMenu(QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("mAppMenu"));
    // The menu registers itself too, so retranslate() sets its own title along with those of the
    // submenus.
    mMenus.insert(QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "Application")), this);

    QAction *about = addEntry(this, QT_TRANSLATE_NOOP("MainWindow", "About"));
    // On macOS the role, not the translated text, decides where a menu bar puts this entry;
    // Preferences below gets one for the same reason.
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &AppMenu::aboutRequested);
    QAction *preferences = addEntry(this, QT_TRANSLATE_NOOP("MainWindow", "Preferences"));
    preferences->setMenuRole(QAction::PreferencesRole);
    connect(preferences, &QAction::triggered, this, &AppMenu::preferencesRequested);
    connect(addEntry(this, QT_TRANSLATE_NOOP("MainWindow", "Check for updates")),
            &QAction::triggered, this, &AppMenu::updateCheckRequested);
    connect(addEntry(this, QT_TRANSLATE_NOOP("MainWindow", "Download engine...")),
            &QAction::triggered, this, &AppMenu::engineRequested);

    // Assigned before retranslate() runs, which reads this pointer without a null check.
    mLanguagesMenu = addSubMenu(this, QT_TRANSLATE_NOOP("MainWindow", "Languages"));
    buildLanguages(mLanguagesMenu);

    QMenu *file = addSubMenu(this, QT_TRANSLATE_NOOP("MainWindow", "File"));
    connect(addEntry(file, QT_TRANSLATE_NOOP("MainWindow", "Open Downloaded Folder")),
            &QAction::triggered, this, &AppMenu::downloadedFolderRequested);

    QMenu *help = addSubMenu(this, QT_TRANSLATE_NOOP("MainWindow", "Help"));
    connect(addEntry(help, QT_TRANSLATE_NOOP("MainWindow", "Guide")), &QAction::triggered, this,
            &AppMenu::guideRequested);
    connect(addEntry(help, QT_TRANSLATE_NOOP("MainWindow", "FAQ")), &QAction::triggered, this,
            &AppMenu::faqRequested);
    connect(addEntry(help, QT_TRANSLATE_NOOP("MainWindow", "Open Log Folder")),
            &QAction::triggered, this, &AppMenu::logFolderRequested);

    // The ampersand marks the shortcut letter and is part of the key, so action() finds this entry
    // under "&Quit" and not under "Quit".
    connect(addEntry(this, QT_TRANSLATE_NOOP("MainWindow", "&Quit")), &QAction::triggered,
            qApp, &QCoreApplication::quit);
    retranslate();
}

// The parent menu owns the result. The title is the map key, so it must be unique among the menus:
// a second use would replace the first, which would then stay blank. It is read as Latin-1, so
// keep it plain ASCII.
QMenu *AppMenu::addSubMenu(QMenu *parent, const char *title)
{
    QMenu *menu = parent->addMenu(QString());
    mMenus.insert(QLatin1String(title), menu);
    return menu;
}

// One map serves the entries of every submenu, so a text must be unique across the whole menu, not
// just within its own submenu.
QAction *AppMenu::addEntry(QMenu *menu, const char *text)
{
    QAction *action = menu->addAction(QString());
    mActions.insert(QLatin1String(text), action);
    return action;
}

void AppMenu::buildLanguages(QMenu *languages)
{
    const int current = LanguageSettings::instance()->savedLanguage();
    const QMap<int, QString> table = LanguageSettings::instance()->languages();
    // QMap iterates in ascending key order, so the languages are listed by id and not by name.
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QAction *action = languages->addAction(QString());
        action->setData(it.key());
        action->setProperty("sourceText", it.value());
        if (it.key() == current)
            action->setIcon(QIcon(QStringLiteral(":/tunavo-icon/gou_20.png")));
    }
    // One connection on the submenu covers all its languages; the id in the action's data tells
    // them apart.
    connect(languages, &QMenu::triggered, this, &AppMenu::onLanguageTriggered);
}

QList<QAction *> AppMenu::languageActions() const
{
    return mLanguagesMenu->actions();
}

void AppMenu::onLanguageTriggered(QAction *chosen)
{
    LanguageSettings::instance()->setLanguage(chosen->data().toInt());
    // The mark follows the choice even when the translation did not load.
    for (QAction *action : mLanguagesMenu->actions())
        action->setIcon(action == chosen ? QIcon(QStringLiteral(":/tunavo-icon/gou_20.png")) : QIcon());
}

void AppMenu::retranslate()
{
    for (auto it = mMenus.cbegin(); it != mMenus.cend(); ++it)
        it.value()->setTitle(translated(it.key()));
    for (auto it = mActions.cbegin(); it != mActions.cend(); ++it)
        it.value()->setText(translated(it.key()));
    // Language names are looked up in the "QObject" context, unlike the rest of the menu.
    for (QAction *action : mLanguagesMenu->actions())
        action->setText(QCoreApplication::translate(
            "QObject", action->property("sourceText").toString().toUtf8().constData()));
}

void AppMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}
