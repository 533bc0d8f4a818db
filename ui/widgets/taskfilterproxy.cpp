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
    mDebounce.stop();
    mText = text;
    const QString lower = text.toLower();
    QStringList words = lower.split(QLatin1Char(' '));
    words.removeAll(QString()); // an empty word matches everything: no need to test it
    if (words != mWords) {
        mWords = words;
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
    if (mWords.isEmpty() || !mModel)
        return true;
    const QString &key = mModel->rowData(sourceRow).searchKey;
    for (const QString &word : mWords) {
        if (!key.contains(word))
            return false;
    }
    return true;
}
