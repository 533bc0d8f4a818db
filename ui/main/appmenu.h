#pragma once

#include <QMap>
#include <QMenu>

class QAction;

// The application menu under the window's menu button: About, Preferences, the update check,
// the download engine (yt-dlp) dialog,
// the interface languages with a check mark on the current one, the folders, help and quit.
// Keeps every title and text under its untranslated source so a language change can
// re-translate them.
class AppMenu : public QMenu
{
    Q_OBJECT

public:
    explicit AppMenu(QWidget *parent = nullptr);

    QAction *action(const QString &sourceText) const { return mActions.value(sourceText); }
    QMenu *menu(const QString &sourceTitle) const { return mMenus.value(sourceTitle); }
    QList<QAction *> languageActions() const;

signals:
    void aboutRequested();
    void preferencesRequested();
    void updateCheckRequested();
    void engineRequested();
    void downloadedFolderRequested();
    void guideRequested();
    void faqRequested();
    void logFolderRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    QMenu *addSubMenu(QMenu *parent, const char *title);
    QAction *addEntry(QMenu *menu, const char *text);
    void buildLanguages(QMenu *languages);
    void onLanguageTriggered(QAction *chosen);
    void retranslate();

    QMenu *mLanguagesMenu = nullptr;
    QMap<QString, QMenu *> mMenus;
    QMap<QString, QAction *> mActions;
};
