#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

// Tells the user that a configured output folder is gone and takes them to the settings: the
// message box with its one button "Go to setting", then the Preferences dialog, whatever the
// user did with the box.
class FolderProblemPrompt
{
    Q_DECLARE_TR_FUNCTIONS(FolderProblemPrompt)

public:
    // Installs the prompt as the handler of the folder checks. openPreferences defaults to
    // showPreferencesDialog; tests pass their own.
    static void install(std::function<void()> openPreferences = {});
    static void show(const QString &message, const std::function<void()> &openPreferences);
};
