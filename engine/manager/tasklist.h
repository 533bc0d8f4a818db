#pragma once

#include "engine/manager/urlcount.h"

#include <QHash>
#include <QList>

class SniffTask;

// One of the manager's lists, in its order, with the count of its URLs when it keeps one: the
// download lists answer the duplicate tests by lookup, and every change of such a list passes
// here so that the count never drifts from it. Whether a task is in the list is a lookup too,
// as the pages ask it for each of tens of thousands of rows.
class TaskList
{
public:
    // countsPlaylists: the list also answers whether it holds a task of a playlist (its
    // "ovdl_pname" folder), for the album gain that waits for a playlist's last track.
    explicit TaskList(bool countsUrls, bool countsPlaylists = false);

    const QList<SniffTask *> &tasks() const { return mTasks; }
    bool contains(const SniffTask *task) const { return mMembers.contains(task); }
    bool hasUrl(const QString &url) const { return mUrls.contains(url); }
    bool hasPlaylist(const QString &name) const { return mPlaylists.contains(name); }

    void reset(const QList<SniffTask *> &tasks);
    void append(SniffTask *task);
    void prepend(SniffTask *task);
    // Every occurrence; returns how many there were.
    int removeAll(SniffTask *task);

private:
    QList<SniffTask *> mTasks;
    QHash<const SniffTask *, int> mMembers; // how often each task stands in mTasks
    void countPlaylist(const SniffTask *task, int times);

    UrlCount mUrls;
    UrlCount mPlaylists; // playlist folder names, counted like the URLs
    bool mCountsUrls;
    bool mCountsPlaylists;
};
