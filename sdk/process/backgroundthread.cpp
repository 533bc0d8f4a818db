#include "sdk/process/backgroundthread.h"

#include "sdk/process/myprocess.h"

#include <sys/resource.h>

void lowerThisThreadsPriority()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    // On Linux the nice value belongs to the thread: 0 names the calling one.
    ::setpriority(PRIO_PROCESS, 0, ::getpriority(PRIO_PROCESS, 0) + MyProcess::kBackgroundNiceness);
}
