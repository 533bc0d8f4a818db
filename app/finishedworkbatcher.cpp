/*
 * Each add() puts an end into the pending batch and restarts a single-shot timer; when the timer
 * fires, flush() sends the batch out and leaves an empty one behind. The clock for the longest
 * wait starts with the first item of a batch.
 */
#include "app/finishedworkbatcher.h"

#include <QTimer>

FinishedWorkBatcher::FinishedWorkBatcher(FinishedWork::Kind kind, QObject *parent, int quietMs,
                                         int longestWaitMs)
    : QObject(parent)
    , mWork(kind)
    , mQuiet(new QTimer(this))
    , mQuietMs(quietMs)
    , mLongestWaitMs(longestWaitMs)
{
    mQuiet->setSingleShot(true);
    connect(mQuiet, &QTimer::timeout, this, &FinishedWorkBatcher::flush);
}

void FinishedWorkBatcher::add(const QString &name, bool succeeded, const QString &filePath)
{
    if (mWork.isEmpty())
        mSinceFirst.start();
    mWork.add(name, succeeded, filePath);
    // Each end waits for the next one, but the first never waits longer than the longest wait.
    const qint64 left = mLongestWaitMs - mSinceFirst.elapsed();
    // With the default times, an end 58 s after the first leaves 2000 ms, so the timer runs 2 s
    // instead of 4; past 60 s it runs 0 ms.
    mQuiet->start(int(qBound<qint64>(0, left, mQuietMs)));
}

void FinishedWorkBatcher::discard()
{
    mQuiet->stop();
    mWork.clear();
}

void FinishedWorkBatcher::flush()
{
    if (mWork.isEmpty())
        return;
    const FinishedWork work = mWork;
    // Emptied before the signal, so a slot that calls add() directly starts a new batch instead of
    // losing its item.
    mWork.clear();
    emit batchEnded(work);
}
