#include "engine/manager/taskretries.h"

#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"

#include <QCoreApplication>

TaskRetries::TaskRetries(const RetryPolicy &policy, QObject *parent)
    : QObject(parent)
    , mSchedule(policy)
{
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

bool TaskRetries::retryLater(SniffTask *task)
{
    const QString failure = ToolMessage(task->mFinishedInfo).msgMap().value(QStringLiteral("exception")).toString();
    if (!mSchedule.plan(task, task->mUrl, failure, mClock.elapsed()))
        return false;
    task->mDownloadingInfo.clear();
    task->setStatus(Waiting);
    emit waitChanged(task);
    mTick.start();
    return true;
}

void TaskRetries::forget(const SniffTask *task)
{
    mSchedule.forget(task);
}

void TaskRetries::resumedByUser(const SniffTask *task)
{
    mSchedule.forget(task);
    mSchedule.releaseSite(task->mUrl);
}

void TaskRetries::clear()
{
    mSchedule.clear();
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
