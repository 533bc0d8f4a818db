#pragma once

#include <QList>
#include <QObject>

class SniffTask;
class TaskQueue;
class ThumbOperator;

// Early titles and covers for the waiting and paused tasks of the download queue, one job at a
// time and in list order. A task that a run works on gets none: the run reports its title and
// cover itself, and a second job would only race it.
class ThumbnailJobs : public QObject
{
    Q_OBJECT

public:
    ThumbnailJobs(const TaskQueue *queue, QObject *parent);

    int running() const { return mJobs.size(); }

    // Starts jobs for the first tasks that need one, while there is room.
    void schedule();
    // Also asked by a row for its own task.
    void start(SniffTask *task);
    // The task is going: every job that refers to it ends without touching it.
    void forget(SniffTask *task);
    void onJobFinished(ThumbOperator *op);

private:
    const TaskQueue *mQueue;
    const int mLimit = 1;
    QList<ThumbOperator *> mJobs;
    // The application quits: nothing new starts.
    bool mQuitting = false;
};
