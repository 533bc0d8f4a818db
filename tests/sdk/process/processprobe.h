#pragma once

#include "sdk/process/procstat.h"

// Looks at processes through /proc, for tests that must prove nothing is left running.
namespace ProcessProbe {

// Neither gone nor ended and only waiting to be collected by its parent.
inline bool isRunning(qint64 pid)
{
    ProcStat stat;
    return ProcStat::read(pid, &stat) && stat.isRunning();
}

inline qint64 groupOf(qint64 pid)
{
    ProcStat stat;
    return ProcStat::read(pid, &stat) ? stat.group : -1;
}

inline QList<qint64> runningChildrenOf(qint64 parent)
{
    return ProcStat::runningChildrenOf(parent);
}

} // namespace ProcessProbe
