/*
 * Checks that a configured save folder exists and reports a missing one to the installed handler,
 * or to the log when there is none.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "app/systemhelpers.h"

#include <QDebug>
#include <QDir>
#include <QSettings>

namespace {

FolderProblemHandler &folderProblemHandler()
{
    // Built on first use, so the handler can be set or asked for without regard to the order in
    // which globals are initialised.
    static FolderProblemHandler handler;
    return handler;
}

bool checkFolder(const QString &factoryDefault, const QString &key)
{
    const QString current = QSettings().value(key).toString();
    // The factory default passes without a look at the disk, even when the folder does not exist
    // yet.
    if (current == factoryDefault || QDir(current).exists())
        return true;
    // Not translated: the path is the message.
    const QString message = QStringLiteral("\"%1\" does not exist, please change the save directory")
                                .arg(current);
    if (folderProblemHandler())
        folderProblemHandler()(message);
    else
        qWarning() << message;
    return false;
}

} // namespace

void setFolderProblemHandler(FolderProblemHandler handler)
{
    folderProblemHandler() = std::move(handler);
}

bool checkDownloadDir()
{
    return checkFolder(defaultDownloadDir(), kLocation_DownloadDir);
}

bool checkConvertDir()
{
    return checkFolder(defaultConvertDir(), kLocation_ConvertDir);
}
