#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class ConvertCovers;
class ConvertingRowPainter;
class PerfilesDialog;
class QMenu;
class QTimer;
class SniffMgr;
class SniffTask;
class TaskListModel;
class TaskListView;

// The page of local files waiting for, or going through, a conversion. The manager owns the
// tasks and the converting list; the page mirrors it as painted rows of a list view.
class ConvertingPage : public QWidget
{
    Q_OBJECT

public:
    // mgr null means the application's manager; tests pass their own.
    explicit ConvertingPage(QWidget *parent = nullptr, SniffMgr *mgr = nullptr);
    ~ConvertingPage() override;

    // Connects the manager and loads the lists; called once by the window.
    virtual void attachManager();

    // Starts probing the files, as the add button does after its file dialog.
    void addFiles(const QStringList &paths);
    // The file dialog's filter: every extension in lower and upper case.
    static QString addFilesFilter();

    TaskListView *listView() const { return list; }
    TaskListModel *taskModel() const { return mModel; }
    PerfilesDialog *perfilesDialog() const;
    const ConvertingRowPainter *rowPainter() const { return mPainter; }
    // The menu a right click on the task's row shows; the caller owns it.
    virtual QMenu *buildContextMenu(const SniffTask *task);

public slots:
    void onClickedAdd();
    virtual void onClickedResumeAll();
    virtual void onClickedDeleteAll();
    void showfiles();
    void slot_oneconvert(SniffTask *ist);
    void slot_preconvert(QList<SniffTask *> finishlist);
    void onPopContextMenu(const SniffTask *task);
    virtual void onContextAction();
    void onItemSelectionChanged();
    void onTaskStarted(const SniffTask *task);
    void onTaskSniffed(const SniffTask *task);
    void onTaskDownloading(const SniffTask *task);
    void onTaskConverting(const SniffTask *task);
    void onTaskFinished(const SniffTask *task);
    void onTaskPaused(const SniffTask *task);
    void onTaskResumed(const SniffTask *task);
    void onMgrDeleteDownloadingTask(SniffTask *task);
    void onClickPauseResume(SniffTask *task);

signals:
    void selectionChanged(bool hasSelection);
    void sig_refreshTopButtons(bool bs);

protected:
    virtual void createUi();
    virtual void loadTasks();
    virtual void addTaskRow(SniffTask *task);
    // The output format dialog; true when the user pressed OK.
    virtual bool askOutputFormat();
    virtual QStringList askForFiles();
    void changeEvent(QEvent *event) override;

private:
    void connectTask(SniffTask *task);
    void refreshRow(const SniffTask *task);
    void showWaiting(const SniffTask *task);
    void setInfoMode(const SniffTask *task, bool info);
    void updateButton(const SniffTask *task);
    void queueTasks(const QList<SniffTask *> &tasks);
    QList<SniffTask *> existingSources(const QList<SniffTask *> &tasks);
    void deleteSelected();
    void scheduleSave();
    void refreshTopButtons();

    SniffMgr *mgr;
    QPointer<PerfilesDialog> mPerfilesDialog;
    TaskListView *list = nullptr;
    TaskListModel *mModel = nullptr;
    ConvertingRowPainter *mPainter = nullptr; // owned by the view
    std::unique_ptr<ConvertCovers> mCovers;
    QTimer *mSaveTimer = nullptr;
};
