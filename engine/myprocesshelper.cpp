#include "engine/myprocesshelper.h"

#include "engine/processgroup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

MyProcessHelper *MyProcessHelper::instance()
{
    static MyProcessHelper *helper = new MyProcessHelper; // lives until the process ends
    return helper;
}

namespace {

// Runs when the application object is destroyed, also where no event loop ever ended.
void endEveryRunAtExit()
{
    MyProcessHelper::instance()->endEveryRun();
}

} // namespace

MyProcessHelper::MyProcessHelper()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &MyProcessHelper::endEveryRun);
    qAddPostRoutine(endEveryRunAtExit);
}

void MyProcessHelper::endGroup(qint64 groupId)
{
    if (groupId <= 1)
        return;
    terminateProcessGroup(groupId);
    mEndingGroups.insert(groupId);
    QTimer::singleShot(kGraceMs, this, [this, groupId] { finishGroup(groupId); });
}

void MyProcessHelper::finishGroup(qint64 groupId)
{
    if (mEndingGroups.remove(groupId))
        killProcessGroup(groupId);
}

// The event loop has ended: the grace timers will never fire, so wait for the groups here.
void MyProcessHelper::endEveryRun()
{
    emit killAll();
    const QDeadlineTimer deadline(kGraceMs);
    auto anyAlive = [this] {
        for (qint64 group : qAsConst(mEndingGroups)) {
            if (processGroupAlive(group))
                return true;
        }
        return false;
    };
    while (anyAlive() && !deadline.hasExpired())
        QThread::msleep(20);
    for (qint64 group : qAsConst(mEndingGroups))
        killProcessGroup(group);
    // A killed process is gone only once the kernel has finished it; leaving before that
    // would let a tool outlive the application for a moment.
    const QDeadlineTimer killDeadline(kGraceMs);
    while (anyAlive() && !killDeadline.hasExpired())
        QThread::msleep(5);
    mEndingGroups.clear();
}
