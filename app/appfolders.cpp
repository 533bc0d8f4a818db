/*
 * Builds the paths of the application's data, log and temporary folders. Folders under the data
 * directory are created whenever their path is asked for, the temporary ones only on request. The
 * list paths name files that may not exist yet.
 */
#include "app/appfolders.h"

#include "app/settingskeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString settingFolder(const QString &key)
{
    return QSettings().value(key).toString();
}

QString dataFile(const QString &name)
{
    // Going through appDataDir makes sure the folder exists before a caller opens the file.
    return QDir(appDataDir()).filePath(name);
}

void makeTempFolders()
{
    // Both folders are made whichever root was asked for; mkpath also succeeds when a folder
    // already exists.
    QDir().mkpath(settingFolder(kLocation_DownloadDir) + QLatin1String("/.temp/"));
    QDir().mkpath(settingFolder(kLocation_ConvertDir) + QLatin1String("/.temp/"));
}

} // namespace

QString appDir()
{
    // Needs the QCoreApplication object to exist.
    return QCoreApplication::applicationDirPath();
}

QString appDataDir()
{
    // The folder name is fixed: it does not follow the application name.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QLatin1String("/Tunavo");
    QDir().mkpath(path);
    return path;
}

QString logDir()
{
    const QString path = appDataDir() + QLatin1String("/Log");
    QDir().mkpath(path);
    return path;
}

QString tempRoot(bool create)
{
    if (create)
        makeTempFolders();
    // Built from the current setting, so a changed download folder counts from the next call, and
    // paths kept from earlier calls still point to the old one.
    return settingFolder(kLocation_DownloadDir) + QLatin1String("/.temp/");
}

QString convertTempRoot(bool create)
{
    if (create)
        makeTempFolders();
    return settingFolder(kLocation_ConvertDir) + QLatin1String("/.temp/");
}

QString downloadListPath()
{
    return dataFile(QStringLiteral("task_list.dat"));
}

QString doneListPath()
{
    return dataFile(QStringLiteral("done_list.dat"));
}

QString convertListPath()
{
    return dataFile(QStringLiteral("convert_list.dat"));
}

QString convertDoneListPath()
{
    return dataFile(QStringLiteral("convertdone_list.dat"));
}
