/*
 * Counts the tasks per URL, so that a duplicate test is one key lookup.
 */
#include "engine/manager/urlcount.h"

#include "engine/tasks/snifftask.h"

void UrlCount::reset(const QList<SniffTask *> &tasks)
{
    mCounts.clear();
    mCounts.reserve(tasks.size());
    for (const SniffTask *task : tasks)
        ++mCounts[task->mUrl];
}

void UrlCount::add(const QString &url, int times)
{
    if (times > 0)
        mCounts[url] += times;
}

void UrlCount::remove(const QString &url, int times)
{
    auto it = mCounts.find(url);
    if (times <= 0 || it == mCounts.end())
        return;
    it.value() -= times;
    // contains() looks only for the key, so an entry left at 0 would still pass as present.
    if (it.value() <= 0)
        mCounts.erase(it);
}
