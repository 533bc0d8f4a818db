/*
 * Finds out which yt-dlp release is in use and logs it, with a warning when it is older than
 * kSafeRelease. check() takes the first answer it can get: the version passed in, then a JSON
 * cache file, then a run of the program itself. Each path ends in remember(), and only the run
 * writes the cache. The run answers through a signal, so check() can return before anything is
 * logged.
 */
#include "tool/ytdlpversion.h"

#include "tool/childprocess.h"
#include "tool/toollog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
const QLatin1String kSafeRelease("2024.07.01");
}

YtDlpVersion::YtDlpVersion(const QString &ytdlp, QObject *parent)
    : QObject(parent)
    , mYtdlp(ytdlp)
{
}

// The first part that differs decides: "2023.12.30" is older because 2023 < 2024, although 12 > 7.
// A missing or non-numeric part counts as 0, and a fourth part is ignored.
bool YtDlpVersion::isOlderThanSafeRelease(const QString &version)
{
    // Releases are named by date; comparing the date parts as numbers orders them.
    const QStringList parts = version.trimmed().split(QLatin1Char('.'));
    const QStringList safe = QString(kSafeRelease).split(QLatin1Char('.'));
    for (int i = 0; i < 3; ++i) {
        const int part = i < parts.size() ? parts.at(i).toInt() : 0;
        const int limit = safe.at(i).toInt();
        if (part != limit)
            return part < limit;
    }
    return false;
}

QString YtDlpVersion::cacheFile() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QLatin1String("/vidoray-dl/ytdlp-version.json");
}

QString YtDlpVersion::programStamp() const
{
    // Replacing the program in place changes its size or modification time, and with it the stamp,
    // so the cached version no longer applies.
    const QFileInfo info(mYtdlp);
    return info.canonicalFilePath() + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
        + QString::number(info.lastModified().toMSecsSinceEpoch());
}

void YtDlpVersion::check(const QString &knownVersion)
{
    if (!knownVersion.isEmpty())
        return remember(knownVersion);
    QFile cache(cacheFile());
    if (cache.open(QIODevice::ReadOnly)) {
        const QJsonObject known = QJsonDocument::fromJson(cache.readAll()).object();
        // A broken cache file gives an empty string here, which never equals a stamp because a
        // stamp holds two separators.
        if (known.value(QLatin1String("program")).toString() == programStamp()) {
            remember(known.value(QLatin1String("version")).toString());
            return;
        }
    }
    mProcess = new ChildProcess(this);
    connect(mProcess, &ChildProcess::outputLine, this, [this](const QByteArray &line) {
        const QString version = QString::fromUtf8(line).trimmed();
        if (version.isEmpty())
            return;
        QDir().mkpath(QFileInfo(cacheFile()).path());
        QSaveFile file(cacheFile());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(QJsonObject{{QStringLiteral("program"), programStamp()},
                                                 {QStringLiteral("version"), version}})
                           .toJson());
            // QSaveFile writes to a temporary file; without commit() the old cache would stay.
            file.commit();
        }
        remember(version);
    });
    mProcess->startProgram(mYtdlp, {QStringLiteral("--ignore-config"), QStringLiteral("--version")});
}

void YtDlpVersion::remember(const QString &version)
{
    ToolLog::write(QStringLiteral("yt-dlp ") + mYtdlp + QLatin1Char(' ') + version);
    if (isOlderThanSafeRelease(version)) {
        ToolLog::write(QStringLiteral("warning: yt-dlp %1 is older than %2; file names and extensions "
                                      "stay ours, but a newer yt-dlp is recommended")
                           .arg(version, kSafeRelease));
    }
}
