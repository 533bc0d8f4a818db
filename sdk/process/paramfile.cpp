/*
 * Hands over a file whole by filling a sibling under a random name and renaming it over the
 * target, so a reader of the path finds either the earlier content or the complete new one.
 * Failures travel as errno values.
 */
#include "sdk/process/paramfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// mkdir -p with the reason of a failure.
int makeFolders(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return 0;
    const QString parent = QFileInfo(folder).path();
    // The path of "/" is "/" itself, which ends the recursion. Parents are made first, so "/a/b"
    // makes "/a" and then "/a/b".
    if (parent != folder) {
        if (const int error = makeFolders(parent))
            return error;
    }
    // EEXIST passes because another process may have made the folder since the check above.
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

int writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 sets no errno, so a full disk is reported in its place; returning
        // 0 here would pass for success.
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    // No fsync: the tool reads the file within moments and it is removed then, so it needs no
    // durability, and a sync would hold the window up on a busy disk at every start of a job.
    return 0;
}

} // namespace

int writeParamFile(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (const int error = makeFolders(folder))
        return error;
    const QByteArray target = QFile::encodeName(path);
    // The part file lies in the target's own folder because rename cannot cross file systems. With
    // O_EXCL, a name already in use fails instead of being shared.
    const QByteArray part = target + ".part" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, bytes);
    // Closing can report a write error that came late; an earlier error is kept, as it is the
    // cause.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(part.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(part.constData());
    return error;
}

QString paramFileError(int error, const QString &path)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (error) {
    case 0:
        return QString();
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("The download folder is read-only: ") + folder;
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("The disk is full: nothing more can be written in ") + folder;
    default:
        return QStringLiteral("The parameter file cannot be written in %1: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    }
}

void removeParamFileIfUnchanged(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    // The whole content is compared, and the file is closed before it is removed.
    const bool ours = file.readAll() == bytes;
    file.close();
    if (ours)
        file.remove();
}
