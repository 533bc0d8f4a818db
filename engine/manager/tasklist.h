#pragma once

#include "engine/manager/urlcount.h"

#include <QList>

class SniffTask;

// One of the manager's lists, in its order, with the count of its URLs when it keeps one: the
// download lists answer the duplicate tests by lookup, and every change of such a list passes
// here so that the count never drifts from it.
class TaskList
{
public:
    explicit TaskList(bool countsUrls);

    const QList<SniffTask *> &tasks() const { return mTasks; }
    bool contains(SniffTask *task) const { return mTasks.contains(task); }
    bool hasUrl(const QString &url) const { return mUrls.contains(url); }

    void reset(const QList<SniffTask *> &tasks);
    void append(SniffTask *task);
    void prepend(SniffTask *task);
    // Every occurrence; returns how many there were.
    int removeAll(SniffTask *task);

private:
    QList<SniffTask *> mTasks;
    UrlCount mUrls;
    bool mCountsUrls;
};
