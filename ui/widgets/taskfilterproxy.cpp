/*
 * Filters task rows by the words of a search text. Typed text waits in mPendingText until the
 * debounce timer fires, then takes the same path as an immediate search through setSearchText().
 */
#include "ui/widgets/taskfilterproxy.h"

#include "ui/widgets/tasklistmodel.h"

TaskFilterProxy::TaskFilterProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // A title that arrives later filters its own row again.
    setDynamicSortFilter(true);
    mDebounce.setSingleShot(true);
    mDebounce.setInterval(kDebounceMs);
    connect(&mDebounce, &QTimer::timeout, this, [this] { setSearchText(mPendingText); });
}

void TaskFilterProxy::setTaskModel(TaskListModel *model)
{
    mModel = model;
    setSourceModel(model);
}

void TaskFilterProxy::setSearchText(const QString &text)
{
    // Drops a waiting older text, which would otherwise replace this one when the timer fires.
    mDebounce.stop();
    mText = text;
    WordMatcher matcher(WordMatcher::wordsOf(text));
    // The same words would accept the same rows, so the pass over them is skipped; searchApplied
    // is still emitted.
    if (matcher.words() != mMatcher.words()) {
        mMatcher = std::move(matcher);
        invalidateFilter();
    }
    emit searchApplied(text);
}

void TaskFilterProxy::setSearchTextLater(const QString &text)
{
    mPendingText = text;
    mDebounce.start();
}

bool TaskFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (mMatcher.isEmpty() || !mModel)
        return true;
    return mMatcher.matches(mModel->rowData(sourceRow).searchKey);
}
