#include "enginemgr/ytdlpupdateevents.h"

YtDlpUpdateEvents *YtDlpUpdateEvents::instance()
{
    static YtDlpUpdateEvents events;
    return &events;
}

void YtDlpUpdateEvents::reportStarted()
{
    // One update runs at a time in the process (the updater sees to it).
    mUpdating = true;
    emit started();
}

void YtDlpUpdateEvents::reportEnded(bool installed)
{
    if (!mUpdating)
        return;
    mUpdating = false;
    emit ended(installed);
}
