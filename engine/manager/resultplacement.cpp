/*
 * Moves a finished job's output out of its temporary folder, either as one file with optional
 * lyrics or as a folder of named tracks. Both movers keep the same order: check the source, create
 * the destination folder, find a free name, and only then rename, so a rejected source leaves the
 * disk untouched. Each failure is logged and returned through one helper, and no state is kept
 * between calls. The playlist name that picks the sub-folder can be read from a task URL.
 */
#include "engine/manager/resultplacement.h"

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

bool isTaken(const QString &path)
{
    // exists() follows links and is false for a link whose target is gone, so the link itself is
    // tested too; otherwise a dangling link's name would count as free.
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// "Title.mp3", else "Title (2).mp3", "Title (3).mp3"...: a file of another task with the same
// title is never replaced. With lyrics, their name must be free as well.
QString freeBaseName(const QString &folder, const QString &baseName, const QString &suffix, bool withLyrics)
{
    for (int n = 1;; ++n) {
        // With "Title.mp3" and "Title (2).mp3" in the folder, n stops at 3 and the base is "Title
        // (3)".
        const QString base = n == 1 ? baseName : QStringLiteral("%1 (%2)").arg(baseName).arg(n);
        const QString path = folder + QLatin1Char('/') + base;
        // A free "Title.mp3" beside a leftover "Title.lrc" still moves on to "Title (2)" when
        // lyrics come along, because both files must share one base name.
        if (!isTaken(path + suffix) && !(withLyrics && isTaken(path + QLatin1String(".lrc"))))
            return base;
    }
}

// The playlist folder inside root, created when missing; empty when it cannot be.
QString destinationFolder(const QString &root, const QString &playlistName)
{
    const QString folderName = safeFolderName(playlistName);
    // A playlist name that is empty once made safe selects root itself. mkpath also succeeds when
    // the folder already exists, so later tracks of a playlist reuse it.
    const QString folder = QDir::cleanPath(folderName.isEmpty() ? root : root + QLatin1Char('/') + folderName);
    return QDir().mkpath(folder) ? folder : QString();
}

bool isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

} // namespace

QString playlistNameOfUrl(const QString &url)
{
    // Splits before decoding, so that an encoded "&" or "=" stays part of the name.
    const QStringList pieces = url.split(QLatin1Char('?'));
    // Every "?" splits, so the item is found even behind a second one: "a?x=1?ovdl_pname=My%20Mix"
    // gives "My Mix".
    for (const QString &piece : pieces) {
        if (!piece.contains(QLatin1String("ovdl_pname")))
            continue;
        const QStringList items = piece.split(QLatin1Char('&'));
        for (const QString &item : items) {
            const QStringList parts = item.split(QLatin1Char('='));
            // An item with a second raw "=" has three parts and is passed over; an encoded one is
            // still "%3D" here and is decoded only afterwards.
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

    const QString folder = destinationFolder(root, playlistName);
    if (folder.isEmpty())
        return failure(QStringLiteral("cannot create the folder for ") + producedFile);

    const QFileInfo source(producedFile);
    // Searched beside the produced file, which may be in a sub-folder of taskTempDir. It must be
    // known before the name is chosen, as it decides whether the ".lrc" name has to be free.
    const QString lyricSource = firstLyricFile(source.absolutePath());
    // Only the last extension counts: "Song.live.mp3" splits into "Song.live" and ".mp3", so a
    // number goes before ".mp3". A file without an extension gets no trailing dot.
    const QString suffix = source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix();
    const QString base = freeBaseName(folder, source.completeBaseName(), suffix, !lyricSource.isEmpty());
    PlacedResult result;
    result.filePath = QDir::cleanPath(folder + QLatin1Char('/') + base + suffix);
    result.lyricPath = QDir::cleanPath(folder + QLatin1Char('/') + base + QLatin1String(".lrc"));
    qDebug() << "dst path: " << result.filePath << "srcPathSubtitle" << lyricSource
             << "desPathSubtitle" << result.lyricPath;

    // QFile::rename refuses to overwrite, so a file that took the name since the check makes the
    // move fail instead of being replaced.
    if (!QFile::rename(producedFile, result.filePath))
        return failure(QStringLiteral("cannot move the file to ") + result.filePath);
    // The main file has already moved, so lost lyrics only cause a warning and the result still
    // counts as placed.
    if (!lyricSource.isEmpty() && !QFile::rename(lyricSource, result.lyricPath))
        qWarning() << "lyrics not moved:" << lyricSource;
    result.ok = true;
    return result;
}

PlacedResult placeAlbum(const QString &producedFolder, const QStringList &tracks, const QString &taskTempDir,
                        const QString &root, const QString &playlistName)
{
    const QFileInfo source(producedFolder);
    if (!isInsideFolder(producedFolder, taskTempDir) || !source.isDir() || source.isSymLink())
        return failure(QStringLiteral("the album is not a folder of the task: ") + producedFolder);
    // All names are checked before the first move, so one bad track refuses the whole album while
    // it is still complete in its source folder.
    for (const QString &track : tracks) {
        // A name, not a path: nothing outside the album's folder is taken.
        if (track.isEmpty() || track.contains(QLatin1Char('/')) || track == QLatin1String("..")
            || !isPlainFile(QDir(producedFolder).filePath(track)))
            return failure(QStringLiteral("a track of the album is missing: ") + track);
    }
    const QString folder = destinationFolder(root, playlistName);
    if (folder.isEmpty())
        return failure(QStringLiteral("cannot create the folder for ") + producedFolder);

    // A new folder of our own, so no file of another album is ever replaced: creating it
    // fails on any entry of the name, a link included.
    const QString baseName = source.fileName();
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? baseName : QStringLiteral("%1 (%2)").arg(baseName).arg(n);
        const QString target = QDir::cleanPath(folder + QLatin1Char('/') + name);
        if (isTaken(target))
            continue;
        if (!QDir().mkdir(target)) {
            // Two reasons for the failure are told apart: if the name was taken since the check,
            // the next number is tried; otherwise, as with a folder that can't be written to,
            // every number would fail and the loop would not end.
            if (isTaken(target))
                continue;
            return failure(QStringLiteral("cannot create ") + target);
        }
        for (const QString &track : tracks) {
            if (!QFile::rename(QDir(producedFolder).filePath(track), QDir(target).filePath(track)))
                return failure(QStringLiteral("cannot move the track to ") + QDir(target).filePath(track));
        }
        // lyricPath stays empty for an album, whose lyrics travel among the named files.
        PlacedResult result;
        result.ok = true;
        result.filePath = target;
        return result;
    }
}
