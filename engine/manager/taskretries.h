#pragma once

#include "engine/manager/retryschedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class SniffTask;

// The retry rule of the download queue: a run that stalled, lost its connection or was
// refused puts its task back to wait, and the task starts again once its wait is over (and,
// after a refusal, once its site is no longer held back). Conversions have no such rule.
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

signals:
    // When a task's wait begins or ends, and once a second while it lasts.
    void waitChanged(const SniffTask *task);
    // A wait or a hold-back ended: the queue may start more.
    void waitsEnded();

private:
    void onTick();

    RetrySchedule mSchedule;
    QElapsedTimer mClock;
    // One timer for every waiting task, running only while one waits or a site is held back.
    QTimer mTick;
};
