#pragma once

#include <QObject>
#include <QSet>

// The one broadcast that reaches every tool run: killAll() ends them all. The helper also
// finishes the kills of ended runs: a process group is asked to end first and killed after a
// grace time, even when the process object that started it is gone by then. When the
// application quits (or its object is destroyed without a quit) it ends every run and waits for
// the groups, so that no tool and no FFmpeg outlives it.
class MyProcessHelper : public QObject
{
    Q_OBJECT

public:
    static constexpr int kGraceMs = 2000;

    static MyProcessHelper *instance();

    // SIGTERM to the group now, SIGKILL after the grace time.
    void endGroup(qint64 groupId);
    // Kills every run and waits up to the grace time for the groups before killing what is
    // left. Called when the application quits or its object is destroyed.
    void endEveryRun();

signals:
    void killAll();

private:
    MyProcessHelper();
    void finishGroup(qint64 groupId);

    QSet<qint64> mEndingGroups;
};
