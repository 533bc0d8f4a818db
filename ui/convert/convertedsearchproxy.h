#pragma once

#include "engine/tasks/wordmatcher.h"

#include <QHash>
#include <QSortFilterProxyModel>

class SniffTask;
class TaskListModel;

// Shows the finished conversions whose source file name holds every word of the search,
// ignoring case (WordMatcher). The lower-case names are computed once per task, so a keystroke
// costs one pass of substring tests and builds nothing.
class ConvertedSearchProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ConvertedSearchProxy(TaskListModel *model, QObject *parent = nullptr);

    void setSearchText(const QString &text);
    QString searchText() const { return mText; }
    void forget(const SniffTask *task) { mKeys.remove(task); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    const QString &keyOf(const SniffTask *task) const;

    TaskListModel *mModel;
    QString mText;
    WordMatcher mMatcher;
    mutable QHash<const SniffTask *, QString> mKeys;
};
