/*
 * Keeps the task rows of a list view in mRows, with mIndex mapping each task to its row number.
 * Changes in the middle of the list only mark that map stale, and the next lookup rebuilds it.
 * Titles and details may come from reader callbacks, which run when a row is first read. The
 * setters find their row, ignore equal values and report the rest through changed(); fillRows()
 * holds these reports back and sends one for the whole list.
 */
#include "ui/widgets/tasklistmodel.h"

#include "engine/tasks/snifftask.h"

#include <QSet>

TaskListModel::TaskListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int TaskListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row has no children, so a valid parent has to report 0.
    return parent.isValid() ? 0 : mRows.size();
}

QVariant TaskListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mRows.size())
        return QVariant();
    // Asking for any role, even the progress, reads a title and details that are still unread.
    const TaskRowData &row = readRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.title;
    case Qt::AccessibleTextRole: {
        // Screen readers read the row as its title, its status line and its details.
        QStringList parts{row.title};
        if (!row.status.isEmpty())
            parts += row.status;
        parts += row.details;
        return parts.join(QLatin1String(", "));
    }
    case TaskRole:
        return QVariant::fromValue(row.task);
    case StatusTextRole:
        return row.status;
    case SearchKeyRole:
        return row.searchKey;
    case ProgressRole:
        return row.progress;
    case BusyRole:
        return row.busy;
    default:
        return QVariant();
    }
}

void TaskListModel::setTasks(const QList<SniffTask *> &tasks)
{
    beginResetModel();
    mRows.clear();
    mIndex.clear();
    // The empty map matches the empty list, so appendRowsQuietly() can fill both together.
    mIndexStale = false;
    const int oldBusy = mBusyCount;
    mBusyCount = 0;
    appendRowsQuietly(tasks);
    endResetModel();
    // Sent after the reset has ended, so a listener that queries the model finds the new rows.
    if (oldBusy != 0)
        emit busyCountChanged(0);
}

void TaskListModel::appendRowsQuietly(const QList<SniffTask *> &tasks)
{
    mRows.reserve(mRows.size() + tasks.size());
    for (SniffTask *task : tasks) {
        // Skips a task that is listed already, which also drops duplicates within the given list.
        if (mIndex.contains(task))
            continue;
        mIndex.insert(task, mRows.size());
        mRows.append(newRow(task));
    }
}

void TaskListModel::insertTask(int row, SniffTask *task)
{
    if (!task || contains(task))
        return;
    // A row outside the list is moved to the nearest end, so a large number simply appends.
    row = qBound(0, row, mRows.size());
    beginInsertRows(QModelIndex(), row, row);
    mRows.insert(row, newRow(task));
    // The size already includes the new row. Inserting at 3 into three rows leaves the others in
    // place, and one new entry is enough; inserting at 1 moves the old rows 1 and 2, so their
    // entries are wrong until a rebuild.
    if (row == mRows.size() - 1 && !mIndexStale)
        mIndex.insert(task, row);
    else
        mIndexStale = true;
    endInsertRows();
}

void TaskListModel::appendTasks(const QList<SniffTask *> &tasks)
{
    QList<SniffTask *> fresh;
    QSet<const SniffTask *> seen; // a walk of fresh per task would make a long list quadratic
    seen.reserve(tasks.size());
    for (SniffTask *task : tasks) {
        // Duplicates and known tasks are sorted out before beginInsertRows(), because the
        // announced range must match the rows that are really added.
        if (task && !contains(task) && !seen.contains(task)) {
            seen.insert(task);
            fresh += task;
        }
    }
    if (fresh.isEmpty())
        return;
    // appendRowsQuietly() checks and extends the map without looking at the stale flag, so the map
    // has to be current first.
    rebuildIndex();
    beginInsertRows(QModelIndex(), mRows.size(), mRows.size() + fresh.size() - 1);
    appendRowsQuietly(fresh);
    endInsertRows();
}

bool TaskListModel::removeTask(const SniffTask *task)
{
    const int row = rowOf(task);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    // The busy flag goes away with the row, so the count is corrected while the flag can still be
    // read.
    if (mRows.at(row).busy)
        adjustBusy(-1);
    mRows.remove(row);
    mIndex.remove(task);
    // The size is already reduced, so equality means the last row was removed and no other row
    // moved.
    if (row != mRows.size())
        mIndexStale = true;
    endRemoveRows();
    return true;
}

void TaskListModel::removeTasks(const QList<SniffTask *> &tasks)
{
    for (SniffTask *task : tasks)
        removeTask(task);
}

int TaskListModel::rowOf(const SniffTask *task) const
{
    // Rebuilding here lets changes to the list stay cheap until somebody needs a row number.
    if (mIndexStale)
        rebuildIndex();
    return mIndex.value(task, -1);
}

QModelIndex TaskListModel::indexOf(const SniffTask *task) const
{
    const int row = rowOf(task);
    return row < 0 ? QModelIndex() : index(row);
}

SniffTask *TaskListModel::taskAt(int row) const
{
    return row >= 0 && row < mRows.size() ? mRows.at(row).task : nullptr;
}

const TaskRowData &TaskListModel::rowData(int row) const
{
    // There is no range check as in data(), so the caller must pass an existing row.
    return readRow(row);
}

const TaskRowData *TaskListModel::rowData(const SniffTask *task) const
{
    const int row = rowOf(task);
    // The pointer leads into mRows and must not be kept across an insertion or removal.
    return row < 0 ? nullptr : &readRow(row);
}

