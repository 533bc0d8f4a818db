/*
 * Decides what follows a failed download run: a timed retry, a wait for an engine update, or plain
 * failure. retryLater reads the cause from the run's finished line and offers it to the schedule;
 * when no retry is planned, awaitEngine may park the task instead. While the schedule has work,
 * one timer announces the countdowns, and waitsEnded makes the queue schedule again.
 */
#include "engine/manager/taskretries.h"

#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"

#include <QCoreApplication>

#include <utility>

TaskRetries::TaskRetries(const RetryPolicy &policy, QObject *parent)
    : QObject(parent)
    , mSchedule(policy)
{
    // Every time given to the schedule is in milliseconds since this start, so planned waits and
    // later checks share one scale.
    mClock.start();
    mTick.setInterval(1000);
    connect(&mTick, &QTimer::timeout, this, &TaskRetries::onTick);
}

bool TaskRetries::mayStart(const SniffTask *task) const
{
    return mSchedule.mayStart(task, task->mUrl, mClock.elapsed());
}

void TaskRetries::started(SniffTask *task)
{
    // The end of this run is judged by its own "finished" line alone.
    task->mFinishedInfo.clear();
    mSchedule.started(task);
}

FailureCause TaskRetries::causeOf(const SniffTask *task) const
{
    FailureCause::Facts facts;
    if (mJsRuntimeUsable)
        facts.jsRuntimeUsable = mJsRuntimeUsable();
    const QString failure = ToolMessage(task->mFinishedInfo).msgMap().value(QStringLiteral("exception")).toString();
    return FailureCause::classify(failure, facts);
}

bool TaskRetries::retryLater(SniffTask *task)
{
    const FailureCause cause = causeOf(task);
    if (!mSchedule.plan(task, task->mUrl, cause, mClock.elapsed())) {
        // False makes the queue mark the task Failed, even when it was parked here for an update.
        awaitEngine(task, cause);
        return false;
    }
    task->mDownloadingInfo.clear();
    task->setStatus(Waiting);
    emit waitChanged(task);
    // Starting a running timer begins its second anew, so the next tick of other waits may come
    // later.
    mTick.start();
    return true;
}

// Only what an engine update may mend waits for one, and only once: a run that fails the same
// way on the new engine is the site's doing, or the next engine's to mend.
void TaskRetries::awaitEngine(const SniffTask *task, const FailureCause &cause)
{
    if (cause.isPermanent() || cause.isRetriedAfterWait() || mRetriedAfterUpdate.contains(task))
        return;
    // While an update runs, any cause that gets this far is parked; otherwise only EngineOutdated
    // is, and it also asks for the update.
    if (cause.cause() != FailureCause::EngineOutdated && !mEngineUpdating)
        return;
    mAwaitingEngine.insert(task);
    if (!mEngineUpdating)
        emit engineUpdateWanted();
}

void TaskRetries::awaitEngineUpdate(const SniffTask *task)
{
    mRetriedAfterUpdate.remove(task);
    mAwaitingEngine.insert(task);
    emit waitChanged(task);
}

void TaskRetries::engineUpdateStarted()
{
    if (mEngineUpdating)
        return;
    mEngineUpdating = true;
    for (const SniffTask *task : qAsConst(mAwaitingEngine))
        emit waitChanged(task);
}

QList<const SniffTask *> TaskRetries::engineUpdateEnded(bool installed)
{
    if (!mEngineUpdating)
        return {};
    mEngineUpdating = false;
    // Emptied before the signals go out, so listeners that call awaitsEngineUpdate already get
    // false. Without an install the tasks are let go as well, and the caller gets an empty list.
    const QSet<const SniffTask *> waited = std::exchange(mAwaitingEngine, {});
    for (const SniffTask *task : waited)
        emit waitChanged(task);
    return installed ? waited.values() : QList<const SniffTask *>();
}

void TaskRetries::forget(const SniffTask *task)
{
    mSchedule.forget(task);
    mAwaitingEngine.remove(task);
    mRetriedAfterUpdate.remove(task);
}

void TaskRetries::resumedByUser(const SniffTask *task)
{
    mSchedule.forget(task);
    // Forgetting the task is not enough: mayStart also judges by URL, and a held-back site would
    // still block the start.
    mSchedule.releaseSite(task->mUrl);
    mAwaitingEngine.remove(task);
    mRetriedAfterUpdate.remove(task);
}

void TaskRetries::clear()
{
    mSchedule.clear();
    mAwaitingEngine.clear();
    mRetriedAfterUpdate.clear();
}

QString TaskRetries::waitText(const SniffTask *task) const
{
    RetryPolicy::Reason reason = RetryPolicy::NoRetry;
    qint64 leftMs = 0;
    if (!mSchedule.waitOf(task, mClock.elapsed(), &reason, &leftMs))
        return QString();
    return QCoreApplication::translate("QObject", "Waiting to retry (%1) - %2")
        .arg(RetryPolicy::reasonText(reason), RetryPolicy::countdownText(leftMs));
}

void TaskRetries::onTick()
{
    bool anyEnded = false;
    const QList<const SniffTask *> ended = mSchedule.expire(mClock.elapsed(), &anyEnded);
    for (const SniffTask *task : mSchedule.waitingTasks())
        emit waitChanged(task);
    for (const SniffTask *task : ended)
        emit waitChanged(task);
    if (mSchedule.isIdle())
        mTick.stop();
    if (anyEnded)
        emit waitsEnded();
}
