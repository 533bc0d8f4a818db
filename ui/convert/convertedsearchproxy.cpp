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
    // Split at each blank; empty pieces match every name, so they need no test.
    QStringList words = text.toLower().split(QLatin1Char(' '));
    words.removeAll(QString());
    if (words == mWords)
        return;
    mWords = words;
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
    if (mWords.isEmpty())
        return true;
    const SniffTask *task = mModel->taskAt(sourceRow);
    if (!task)
        return false;
    const QString &key = keyOf(task);
    for (const QString &word : mWords) {
        if (!key.contains(word))
            return false;
    }
    return true;
}
