#include "engine/manager/taskqueue.h"

#include "engine/manager/taskfiles.h"
#include "engine/manager/taskretries.h"
#include "engine/operators/sniffoperator.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "sdk/process/myprocesshelper.h"

#include <QDebug>

namespace {

bool isRunningStatus(int status)
{
    return status == Downloading || status == Converting;
}

} // namespace

TaskQueue::TaskQueue(const Rules &rules, TaskRetries *retries, QObject *parent)
    : QObject(parent)
    , mRules(rules)
    , mRetries(retries)
    , mUnfinished(rules.countsUrls, rules.countsUrls)
    , mFinished(rules.countsUrls)
{
    connect(MyProcessHelper::instance(), &MyProcessHelper::endingEveryRun, this, [this] { mQuitting = true; });
    if (mRetries)
        connect(mRetries, &TaskRetries::waitsEnded, this, &TaskQueue::schedule);
}

void TaskQueue::load(const QList<SniffTask *> &unfinished, const QList<SniffTask *> &finished)
{
    mUnfinished.reset(unfinished);
    mFinished.reset(finished);
}

void TaskQueue::append(SniffTask *task)
{
    mUnfinished.append(task);
}

void TaskQueue::setLimit(int count)
{
    mLimit = qBound(1, count, mRules.maxLimit);
}

bool TaskQueue::hasActiveTask() const
{
    const QList<SniffTask *> &tasks = mUnfinished.tasks();
    return std::any_of(tasks.cbegin(), tasks.cend(),
                       [](const SniffTask *task) { return isRunningStatus(task->mStatus); });
}

bool TaskQueue::hasRunFor(const SniffTask *task) const
{
    return operatorOf(mOperators, task) || operatorOf(mReleasedOperators, task);
}

// ---- Starting --------------------------------------------------------------------------------

void TaskQueue::schedule()
{
    if (mQuitting)
        return;
    // The walk starts at the front every time; a task removed by a start is not started.
    const QList<SniffTask *> tasks = mUnfinished.tasks();
    for (SniffTask *task : tasks) {
        if (mOperators.size() >= mLimit)
            break;
        if (task->mStatus == Waiting && mUnfinished.contains(task) && (!mRetries || mRetries->mayStart(task)))
            start(task);
    }
    emit scheduled();
}

void TaskQueue::startIfRoom(SniffTask *task)
{
    if (mOperators.size() < mLimit && task->mStatus == Waiting)
        start(task);
}

void TaskQueue::start(SniffTask *task)
{
    if (mRetries)
        mRetries->started(task);
    auto *op = new SniffOperator(task, this);
    // Queued: the end of a run is always handled from the event loop, never inside a call
    // that is itself walking the lists.
    connect(op, &SniffOperator::operatorFinished, this, &TaskQueue::onOperatorFinished,
            Qt::QueuedConnection);
    mOperators.append(op);
    (op->*mRules.start)();
    emit runsChanged();
}

// ---- Stopping and resuming -------------------------------------------------------------------

void TaskQueue::stop(SniffTask *task, bool removeOnStop)
{
    if (!task)
        return;
    task->mHasOperator = false;
    if (mRetries)
        mRetries->forget(task); // a pause cancels a planned retry
    SniffOperator *op = operatorOf(mOperators, task);
    task->setStatus(Paused);
    if (op) {
        // Ending the tool's process group ends the FFmpeg it reported too; a reported process
        // outside that group is never signalled.
        qDebug() << "KILL" << "process group" << op->processGroup() << "reported pid"
                 << msgPid(task->mConvertingInfo);
        task->mRemoveOnStop = removeOnStop;
        release(op);
    }
}

void TaskQueue::stopAll()
{
    if (mRetries)
        mRetries->clear();
    for (SniffTask *task : mUnfinished.tasks()) {
        if (task->mStatus != Failed)
            task->setStatus(Paused);
    }
    while (!mOperators.isEmpty())
        stop(mOperators.first()->task(), false);
}

