#pragma once

#include <QWidget>

class QMenu;
class QTimer;
class SniffMgr;
class SniffTask;
class TaskFilterProxy;
class TaskListModel;
class TaskListView;

// The page of finished downloads: searched, played, shown in the file manager and deleted.
// Rows are painted from a model behind a search filter: typing builds no rows, and a newly
// finished download inserts one row.
class DownloadedPage : public QWidget
{
    Q_OBJECT

public:
    // mgr null means the application's manager; tests pass their own.
    explicit DownloadedPage(QWidget *parent = nullptr, SniffMgr *mgr = nullptr);
    ~DownloadedPage() override;

    // Shows the finished tasks and follows new ones; called once by the window.
    virtual void attachManager();

    TaskListView *listView() const { return list; }
    TaskListModel *taskModel() const { return model; }
    TaskFilterProxy *filter() const { return proxy; }
    // The tasks the list shows now, top to bottom.
    QList<SniffTask *> shownTasks() const;
    QMenu *contextMenu() const { return mMenu; }

public slots:
    void onSearchTextChanged(const QString &text);
    virtual void onClickedDelete();

signals:
    void sig_ItemSelectionChanged(bool bs);

protected:
    // Asks before a deletion; false when the user cancels. deleteFiles gets the file choice.
    virtual bool confirmDelete(const QString &text, bool *deleteFiles);

private:
    void createUi();
    void showTasks(const QList<SniffTask *> &tasks);
    void addTaskRow(SniffTask *task, int row);
    void onMgrAddDownloadedTask(SniffTask *task);
    void onItemSelectionChanged();
    void onPopContextMenu(SniffTask *task, const QPoint &globalPos);
    void onContextAction();
    void onRowButton(SniffTask *task, int id);
    void onDoubleClickedItem(SniffTask *task);
    void onDeleteItem(SniffTask *task);
    void onPictureArrived(const SniffTask *task, const QImage &image, const QString &source);
    void removeRow(SniffTask *task, bool deleteFiles);
    void removeRows(const QList<SniffTask *> &tasks, bool deleteFiles);
    void removeAllRows(bool deleteFiles);
    void goToSourcePages(const QList<SniffTask *> &tasks);
    bool checkFileExists(const QString &path);

    SniffMgr *mgr;
    TaskListView *list = nullptr;
    TaskListModel *model = nullptr;
    TaskFilterProxy *proxy = nullptr;
    QMenu *mMenu = nullptr;
    QTimer *mSaveTimer = nullptr;
};
