#pragma once

#include "ui/widgets/taskpage.h"

class TaskFilterProxy;

// The page of finished downloads: searched, played, shown in the file manager and deleted.
// Rows are painted from a model behind a search filter: typing builds no rows, and a newly
// finished download inserts one row.
class DownloadedPage : public TaskPage
{
    Q_OBJECT

public:
    // mgr null means the application's manager; tests pass their own.
    explicit DownloadedPage(QWidget *parent = nullptr, SniffMgr *mgr = nullptr);
    ~DownloadedPage() override;

    // Shows the finished tasks and follows new ones; called once by the window.
    virtual void attachManager();

    TaskFilterProxy *filter() const { return proxy; }
    QMenu *buildContextMenu(const SniffTask *task) override;

public slots:
    void onSearchTextChanged(const QString &text);
    virtual void onClickedDelete();

signals:
    void sig_ItemSelectionChanged(bool bs);

protected:
    void onContextAction(ContextMenuTag tag, const QList<SniffTask *> &selected) override;
    EmptyListHint emptyHint() const override;

private:
    void createUi();
    void showTasks(const QList<SniffTask *> &tasks);
    void addTaskRow(SniffTask *task, int row);
    void onMgrAddDownloadedTask(SniffTask *task);
    void onItemSelectionChanged();
    void onRowButton(SniffTask *task, int id);
    void onDoubleClickedItem(SniffTask *task);
    void onDeleteItem(SniffTask *task);
    void removeRow(SniffTask *task, bool deleteFiles);
    void removeRows(const QList<SniffTask *> &tasks, bool deleteFiles);
    void removeAllRows(bool deleteFiles);
    void goToSourcePages(const QList<SniffTask *> &tasks);
    bool checkFileExists(const QString &path);

    TaskFilterProxy *proxy = nullptr;
};
