/*
 * Signals a process group or a single process through kill, and asks ProcStat whether a group
 * still runs. The result of a signal is dropped, so one sent to a group that has gone has no
 * effect.
 */
#include "sdk/process/processgroup.h"

#include "sdk/process/procstat.h"

#include <csignal>
#include <unistd.h>

namespace {

void signalGroup(qint64 groupId, int signal)
{
    // A negative pid addresses a group: 1234 is signalled as -1234.
    if (groupId > 1)
        ::kill(-pid_t(groupId), signal);
}

void signalProcess(qint64 pid, int signal)
{
    if (pid > 1)
        ::kill(pid_t(pid), signal);
}

} // namespace

void terminateProcessGroup(qint64 groupId)
{
    signalGroup(groupId, SIGTERM);
}

void killProcessGroup(qint64 groupId)
{
    signalGroup(groupId, SIGKILL);
}

void interruptProcess(qint64 pid)
{
    signalProcess(pid, SIGINT);
}

void terminateProcess(qint64 pid)
{
    signalProcess(pid, SIGTERM);
}

void killProcess(qint64 pid)
{
    signalProcess(pid, SIGKILL);
}

bool processGroupAlive(qint64 groupId)
{
    // The cheap test first; only a group that answers is looked at for ended members.
    if (groupId <= 1 || ::kill(-pid_t(groupId), 0) != 0)
        return false;
    // Ended but uncollected members still answer signal 0.
    return !ProcStat::runningMembersOf(groupId).isEmpty();
}
