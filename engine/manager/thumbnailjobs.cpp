/*
 * Runs thumbnail jobs for unfinished tasks that no download is working on. schedule() walks the
 * queue's list and starts jobs up to the limit, and the end of each job calls it again, so the
 * list is worked off step by step. Job ends arrive through the event loop, never inside start().
 */
#include "engine/manager/thumbnailjobs.h"

#include "engine/manager/taskqueue.h"
#include "engine/operators/thumboperator.h"
#include "engine/tasks/snifftask.h"
#include "sdk/process/myprocesshelper.h"

#include <QDebug>

ThumbnailJobs::ThumbnailJobs(const TaskQueue *queue, QObject *parent)
    : QObject(parent)
    , mQueue(queue)
{
    connect(MyProcessHelper::instance(), &MyProcessHelper::endingEveryRun, this, [this] { mQuitting = true; });
}

void ThumbnailJobs::schedule()
{
    if (mQuitting)
        return;
    const QList<SniffTask *> tasks = mQueue->unfinished().tasks();
    for (SniffTask *task : tasks) {
        if (mJobs.size() >= mLimit)
            break;
        if ((task->mStatus == Waiting || task->mStatus == Paused) && !task->mHasOperator
            && !task->hasThumbnail())
            start(task);
    }
}

void ThumbnailJobs::start(SniffTask *task)
{
    // Rows call this directly, so it repeats the state checks, but the limit is applied only in
    // schedule(). hasRunFor also covers a killed run that has not ended yet.
    if (!task || task->mThumbOperator || task->mStatus == Finished || task->mStatus == Downloading
        || task->mStatus == Converting || mQueue->hasRunFor(task))
        return;
    qDebug() << "[THUMB] start thumb operator";
    auto *op = new ThumbOperator(task, this);
    mJobs.append(op);
    connect(op, &ThumbOperator::operatorFinished, this, &ThumbnailJobs::onJobFinished,
            Qt::QueuedConnection);
    op->start();
}

void ThumbnailJobs::forget(SniffTask *task)
{
    // A row may have started a second job for the task: every job forgets it.
    for (ThumbOperator *op : qAsConst(mJobs)) {
        if (op->task() == task)
            op->forgetTask();
    }
    task->mThumbOperator = nullptr;
}

void ThumbnailJobs::onJobFinished(ThumbOperator *op)
{
    qDebug() << "[THUMB] onThumbOperatorFinished...";
    // Taken out before schedule(): with a limit of 1, a job still listed would end that walk at
    // once.
    mJobs.removeAll(op);
    op->deleteLater();
    schedule();
    qDebug() << "thumb task left: " << mJobs.size();
}
