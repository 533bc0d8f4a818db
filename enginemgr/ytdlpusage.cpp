/*
 * Collects the managed yt-dlp versions that running processes refer to. versionsInUse goes through
 * the numeric folders of /proc and hands each command line to versionsIn, which tries an argument
 * first as a path below the store's root and then, for the downloader tool, as a parameter file
 * naming a yt-dlp. The result is a set, so a version used by several processes appears once.
 */
#include "enginemgr/ytdlpusage.h"

#include "enginemgr/ytdlpstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString versionNamed(const YtDlpStore &store, const QString &argument)
{
    // The closing slash keeps a sibling folder whose name merely begins with the root's from
    // matching.
    const QString prefix = QFileInfo(store.root()).absoluteFilePath() + QLatin1Char('/');
    if (!argument.startsWith(prefix))
        return QString();
    // With the prefix cut off, "2024.01.02/yt-dlp" leaves "2024.01.02"; versionOf then decides
    // whether that counts as a version.
    const QString version = argument.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
    return store.versionOf(store.programPath(version));
}

// The tool reads its yt-dlp from the parameter file it was started with.
QString versionOfParamFile(const YtDlpStore &store, const QString &path)
{
    QFile file(path);
    // A missing file has size 0 and is caught by open; the 1 MiB limit keeps a big file among the
    // arguments from being read whole.
    if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly))
        return QString();
    const QString ytdlp = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("ytdlp_path")).toString();
    return ytdlp.isEmpty() ? QString() : store.versionOf(ytdlp);
}

} // namespace

QSet<QString> YtDlpUsage::versionsIn(const YtDlpStore &store, const QByteArray &commandLine)
{
    QSet<QString> versions;
    const QList<QByteArray> arguments = commandLine.split('\0');
    const bool isTool = !arguments.isEmpty()
                        && QFileInfo(QString::fromLocal8Bit(arguments.first())).fileName() == QLatin1String("vidoray-dl");
    for (const QByteArray &raw : arguments) {
        if (raw.isEmpty())
            continue;
        const QString argument = QString::fromLocal8Bit(raw);
        QString version = versionNamed(store, argument);
        // The tool's own path is left out, or its program file would be tried as a parameter file.
        if (version.isEmpty() && isTool && raw != arguments.first())
            version = versionOfParamFile(store, argument);
        if (!version.isEmpty())
            versions.insert(version);
    }
    return versions;
}

QSet<QString> YtDlpUsage::versionsInUse(const YtDlpStore &store)
{
    QSet<QString> versions;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        entry.toInt(&isPid);
        if (!isPid)
            continue;
        QFile file(QStringLiteral("/proc/") + entry + QLatin1String("/cmdline"));
        // A process may end between the listing and this open; it is then passed over.
        if (file.open(QIODevice::ReadOnly))
            versions.unite(versionsIn(store, file.readAll()));
    }
    return versions;
}
