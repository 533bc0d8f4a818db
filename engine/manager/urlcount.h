#pragma once

#include <QHash>
#include <QList>
#include <QString>

class SniffTask;

// How many tasks of a list have each URL, kept beside the list: the manager's duplicate tests
// are lookups, not walks over thousands of tasks.
class UrlCount
{
public:
    void reset(const QList<SniffTask *> &tasks);
    // times may be 0 (nothing was added or removed) or more than one (a task listed twice).
    void add(const QString &url, int times = 1);
    void remove(const QString &url, int times = 1);
    bool contains(const QString &url) const { return mCounts.contains(url); }

private:
    QHash<QString, int> mCounts;
};
