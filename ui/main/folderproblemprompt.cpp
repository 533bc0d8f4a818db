/*
 * Binds the folder checks to a prompt: install() captures the callback by value, filling in
 * showPreferencesDialog when it is empty, and each reported problem runs show() with it.
 */
#include "ui/main/folderproblemprompt.h"

#include "app/systemhelpers.h"
#include "ui/main/preferencesentry.h"
#include "ui/widgets/messagebox8.h"

void FolderProblemPrompt::install(std::function<void()> openPreferences)
{
    if (!openPreferences)
        openPreferences = &showPreferencesDialog;
    setFolderProblemHandler([openPreferences](const QString &message) {
        show(message, openPreferences);
    });
}

void FolderProblemPrompt::show(const QString &message, const std::function<void()> &openPreferences)
{
    askUser(message, {tr("Go to setting")});
    openPreferences();
}
