#pragma once

#include <QObject>
#include <QSet>

class SpawnedProcess;

// The one broadcast that reaches every run: killAll() ends them all. The helper also finishes
// what the process objects cannot: a process group asked to end is killed after the grace time
// even when the object that started it is gone, and a process whose object was deleted while
// it ran is collected once it has ended. When the application quits it ends every run and waits
// for them in the event loop, bounded, so that the window never freezes and no tool or FFmpeg
// outlives the application; when the application object goes without a quit, the runs are
// killed then.
class MyProcessHelper : public QObject
{
    Q_OBJECT

public:
    static MyProcessHelper *instance();

    // SIGTERM to the group now, SIGKILL after the grace time.
    void endGroup(qint64 groupId);
    // Ends every run; returns once they are gone or the grace time has passed, running the
    // event loop meanwhile. Called when the application quits.
    void endEveryRun();
    // Kills every run and group at once and waits, bounded, for the kernel to finish them.
    // For the end of the process, when no event loop runs any more.
    void killEveryRunNow();

    // Book-keeping of MyProcess: a group of 0 is a run that shares our group.
    void runStarted(qint64 groupId);
    void runFinished(qint64 groupId, bool killed);
    // The process of a deleted MyProcess, killed already; released once it has ended.
    void adopt(SpawnedProcess *process, qint64 groupId, bool counted);

    bool anyRunAlive() const;

signals:
    void killAll();
    // The application is quitting: runs that end from now on were ended by the quit, and no
    // new run should start.
    void endingEveryRun();

private:
    MyProcessHelper();
    void finishGroup(qint64 groupId);

    int mRunning = 0;
    QSet<qint64> mLiveGroups;   // groups of running runs
    QSet<qint64> mEndingGroups; // groups asked to end that may still hold processes
};
