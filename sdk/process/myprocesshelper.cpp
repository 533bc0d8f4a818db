#include "sdk/process/myprocesshelper.h"

#include "sdk/process/myprocess.h"
#include "sdk/process/processgroup.h"
#include "sdk/process/spawnedprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kPollMs = 20;

// Runs when the application object is destroyed, also where no event loop ever ended.
void killEveryRunAtExit()
{
    MyProcessHelper::instance()->killEveryRunNow();
}

} // namespace

MyProcessHelper *MyProcessHelper::instance()
{
    static MyProcessHelper *helper = new MyProcessHelper; // lives until the process ends
    return helper;
}

MyProcessHelper::MyProcessHelper()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &MyProcessHelper::endEveryRun);
    qAddPostRoutine(killEveryRunAtExit);
}

void MyProcessHelper::endGroup(qint64 groupId)
{
    if (groupId <= 1)
        return;
    terminateProcessGroup(groupId);
    mEndingGroups.insert(groupId);
    QTimer::singleShot(MyProcess::kGraceMs, this, [this, groupId] { finishGroup(groupId); });
}

void MyProcessHelper::finishGroup(qint64 groupId)
{
    if (!mEndingGroups.contains(groupId))
        return;
    killProcessGroup(groupId);
    if (!processGroupAlive(groupId))
        mEndingGroups.remove(groupId);
}

void MyProcessHelper::runStarted(qint64 groupId)
{
    ++mRunning;
    if (groupId > 1)
        mLiveGroups.insert(groupId);
}

void MyProcessHelper::runFinished(qint64 groupId, bool killed)
{
    mRunning = qMax(0, mRunning - 1);
    mLiveGroups.remove(groupId);
    // A run being ended: what its program left behind goes with it, without waiting longer.
    if (killed && mEndingGroups.contains(groupId))
        killProcessGroup(groupId);
}

void MyProcessHelper::adopt(SpawnedProcess *process, qint64 groupId, bool counted)
{
    if (counted)
        mRunning = qMax(0, mRunning - 1);
    mLiveGroups.remove(groupId);
    if (groupId > 1)
        mEndingGroups.insert(groupId);
    ++mRunning; // until the kernel reports its end
    process->setParent(this);
    auto release = [this, process] {
        mRunning = qMax(0, mRunning - 1);
        process->deleteLater();
    };
    // Also a start that failed but was not reported yet: its one report comes all the same.
    connect(process, &SpawnedProcess::ended, this, release);
}

bool MyProcessHelper::anyRunAlive() const
{
    if (mRunning > 0)
        return true;
    for (qint64 group : mEndingGroups) {
        if (processGroupAlive(group))
            return true;
    }
    return false;
}

void MyProcessHelper::endEveryRun()
{
    emit endingEveryRun();
    emit killAll();
    if (anyRunAlive()) {
        // The event loop goes on meanwhile: the runs report their ends, the window repaints.
        QEventLoop loop;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
            if (!anyRunAlive())
                loop.quit();
        });
        poll.start(kPollMs);
        QTimer::singleShot(MyProcess::kGraceMs + 500, &loop, &QEventLoop::quit);
        loop.exec();
    }
    killEveryRunNow();
}

void MyProcessHelper::killEveryRunNow()
{
    emit killAll();
    const QSet<qint64> groups = mLiveGroups + mEndingGroups;
    for (qint64 group : groups)
        killProcessGroup(group);
    // A killed process is gone only once the kernel has finished it; leaving before that
    // would let a tool outlive the application for a moment.
    const QDeadlineTimer deadline(MyProcess::kGraceMs);
    auto anyAlive = [&groups] {
        return std::any_of(groups.cbegin(), groups.cend(), [](qint64 g) { return processGroupAlive(g); });
    };
    while (anyAlive() && !deadline.hasExpired())
        QThread::msleep(5);
    mEndingGroups.clear();
}
