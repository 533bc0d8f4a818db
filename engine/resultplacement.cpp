/*
 * Moves a produced file out of its task's temporary folder into the output root, or into a
 * subfolder named after the playlist. placeResult() checks the source, creates the target folder,
 * moves the file and then moves the lyrics found beside it. The main file decides the outcome:
 * trouble up to its move ends in failure(), while trouble with the lyrics is merely logged.
 */
#include "engine/resultplacement.h"

#include "app/safepaths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The first entry, sorted by name without regard to case, whose suffix is exactly "lrc".
QString firstLyricFile(const QString &folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (entry.suffix() == QLatin1String("lrc"))
            return entry.absoluteFilePath();
    }
    return QString();
}

PlacedResult failure(const QString &error)
{
    qWarning() << "result not placed:" << error;
    PlacedResult result;
    result.error = error;
    return result;
}

bool replaceFile(const QString &from, const QString &to)
{
    // QFile::rename() refuses to overwrite, so an existing target has to go first.
    if (QFileInfo::exists(to) && !QFile::remove(to))
        return false;
    return QFile::rename(from, to);
}

} // namespace

QString playlistNameOfUrl(const QString &url)
{
    // Splits before decoding, so that an encoded "&" or "=" stays part of the name.
    const QStringList pieces = url.split(QLatin1Char('?'));
    for (const QString &piece : pieces) {
        if (!piece.contains(QLatin1String("ovdl_pname")))
            continue;
        const QStringList items = piece.split(QLatin1Char('&'));
        for (const QString &item : items) {
            // A query of "v=1&ovdl_pname=Rock%26Roll" yields "Rock&Roll". A value with a bare "="
            // splits into three parts and is passed over.
            const QStringList parts = item.split(QLatin1Char('='));
            if (parts.size() == 2 && parts.first() == QLatin1String("ovdl_pname"))
                return QUrl::fromPercentEncoding(parts.last().toUtf8());
        }
    }
    return QString();
}

PlacedResult placeResult(const QString &producedFile, const QString &taskTempDir,
                         const QString &root, const QString &playlistName)
{
    if (!isInsideFolder(producedFile, taskTempDir))
        return failure(QStringLiteral("the produced file is not in the task's folder: ") + producedFile);
    if (!QFileInfo(producedFile).isFile())
        return failure(QStringLiteral("the produced file is missing: ") + producedFile);

    const QString folderName = safeFolderName(playlistName);
    // A playlist name that comes back empty puts the file straight into the root.
    const QString folder = QDir::cleanPath(folderName.isEmpty() ? root : root + QLatin1Char('/') + folderName);
    if (!QDir().mkpath(folder))
        return failure(QStringLiteral("cannot create ") + folder);

    const QFileInfo source(producedFile);
    PlacedResult result;
    result.filePath = QDir::cleanPath(folder + QLatin1Char('/') + source.fileName());
    // Only the last suffix is replaced: "a.b.mp3" goes with "a.b.lrc", whatever the lyric file was
    // called before. The path is filled in even when there are no lyrics, so it doesn't prove that
    // the file exists.
    result.lyricPath = QDir::cleanPath(folder + QLatin1Char('/') + source.completeBaseName()
                                       + QLatin1String(".lrc"));
    const QString lyricSource = firstLyricFile(source.absolutePath());
    qDebug() << "dst path: " << result.filePath << "srcPathSubtitle" << lyricSource
             << "desPathSubtitle" << result.lyricPath;

    if (!replaceFile(producedFile, result.filePath))
        return failure(QStringLiteral("cannot move the file to ") + result.filePath);
    if (!lyricSource.isEmpty() && !replaceFile(lyricSource, result.lyricPath))
        qWarning() << "lyrics not moved:" << lyricSource;
    result.ok = true;
    return result;
}
