#pragma once

#include "engine/manager/retryschedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

class SniffTask;

// The retry rule of the download queue: a run that stalled, lost its connection or was
// refused puts its task back to wait, and the task starts again once its wait is over (and,
// after a refusal, once its site is no longer held back). A run that failed because the engine
// is behind the site, or failed while the engine was being updated, waits for the update and
// is tried again once when a new engine was installed. Causes the user has to act on are never
// tried again by themselves. Conversions have no such rule.
class TaskRetries : public QObject
{
    Q_OBJECT

public:
    explicit TaskRetries(const RetryPolicy &policy, QObject *parent = nullptr);

    // The queue may start the task now.
    bool mayStart(const SniffTask *task) const;
    void started(SniffTask *task);
    // After a failed run: true when the task waits for another try (it is then Waiting again).
    bool retryLater(SniffTask *task);
    // Paused, removed or finished: a planned retry is cancelled.
    void forget(const SniffTask *task);
    // Resumed by the user: now, whatever wait or hold-back was planned for it.
    void resumedByUser(const SniffTask *task);
    void clear();

    // "Waiting to retry (reason) - m:ss" while the task waits to be tried again; else empty.
    QString waitText(const SniffTask *task) const;

    // Whether yt-dlp has a JavaScript runtime it accepts; asked at each classification.
    void setJsRuntimeCheck(std::function<bool()> usable) { mJsRuntimeUsable = std::move(usable); }
    // Why the task's last run failed, by its "finished" line.
    FailureCause causeOf(const SniffTask *task) const;

    // A failed task that is tried again once the engine update under way, or the next one,
    // installs a new engine.
    bool awaitsEngineUpdate(const SniffTask *task) const { return mAwaitingEngine.contains(task); }
    bool isEngineUpdating() const { return mEngineUpdating; }
    void engineUpdateStarted();
    // Returns the tasks to try again now: none when no new engine was installed.
    QList<const SniffTask *> engineUpdateEnded(bool installed);
    // The task was started again after an update: it is not tried again after another.
    void retriedAfterUpdate(const SniffTask *task) { mRetriedAfterUpdate.insert(task); }
    // The user asked for an engine update for this failed task: it is tried again after it.
    void awaitEngineUpdate(const SniffTask *task);

signals:
    // When a task's wait begins or ends, and once a second while it lasts.
    void waitChanged(const SniffTask *task);
    // A wait or a hold-back ended: the queue may start more.
    void waitsEnded();
    // A run failed because the engine is behind the site and no update is under way.
    void engineUpdateWanted();

private:
    void onTick();
    void awaitEngine(const SniffTask *task, const FailureCause &cause);

    RetrySchedule mSchedule;
    std::function<bool()> mJsRuntimeUsable;
    QSet<const SniffTask *> mAwaitingEngine;
    QSet<const SniffTask *> mRetriedAfterUpdate;
    bool mEngineUpdating = false;
    QElapsedTimer mClock;
    // One timer for every waiting task, running only while one waits or a site is held back.
    QTimer mTick;
};
