/*
 * Turns a job's settings into the programs and the cookie source it will use. A configured place
 * is tried first, and a candidate counts only when it is an executable file; otherwise the search
 * goes on to PATH, which may give an empty string.
 */
#include "tool/toolpaths.h"

#include "tool/cookieprofiles.h"
#include "tool/toollog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ToolPaths {

namespace {

// A folder fails isFile() even though its execute bit is usually set.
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
        // A path to a program stands for its folder: /opt/ff/ffmpeg with the name ffprobe gives
        // /opt/ff/ffprobe.
        const QDir folder = info.isDir() ? QDir(location) : info.dir();
        const QString candidate = folder.filePath(name);
        if (isProgram(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
    return QStandardPaths::findExecutable(name);
}

QString cookieBrowser(const QString &choice)
{
    // Whatever isBrowserName() rejects is searched for as automatic instead of being refused.
    const bool automatic = !CookieProfiles::isBrowserName(choice);
    const CookieSource source = CookieProfiles(QDir::homePath()).find(automatic ? CookieProfiles::kAutomatic : choice);
    ToolLog::write(QStringLiteral("cookies (%1): %2")
                       .arg(automatic ? QStringLiteral("automatic") : QStringLiteral("chosen"), source.description()));
    return source.ytdlpArgument();
}

} // namespace ToolPaths
