#pragma once

#include "engine/tasks/wordmatcher.h"

#include <QSortFilterProxyModel>
#include <QTimer>

class TaskListModel;

// Shows the rows of a TaskListModel whose lower-case title holds every word of the search,
// in any case (WordMatcher). The words are the search text split at each blank, so an empty
// search shows every row.
class TaskFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static constexpr int kDebounceMs = 150;

    explicit TaskFilterProxy(QObject *parent = nullptr);

    void setTaskModel(TaskListModel *model);
    TaskListModel *taskModel() const { return mModel; }

    QString searchText() const { return mText; }
    // Filters at once.
    void setSearchText(const QString &text);
    // Filters once typing pauses, so a burst of keystrokes costs one pass over the titles.
    void setSearchTextLater(const QString &text);
    bool hasPendingSearch() const { return mDebounce.isActive(); }

signals:
    void searchApplied(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    TaskListModel *mModel = nullptr;
    QString mText;
    QString mPendingText;
    WordMatcher mMatcher;
    QTimer mDebounce;
};
