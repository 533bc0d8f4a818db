/*
 * Finds, from the application's own folder, where the tool and the read-only files are, by looking
 * at what exists on disk. Both folders are settled at first use and kept for the life of the
 * process. The program path is put together on every call instead, so an override holds for
 * whatever asks next.
 */
#include "engine/operators/toolprogram.h"

#include "app/appfolders.h"

#include <QDir>
#include <QFileInfo>

#ifndef TUNAVO_TOOL_RELATIVE_DIR
#define TUNAVO_TOOL_RELATIVE_DIR "../libexec/tunavo"
#endif
#ifndef TUNAVO_DATA_RELATIVE_DIR
#define TUNAVO_DATA_RELATIVE_DIR "../share/tunavo"
#endif

namespace {

QString &programOverride()
{
    static QString path;
    return path;
}

} // namespace

QString toolDirFor(const QString &appFolder, const QString &relativeToolDir)
{
    if (QFileInfo(appFolder + QLatin1String("/vidoray-dl")).isExecutable())
        return appFolder;
    // With the default setting, an application in /opt/t/bin gives /opt/t/libexec/tunavo:
    // cleanPath() resolves the "..".
    const QString installed = QDir::cleanPath(appFolder + QLatin1Char('/') + relativeToolDir);
    if (QFileInfo(installed + QLatin1String("/vidoray-dl")).isExecutable())
        return installed;
    return appFolder; // neither: the job fails to start and says where it looked
}

QString toolDir()
{
    static const QString folder = toolDirFor(appDir(), QStringLiteral(TUNAVO_TOOL_RELATIVE_DIR));
    return folder;
}

QString dataFilesDir()
{
    static const QString folder = [] {
        const QString installed =
            QDir::cleanPath(appDir() + QLatin1Char('/') + QStringLiteral(TUNAVO_DATA_RELATIVE_DIR));
        const bool builtHere = QFileInfo(appDir() + QLatin1String("/help")).isDir();
        return !builtHere && QFileInfo(installed).isDir() ? installed : appDir();
    }();
    return folder;
}

QString toolProgram()
{
    return programOverride().isEmpty() ? toolDir() + QLatin1String("/vidoray-dl") : programOverride();
}

void setToolProgram(const QString &path)
{
    // An empty path lifts the override, and toolProgram() goes back to toolDir().
    programOverride() = path;
}
