/*
 * Appends lines with the time, the process id and the redacted text to one log file. open must
 * come first: until it has accepted a folder, write does nothing, and a log file that cannot be
 * opened is skipped silently.
 */
#include "tool/toollog.h"

#include "tool/secretfilter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 kMaxLogSize = 2 * 1024 * 1024;

QString &logPath()
{
    static QString path;
    return path;
}

} // namespace

namespace ToolLog {

void open(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    logPath() = QDir(folder).filePath(QStringLiteral("vidoray-dl.log"));
    // One old generation is enough to follow a problem back a few days.
    if (QFileInfo(logPath()).size() > kMaxLogSize) {
        const QString old = logPath() + QLatin1String(".1");
        // QFile::rename does not overwrite an existing file, so the older generation has to go
        // first.
        QFile::remove(old);
        QFile::rename(logPath(), old);
    }
}

void write(const QString &text)
{
    if (logPath().isEmpty())
        return;
    // Opened anew for each line, so a line goes to whatever file holds the name now, even after
    // another process has renamed the old one.
    QFile file(logPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ')
        + QString::number(QCoreApplication::applicationPid()) + QLatin1Char(' ')
        + SecretFilter::redact(text) + QLatin1Char('\n');
    file.write(line.toUtf8());
}

} // namespace ToolLog
