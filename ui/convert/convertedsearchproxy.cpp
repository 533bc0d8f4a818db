/*
 * Filters the converted list by the words of the search, matched against cached lower-case source
 * names. A cached name stays until forget() is called, which must happen before a task's address
 * can be reused.
 */
#include "ui/convert/convertedsearchproxy.h"

#include "engine/tasks/snifftask.h"
#include "ui/widgets/tasklistmodel.h"

#include <QFileInfo>

ConvertedSearchProxy::ConvertedSearchProxy(TaskListModel *model, QObject *parent)
    : QSortFilterProxyModel(parent)
    , mModel(model)
{
    setSourceModel(model);
}

void ConvertedSearchProxy::setSearchText(const QString &text)
{
    mText = text;
    WordMatcher matcher(WordMatcher::wordsOf(text));
    // Typing a space after a word changes the text but not the words, so the rows are not filtered
    // again.
    if (matcher.words() == mMatcher.words())
        return;
    mMatcher = std::move(matcher);
    invalidateFilter();
}

const QString &ConvertedSearchProxy::keyOf(const SniffTask *task) const
{
    auto it = mKeys.find(task);
    if (it == mKeys.end())
        it = mKeys.insert(task, QFileInfo(task->mUrl).fileName().toLower());
    return it.value();
}

bool ConvertedSearchProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (mMatcher.isEmpty())
        return true;
    const SniffTask *task = mModel->taskAt(sourceRow);
    // A row without a task is hidden during a search.
    return task && mMatcher.matches(keyOf(task));
}