TaskRowData TaskListModel::newRow(SniffTask *task) const
{
    TaskRowData row;
    row.task = task;
    // A row counts as unread only if a reader is set, so readRow() does not call an empty function
    // for a new row.
    row.titleUnread = bool(mTitleReader);
    row.detailsUnread = bool(mDetailsReader);
    return row;
}

const TaskRowData &TaskListModel::readRow(int row) const
{
    TaskRowData &data = mRows[row];
    if (data.titleUnread) {
        // Cleared before the reader runs, so a reader that asks for this same row does not call
        // itself again. The reader must not add or remove rows, because data refers into mRows.
        data.titleUnread = false;
        data.title = mTitleReader(data.task);
        // Kept in lower case beside the title, so a search does not convert every title again;
        // setTitle() has to update both.
        data.searchKey = data.title.toLower();
    }
    if (data.detailsUnread) {
        data.detailsUnread = false;
        data.details = mDetailsReader(data.task);
    }
    return data;
}

QList<SniffTask *> TaskListModel::tasks() const
{
    QList<SniffTask *> result;
    result.reserve(mRows.size());
    for (const TaskRowData &row : mRows)
        result += row.task;
    return result;
}

void TaskListModel::setTitle(const SniffTask *task, const QString &title)
{
    int row = -1;
    TaskRowData *data = mutableRow(task, &row);
    // An unread title is still a placeholder, so even an equal text must be stored and the flag
    // cleared, or the reader would later replace what was set here.
    if (!data || (!data->titleUnread && data->title == title))
        return;
    data->titleUnread = false;
    data->title = title;
    data->searchKey = title.toLower();
    changed(row, {Qt::DisplayRole, Qt::AccessibleTextRole, SearchKeyRole});
}

void TaskListModel::setStatusText(const SniffTask *task, const QString &text)
{
    int row = -1;
    TaskRowData *data = mutableRow(task, &row);
    if (!data || data->status == text)
        return;
    data->status = text;
    changed(row, {StatusTextRole, Qt::AccessibleTextRole});
}

void TaskListModel::setDetails(const SniffTask *task, const QStringList &details)
{
    int row = -1;
    TaskRowData *data = mutableRow(task, &row);
    // Unread details are treated like an unread title: the given value is always taken and the
    // reader is no longer asked.
    if (!data || (!data->detailsUnread && data->details == details))
        return;
    data->detailsUnread = false;
    data->details = details;
    changed(row, {Qt::AccessibleTextRole});
}

void TaskListModel::setProgress(const SniffTask *task, int value)
{
    int row = -1;
    TaskRowData *data = mutableRow(task, &row);
    // Limiting comes before the comparison, so repeated values above the maximum do not report a
    // change each time.
    value = qBound(0, value, kProgressMaximum);
    if (!data || data->progress == value)
        return;
    data->progress = value;
    changed(row, {ProgressRole});
}

void TaskListModel::setProgressVisible(const SniffTask *task, bool visible)
{
    int row = -1;
    TaskRowData *data = mutableRow(task, &row);
    if (!data || data->progressVisible == visible)
        return;
    data->progressVisible = visible;
    changed(row, {ProgressRole});
}

void TaskListModel::setBusy(const SniffTask *task, bool busy)
{
    int row = -1;
    TaskRowData *data = mutableRow(task, &row);
    if (!data || data->busy == busy)
        return;
    data->busy = busy;
    // Reached only when the flag really changes, so calling with the same value twice does not
    // count a row twice.
    adjustBusy(busy ? 1 : -1);
    changed(row, {BusyRole});
}

void TaskListModel::refreshRow(const SniffTask *task)
{
    const int row = rowOf(task);
    // An empty role list tells views that anything in the row may have changed.
    if (row >= 0)
        changed(row, {});
}

TaskRowData *TaskListModel::mutableRow(const SniffTask *task, int *row)
{
    *row = rowOf(task);
    return *row < 0 ? nullptr : &mRows[*row];
}

void TaskListModel::fillRows(const std::function<void()> &fill)
{
    const int oldBusy = mBusyCount;
    // Silences changed() and adjustBusy() while fill runs; inserting and removing rows still
    // announce themselves. Calls must not be nested, since the inner one would switch the reports
    // back on too early.
    mQuiet = true;
    fill();
    mQuiet = false;
    // One signal without roles covers the whole list, whichever rows fill touched.
    if (!mRows.isEmpty())
        emit dataChanged(index(0), index(mRows.size() - 1));
    // Compares the totals only: one row turning busy while another stops leaves the count equal
    // and sends nothing.
    if (mBusyCount != oldBusy)
        emit busyCountChanged(mBusyCount);
}

void TaskListModel::changed(int row, const QVector<int> &roles)
{
    if (mQuiet)
        return;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, roles);
}

void TaskListModel::rebuildIndex() const
{
    if (!mIndexStale)
        return;
    mIndex.clear();
    mIndex.reserve(mRows.size());
    for (int row = 0; row < mRows.size(); ++row)
        mIndex.insert(mRows.at(row).task, row);
    mIndexStale = false;
}

void TaskListModel::adjustBusy(int delta)
{
    mBusyCount += delta;
    // The count itself is kept up to date even while quiet, as fillRows() compares it at the end.
    if (!mQuiet)
        emit busyCountChanged(mBusyCount);
}
