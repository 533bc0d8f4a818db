#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Lets one instance run per user. A lock file in the per-user runtime folder, held through a
// system lock that the kernel drops with the process: an instance that was killed never
// blocks the next start, and a lock held by a live instance is never taken over.
class SingleInstanceGuard
{
public:
    enum class Result { Acquired, AnotherInstance, Failed };

    explicit SingleInstanceGuard(const QString &key);
    ~SingleInstanceGuard();

    Result acquire();
    QString lockFilePath() const;

private:
    QString mLockFilePath;
    std::unique_ptr<QLockFile> mLock;
};
