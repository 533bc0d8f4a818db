#include "engine/manager/tasklist.h"

#include "engine/tasks/snifftask.h"

TaskList::TaskList(bool countsUrls)
    : mCountsUrls(countsUrls)
{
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
}

void TaskList::append(SniffTask *task)
{
    mTasks.append(task);
    ++mMembers[task];
    if (mCountsUrls)
        mUrls.add(task->mUrl);
}

void TaskList::prepend(SniffTask *task)
{
    mTasks.prepend(task);
    ++mMembers[task];
    if (mCountsUrls)
        mUrls.add(task->mUrl);
}

int TaskList::removeAll(SniffTask *task)
{
    if (!mMembers.remove(task))
        return 0;
    const int removed = mTasks.removeAll(task);
    if (mCountsUrls)
        mUrls.remove(task->mUrl, removed);
    return removed;
}
