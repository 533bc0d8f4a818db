#pragma once

#include "engine/tasks/failurecause.h"

#include <QCoreApplication>
#include <QString>

// What a failed row says of its cause and what it offers to do about it, in the user's
// language. The cause itself comes from the engine's table; only the words live here.
class FailureWords
{
    Q_DECLARE_TR_FUNCTIONS(FailureWords)

public:
    // What can be done from the row's menu and the Details dialog.
    enum class Action { None, TurnOnCookies, UpdateEngine, GetJsRuntime };

    // The cause in one short line under the status line; empty when the table knows none.
    // awaitsUpdate: the download is tried again once the engine update under way installs a
    // new version.
    static QString causeLine(const FailureCause &cause, bool awaitsUpdate = false);
    // The cause with what to do about it, in a few sentences, for the Details dialog.
    static QString explanation(const FailureCause &cause);
    static Action actionOf(const FailureCause &cause);
    // The words of the action's menu entry and button; empty for none.
    static QString actionText(Action action);
};
