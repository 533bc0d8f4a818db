/*
 * Takes a lock on a file named after the key and the user id. The lock lasts until the guard is
 * destroyed, so the guard must outlive the work it protects.
 */
#include "app/singleinstanceguard.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

QString runtimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    return QDir::tempPath();
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &key)
    : mLockFilePath(runtimeFolder() + QLatin1Char('/') + key + QLatin1Char('-')
                    + QString::number(getuid()) + QLatin1String(".lock"))
    , mLock(std::make_unique<QLockFile>(mLockFilePath))
{
    // No age makes a lock stale: only a dead owner does.
    mLock->setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

SingleInstanceGuard::Result SingleInstanceGuard::acquire()
{
    if (mLock->tryLock(0))
        return Result::Acquired;
    // LockFailedError means another owner holds the file; other errors, such as a missing write
    // permission, give Failed, so a caller can tell the two apart.
    return mLock->error() == QLockFile::LockFailedError ? Result::AnotherInstance : Result::Failed;
}

QString SingleInstanceGuard::lockFilePath() const
{
    return mLockFilePath;
}
