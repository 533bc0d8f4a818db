/*
 * Keeps a task list and three derived counts in step: entries per task, per URL and per playlist
 * name. Each change edits the list and the counts in one call, so lookups need no walk. Counts are
 * keyed by mUrl as read at that moment, so it must not change while the task is listed.
 */
#include "engine/manager/tasklist.h"

#include "engine/manager/resultplacement.h"
#include "engine/tasks/snifftask.h"

TaskList::TaskList(bool countsUrls, bool countsPlaylists)
    : mCountsUrls(countsUrls)
    , mCountsPlaylists(countsPlaylists)
{
}

void TaskList::countPlaylist(const SniffTask *task, int times)
{
    // Most URLs name no playlist: they are not decoded at all.
    if (!mCountsPlaylists || !task->mUrl.contains(QLatin1String("ovdl_pname")))
        return;
    const QString name = playlistNameOfUrl(task->mUrl);
    if (name.isEmpty())
        return;
    if (times > 0)
        mPlaylists.add(name, times);
    else
        mPlaylists.remove(name, -times);
}

void TaskList::reset(const QList<SniffTask *> &tasks)
{
    mTasks = tasks;
    mMembers.clear();
    mMembers.reserve(tasks.size());
    for (const SniffTask *task : tasks)
        ++mMembers[task];
    if (mCountsUrls)
        mUrls.reset(mTasks);
    mPlaylists = UrlCount();
    for (const SniffTask *task : tasks)
        countPlaylist(task, 1);
}

void TaskList::append(SniffTask *task)
{
    mTasks.append(task);
    ++mMembers[task];
    if (mCountsUrls)
        mUrls.add(task->mUrl);
    countPlaylist(task, 1);
}

void TaskList::prepend(SniffTask *task)
{
    mTasks.prepend(task);
    ++mMembers[task];
    if (mCountsUrls)
        mUrls.add(task->mUrl);
    countPlaylist(task, 1);
}

int TaskList::removeAll(SniffTask *task)
{
    // Removing the key drops the whole count, and an unlisted task returns here without a walk.
    if (!mMembers.remove(task))
        return 0;
    const int removed = mTasks.removeAll(task);
    // A task listed twice gives removed = 2, which takes 2 off its URL.
    if (mCountsUrls)
        mUrls.remove(task->mUrl, removed);
    countPlaylist(task, -removed);
    return removed;
}
