/*
 * Keeps two sets of deadlines on the caller's clock: one per failed task, with its retry count,
 * and one per site that refused. A failed run enters through plan(), which sets the deadline that
 * mayStart() then checks; expire() or started() ends the wait by zeroing it. The entry stays after
 * that, so the next failure counts on from it.
 */
#include "engine/manager/retryschedule.h"

RetrySchedule::RetrySchedule(const RetryPolicy &policy)
    : mPolicy(policy)
{
}

bool RetrySchedule::plan(const SniffTask *task, const QString &url, const FailureCause &cause, qint64 now)
{
    const RetryPolicy::Reason reason = RetryPolicy::reasonOf(cause);
    // Inserts an entry with zero retries on a first failure; the remove() below takes it out again
    // when no retry is granted.
    Entry &entry = mTasks[task];
    if (reason == RetryPolicy::NoRetry || entry.retries >= RetryPolicy::kMaxRetries) {
        mTasks.remove(task);
        return false;
    }
    ++entry.retries;
    entry.reason = reason;
    // At least 1 ms, since a sum of 0 would read as "not waiting".
    entry.dueMs = now + qMax<qint64>(1, mPolicy.waitMs(entry.retries));
    if (reason == RetryPolicy::TooManyRequests) {
        const QString site = RetryPolicy::siteKey(url);
        // The later end wins: a hold until 150000 stays when another task's refusal at 40000 with
        // a 30 s wait asks only for 70000.
        if (!site.isEmpty())
            mHeldSites[site] = qMax(mHeldSites.value(site), entry.dueMs);
    }
    return true;
}

void RetrySchedule::started(const SniffTask *task)
{
    const auto it = mTasks.find(task);
    if (it != mTasks.end())
        it->dueMs = 0;
}

void RetrySchedule::forget(const SniffTask *task)
{
    mTasks.remove(task);
}

void RetrySchedule::releaseSite(const QString &url)
{
    if (!mHeldSites.isEmpty())
        mHeldSites.remove(RetryPolicy::siteKey(url));
}

void RetrySchedule::clear()
{
    mTasks.clear();
    mHeldSites.clear();
}

bool RetrySchedule::mayStart(const SniffTask *task, const QString &url, qint64 now) const
{
    if (!mTasks.isEmpty()) {
        const auto it = mTasks.constFind(task);
        if (it != mTasks.cend() && it->dueMs > now)
            return false;
    }
    // The site is worked out only while some site is held back.
    return mHeldSites.isEmpty() || mHeldSites.value(RetryPolicy::siteKey(url)) <= now;
}

bool RetrySchedule::waitOf(const SniffTask *task, qint64 now, RetryPolicy::Reason *reason, qint64 *leftMs) const
{
    const auto it = mTasks.constFind(task);
    if (it == mTasks.cend() || it->dueMs == 0)
        return false;
    *reason = it->reason;
    *leftMs = qMax<qint64>(0, it->dueMs - now);
    return true;
}

QList<const SniffTask *> RetrySchedule::waitingTasks() const
{
    QList<const SniffTask *> tasks;
    for (auto it = mTasks.cbegin(); it != mTasks.cend(); ++it) {
        if (it->dueMs != 0)
            tasks += it.key();
    }
    return tasks;
}

QList<const SniffTask *> RetrySchedule::expire(qint64 now, bool *anyEnded)
{
    QList<const SniffTask *> ended;
    for (auto it = mTasks.begin(); it != mTasks.end(); ++it) {
        // A deadline equal to now has passed, just as in mayStart(), which refuses only later
        // ones.
        if (it->dueMs != 0 && it->dueMs <= now) {
            it->dueMs = 0;
            ended += it.key();
        }
    }
    *anyEnded = !ended.isEmpty();
    for (auto it = mHeldSites.begin(); it != mHeldSites.end();) {
        if (it.value() <= now) {
            // erase() returns the next element, so the loop advances by itself only when nothing
            // was erased.
            it = mHeldSites.erase(it);
            *anyEnded = true;
        } else {
            ++it;
        }
    }
    return ended;
}

bool RetrySchedule::isIdle() const
{
    return mHeldSites.isEmpty() && waitingTasks().isEmpty();
}
