#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <QVector>

#include <functional>

class SniffTask;

// What a task row shows, kept by the model so painting never parses a tool record.
struct TaskRowData
{
    SniffTask *task = nullptr;
    QString title;          // shown as plain text
    QString searchKey;      // the title in lower case, what searches look at
    QString status;         // the status line
    QStringList details;    // further short texts of the row (duration, size, type, quality)
    int progress = 0;       // 0 to TaskListModel::kProgressMaximum
    bool progressVisible = false;
    bool busy = false;      // the bar shows the busy animation instead of a value
    bool titleUnread = false; // title and searchKey are still to be asked of the title reader
    bool detailsUnread = false; // details are still to be asked of the details reader
};

// One row per task, in list order. A hash from task to row lets a progress line or a removal
// find its row without walking the list; structural changes in the middle only mark the hash
// stale, and the next lookup rebuilds it once for the whole batch. With a title reader (and a
// details reader), a row's title is read from its task when the row is first painted, searched
// or asked for, not when it is added: thousands of rows are added without reading one record.
class TaskListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int kProgressMaximum = 10000;

    enum Role {
        TaskRole = Qt::UserRole, // SniffTask*
        StatusTextRole,
        SearchKeyRole,
        ProgressRole,
        BusyRole,
    };

    explicit TaskListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    using TitleReader = std::function<QString(const SniffTask *)>;
    // Applies to the rows added from now on; setTitle still sets a row's title at once.
    void setTitleReader(TitleReader reader) { mTitleReader = std::move(reader); }
    using DetailsReader = std::function<QStringList(const SniffTask *)>;
    // The same for the details; setDetails still sets a row's details at once.
    void setDetailsReader(DetailsReader reader) { mDetailsReader = std::move(reader); }

    void setTasks(const QList<SniffTask *> &tasks);
    void insertTask(int row, SniffTask *task);
    void appendTask(SniffTask *task) { insertTask(mRows.size(), task); }
    void appendTasks(const QList<SniffTask *> &tasks);
    bool removeTask(const SniffTask *task);
    void removeTasks(const QList<SniffTask *> &tasks);

    int rowOf(const SniffTask *task) const; // -1 when absent
    bool contains(const SniffTask *task) const { return rowOf(task) >= 0; }
    QModelIndex indexOf(const SniffTask *task) const;
    SniffTask *taskAt(int row) const;
    const TaskRowData &rowData(int row) const;
    const TaskRowData *rowData(const SniffTask *task) const;
    QList<SniffTask *> tasks() const;
    int busyCount() const { return mBusyCount; }

    // Each changes one row and repaints only it; no-ops for tasks not in the model.
    void setTitle(const SniffTask *task, const QString &title);
    void setStatusText(const SniffTask *task, const QString &text);
    void setDetails(const SniffTask *task, const QStringList &details);
    void setProgress(const SniffTask *task, int value);
    void setProgressVisible(const SniffTask *task, bool visible);
    void setBusy(const SniffTask *task, bool busy);
    // Repaints the row after a change the model does not hold (a cover, the task's status).
    void refreshRow(const SniffTask *task);
    // Runs fill, which may change any number of rows through the setters above, and announces
    // the changes once: filling thousands of rows costs one repaint, not one per setter.
    void fillRows(const std::function<void()> &fill);

signals:
    void busyCountChanged(int count);

private:
    TaskRowData *mutableRow(const SniffTask *task, int *row);
    void changed(int row, const QVector<int> &roles);
    void rebuildIndex() const;
    void appendRowsQuietly(const QList<SniffTask *> &tasks);
    void adjustBusy(int delta);
    TaskRowData newRow(SniffTask *task) const;
    const TaskRowData &readRow(int row) const;

    // Mutable: a row's title is read on first use, from const accessors too.
    mutable QVector<TaskRowData> mRows;
    TitleReader mTitleReader;
    DetailsReader mDetailsReader;
    mutable QHash<const SniffTask *, int> mIndex;
    mutable bool mIndexStale = false;
    int mBusyCount = 0;
    bool mQuiet = false;
};
