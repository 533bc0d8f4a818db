#pragma once

#include "engine/manager/retrypolicy.h"

#include <QHash>
#include <QList>
#include <QString>

class SniffTask;

// The downloads that wait to be tried again and the sites held back after refusing with
// "too many requests". In memory only: after a restart every task starts with a fresh count.
// Times are ms of the caller's monotonic clock.
class RetrySchedule
{
public:
    explicit RetrySchedule(const RetryPolicy &policy = RetryPolicy());

    // A run of the task ended with this cause: true when the task gets another try after its
    // wait. A refusal holds back the task's whole site for as long.
    bool plan(const SniffTask *task, const QString &url, const FailureCause &cause, qint64 now);
    // The retry begins: it waits no more; the count stays until the task succeeds or fails.
    void started(const SniffTask *task);
    void forget(const SniffTask *task);
    void releaseSite(const QString &url);
    void clear();

    // The scheduler may start the task: its wait is over and its site is not held back.
    bool mayStart(const SniffTask *task, const QString &url, qint64 now) const;
    // While the task waits: why, and how many ms are left.
    bool waitOf(const SniffTask *task, qint64 now, RetryPolicy::Reason *reason, qint64 *leftMs) const;
    QList<const SniffTask *> waitingTasks() const;
    // Ends the waits and holds whose time has come; returns the tasks whose wait ended and
    // sets *anyEnded when a wait or a hold ended.
    QList<const SniffTask *> expire(qint64 now, bool *anyEnded);
    bool isIdle() const;

private:
    struct Entry
    {
        int retries = 0;
        qint64 dueMs = 0; // 0: not waiting
        RetryPolicy::Reason reason = RetryPolicy::NoRetry;
    };

    RetryPolicy mPolicy;
    QHash<const SniffTask *, Entry> mTasks;
    QHash<QString, qint64> mHeldSites; // site key -> end of the hold
};
