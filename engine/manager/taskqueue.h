#pragma once

#include "engine/manager/tasklist.h"

#include <QList>
#include <QObject>

class SniffOperator;
class SniffTask;
class TaskRetries;

// One queue of jobs: the unfinished list in the order the tasks were added, the finished list
// newest first, and the runs working on the unfinished tasks. Starts waiting tasks in list
// order up to its limit, stops, resumes and removes them, and when a run ends moves its task
// to the finished list or marks it failed. The manager keeps two of them, the downloads and
// the conversions; what differs between them is passed in as Rules and an optional retry rule,
// and what follows a move is left to whoever listens to the signals.
class TaskQueue : public QObject
{
    Q_OBJECT

public:
    struct Rules
    {
        int maxLimit = 1;                            // the limit is kept within 1..maxLimit
        void (SniffOperator::*start)() = nullptr;    // startDownload or startConvert
        bool (SniffOperator::*finish)() = nullptr;   // moves the result out after success
        bool countsUrls = false;                     // the lists answer duplicate tests
    };

    // How a run ended, for those who count the outcomes.
    enum class RunEnd {
        Succeeded,  // the task moved to the finished list
        Superseded, // the task was resumed meanwhile, and its new run reports for itself
        Removed,    // the task was removed while it ran, and is now deleted
        Stopped,    // paused by the user
        Retrying,   // the retry rule gave it another try later
        Failed,
    };

    // retries may be null: failed runs are then never tried again.
    TaskQueue(const Rules &rules, TaskRetries *retries, QObject *parent);

    const TaskList &unfinished() const { return mUnfinished; }
    const TaskList &finished() const { return mFinished; }
    void load(const QList<SniffTask *> &unfinished, const QList<SniffTask *> &finished);
    // Added last; the task's status is left as it is.
    void append(SniffTask *task);

    int limit() const { return mLimit; }
    void setLimit(int count);
    int running() const { return mOperators.size(); }
    // Some unfinished task is downloading or converting.
    bool hasActiveTask() const;
    // A run, current or killed but not yet ended, still refers to the task.
    bool hasRunFor(const SniffTask *task) const;

    // Starts waiting tasks from the front while there is room; earlier tasks always win.
    void schedule();
    // Starts this waiting task when there is room, wherever it stands in the list.
    void startIfRoom(SniffTask *task);
    // Paused; a run working on it is killed, and with removeOnStop the task is deleted once
    // that run has ended.
    void stop(SniffTask *task, bool removeOnStop);
    void stopAll();
    void resume(SniffTask *task);
    // Failed and paused tasks are queued again; a task whose run is alive is left alone.
    void resumeAll();
    void remove(SniffTask *task);
    void removeFinished(SniffTask *task, bool deleteFile);

    void onOperatorFinished(SniffOperator *op);

signals:
    // The task leaves the unfinished list, removed or finished (then still in it).
    void taskLeaving(SniffTask *task);
    // The task is now first in the finished list.
    void taskMovedToFinished(SniffTask *task);
    // The task is going for good: jobs that refer to it must forget it.
    void taskForgotten(SniffTask *task);
    void runEnded(SniffTask *task, TaskQueue::RunEnd end);
    // A run started or the end of one was handled: the keep-awake state may change.
    void runsChanged();
    // After each scheduling pass.
    void scheduled();

private:
    void start(SniffTask *task);
    void release(SniffOperator *op);
    RunEnd handleEnd(SniffOperator *op, SniffTask *task);
    void failEndedRun(SniffTask *task);
    void moveToFinished(SniffTask *task);
    void drop(SniffTask *task);
    SniffOperator *operatorOf(const QList<SniffOperator *> &list, const SniffTask *task) const;

    const Rules mRules;
    TaskRetries *mRetries;
    int mLimit = 1;
    TaskList mUnfinished;
    TaskList mFinished;
    QList<SniffOperator *> mOperators;
    // Killed runs that have not reported their end yet: their tasks must stay alive until then.
    QList<SniffOperator *> mReleasedOperators;
    // The application quits: runs ended by the quit change no task, and nothing new starts.
    bool mQuitting = false;
};