void TaskQueue::resume(SniffTask *task)
{
    // A task whose run is alive is never started a second time in the same folder.
    if (!task || isRunningStatus(task->mStatus) || operatorOf(mOperators, task))
        return;
    if (mRetries)
        mRetries->resumedByUser(task);
    task->setStatus(Waiting);
    schedule();
}

void TaskQueue::resumeAll()
{
    if (mRetries)
        mRetries->clear();
    for (SniffTask *task : mUnfinished.tasks()) {
        const int status = task->mStatus;
        if (!isRunningStatus(status) && status != Finished && !operatorOf(mOperators, task))
            task->setStatus(Waiting);
    }
    schedule();
}

// ---- Removing --------------------------------------------------------------------------------

void TaskQueue::remove(SniffTask *task)
{
    if (!task)
        return;
    if (isRunningStatus(task->mStatus) || operatorOf(mOperators, task)) {
        qDebug() << "remove running task...";
        stop(task, true);
    }
    if (mRetries)
        mRetries->forget(task);
    emit taskForgotten(task);
    removeTaskFiles(task);
    mUnfinished.removeAll(task);
    emit taskLeaving(task);
    drop(task);
}

void TaskQueue::removeFinished(SniffTask *task, bool deleteFile)
{
    if (!task)
        return;
    task->mDeleteFile = deleteFile;
    // A job started for a task that then finished quickly may still run.
    emit taskForgotten(task);
    removeTaskFiles(task);
    mFinished.removeAll(task);
    drop(task);
}

void TaskQueue::drop(SniffTask *task)
{
    if (hasRunFor(task)) {
        // A killed run still refers to it: freed when that run's end has been handled.
        task->mRemoveOnStop = true;
        return;
    }
    task->setParent(nullptr);
    task->deleteLater();
}

// ---- The end of a run ------------------------------------------------------------------------

void TaskQueue::release(SniffOperator *op)
{
    mOperators.removeAll(op);
    if (op->isIdle()) {
        mReleasedOperators.removeAll(op);
        op->setParent(nullptr);
        op->deleteLater();
        return;
    }
    // Deleted when its end comes back; until then its task stays alive.
    op->kill();
    if (!mReleasedOperators.contains(op))
        mReleasedOperators.append(op);
}

void TaskQueue::onOperatorFinished(SniffOperator *op)
{
    release(op);
    SniffTask *task = op->task();
    if (mQuitting) { // the lists were saved with the task as it was
        emit runsChanged();
        return;
    }
    const RunEnd end = handleEnd(op, task);
    emit runEnded(task, end);
    emit runsChanged();
    schedule();
}

TaskQueue::RunEnd TaskQueue::handleEnd(SniffOperator *op, SniffTask *task)
{
    if (task->mRemoveOnStop) {
        if (mRetries)
            mRetries->forget(task);
        op->removeTempDir();
        task->setParent(nullptr);
        task->deleteLater();
        return RunEnd::Removed;
    }
    if (operatorOf(mOperators, task))
        return RunEnd::Superseded; // a paused run ended after the task was resumed
    if (task->mStatus == Finished && (op->*mRules.finish)()) {
        emit taskLeaving(task);
        moveToFinished(task);
        emit taskMovedToFinished(task);
        return RunEnd::Succeeded;
    }
    if (task->mStatus == Paused)
        return RunEnd::Stopped;
    if (mRetries && mRetries->retryLater(task))
        return RunEnd::Retrying;
    failEndedRun(task);
    return RunEnd::Failed;
}

void TaskQueue::failEndedRun(SniffTask *task)
{
    if (task->mStatus == Downloading) {
        task->mDownloadingInfo.clear();
        task->setStatus(Downloading); // the row drops its progress
    }
    task->setStatus(Failed);
}

void TaskQueue::moveToFinished(SniffTask *task)
{
    if (task->mStatus != Finished)
        return;
    if (mRetries)
        mRetries->forget(task);
    mUnfinished.removeAll(task);
    mFinished.prepend(task);
}

SniffOperator *TaskQueue::operatorOf(const QList<SniffOperator *> &list, const SniffTask *task) const
{
    for (SniffOperator *op : list) {
        if (op->hasTask(task))
            return op;
    }
    return nullptr;
}
