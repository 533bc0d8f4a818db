#include "tool/toolpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ToolPaths {

namespace {

bool isProgram(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isExecutable();
}

} // namespace

QString ytdlp(const QString &fromParams)
{
    if (isProgram(fromParams))
        return QFileInfo(fromParams).absoluteFilePath();
    const QString fromEnvironment = qEnvironmentVariable("TUNAVO_YTDLP");
    if (isProgram(fromEnvironment))
        return QFileInfo(fromEnvironment).absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
}

QString ffmpegProgram(const QString &location, const QString &name)
{
    if (!location.isEmpty()) {
        const QFileInfo info(location);
        const QDir folder = info.isDir() ? QDir(location) : info.dir();
        const QString candidate = folder.filePath(name);
        if (isProgram(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
    return QStandardPaths::findExecutable(name);
}

QString cookieBrowser()
{
    const QString home = QDir::homePath();
    if (QFileInfo::exists(home + QLatin1String("/.mozilla/firefox/profiles.ini")))
        return QStringLiteral("firefox");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (QFileInfo(config + QLatin1String("/chromium")).isDir())
        return QStringLiteral("chromium");
    if (QFileInfo(config + QLatin1String("/google-chrome")).isDir())
        return QStringLiteral("chrome");
    return QString();
}

} // namespace ToolPaths
