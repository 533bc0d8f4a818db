/*
 * Places finished files under names nobody else holds, by claiming the name on disk first and
 * renaming the file over the claim second. placeAt does this for one exact name, and
 * placeUnderFreeName repeats it with rising counters until a claim succeeds. placeInNewFolder
 * claims a folder with mkdir and fills it through placeAt. A mere check before the rename would
 * leave a gap in which another process could create the name and lose its file.
 */
#include "tool/resultfile.h"

#include "tool/safefilename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ResultFile {

namespace {

// The largest counter tried: past it the folder is not one a person keeps music in.
constexpr int kMaxCounter = 10000;

// Taken means that another name may work; Failed means an error such as a missing folder, which
// ends the search.
enum class Reserved { Yes, Taken, Failed };

Reserved reserve(const QString &path, QString *error)
{
    // O_EXCL fails on any entry of the name, a dangling link included; O_NOFOLLOW on top.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The empty file is the reservation; only its name matters, so the descriptor is not kept.
    if (fd >= 0) {
        ::close(fd);
        return Reserved::Yes;
    }
    // error stays untouched here, since a caller with a counter just goes on and placeAt sets its
    // own text.
    if (errno == EEXIST || errno == ELOOP)
        return Reserved::Taken;
    *error = QStringLiteral("%1 cannot be created: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return Reserved::Failed;
}

// rename works only within one file system, so produced has to lie on that of the target. When it
// fails, the empty reservation is removed and produced stays where it was.
bool moveOnto(const QString &produced, const QString &reserved, QString *error)
{
    if (::rename(QFile::encodeName(produced).constData(), QFile::encodeName(reserved).constData()) == 0)
        return true;
    *error = QStringLiteral("The result cannot be named %1: %2").arg(reserved, QString::fromLocal8Bit(std::strerror(errno)));
    ::unlink(QFile::encodeName(reserved).constData());
    return false;
}

} // namespace

QString placeUnderFreeName(const QString &produced, const QString &folder, const QString &name,
                           const QString &extension, const QStringList &companionExtensions, QString *error)
{
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        const QString path = SafeFileName::candidatePath(folder, name, extension, counter);
        // Asked before reserving, so that no reservation has to be undone: with "Song.lrc"
        // present, a free "Song.mp3" is passed over for the next counter.
        if (SafeFileName::companionTaken(path, companionExtensions))
            continue;
        switch (reserve(path, error)) {
        case Reserved::Taken: continue;
        case Reserved::Failed: return QString();
        // A failed move ends the search as well; the next counter is not tried.
        case Reserved::Yes: return moveOnto(produced, path, error) ? path : QString();
        }
    }
    *error = QStringLiteral("No free name is left for %1 in %2").arg(name, folder);
    return QString();
}

bool placeAt(const QString &produced, const QString &target, QString *error)
{
    switch (reserve(target, error)) {
    case Reserved::Taken:
        *error = QStringLiteral("%1 exists already").arg(target);
        return false;
    case Reserved::Failed: return false;
    case Reserved::Yes: break;
    }
    return moveOnto(produced, target, error);
}

QString placeInNewFolder(const QStringList &produced, const QString &folder, const QString &name, QString *error)
{
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        const QString path = SafeFileName::candidatePath(folder, name, QString(), counter);
        // mkdir fails on any entry of the name, a dangling link included, and follows none.
        if (::mkdir(QFile::encodeName(path).constData(), 0755) != 0) {
            if (errno == EEXIST)
                continue;
            *error = QStringLiteral("%1 cannot be created: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return QString();
        }
        for (const QString &file : produced) {
            // Two produced files of the same name from different folders do not overwrite each
            // other: the second finds its name taken and fails.
            if (!placeAt(file, QDir(path).filePath(QFileInfo(file).fileName()), error))
                return QString();
        }
        return path;
    }
    *error = QStringLiteral("No free name is left for %1 in %2").arg(name, folder);
    return QString();
}

} // namespace ResultFile
