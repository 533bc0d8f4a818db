#pragma once

#include "ui/widgets/taskpage.h"

#include <QList>
#include <QPointer>

class ConvertCovers;
class ConvertingRowPainter;
class PerfilesDialog;
class SniffTask;

// The page of local files waiting for, or going through, a conversion. The manager owns the
// tasks and the converting list; the page mirrors it as painted rows of a list view.
class ConvertingPage : public TaskPage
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

    PerfilesDialog *perfilesDialog() const;
    const ConvertingRowPainter *rowPainter() const { return mPainter; }
    QMenu *buildContextMenu(const SniffTask *task) override;

public slots:
    void onClickedAdd();
    virtual void onClickedResumeAll();
    virtual void onClickedDeleteAll();
    void showfiles();
    void slot_oneconvert(SniffTask *ist);
    void slot_preconvert(QList<SniffTask *> finishlist);
    void onItemSelectionChanged();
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
    void onContextAction(ContextMenuTag tag, const QList<SniffTask *> &selected) override;
    EmptyListHint emptyHint() const override;
    void onTaskStarted(const SniffTask *task) override;
    void onTaskSniffed(const SniffTask *task) override;
    void onTaskDownloading(const SniffTask *task) override;
    void onTaskConverting(const SniffTask *task) override;
    void onTaskFinished(const SniffTask *task) override;
    void onTaskPaused(const SniffTask *task) override;
    void onTaskResumed(const SniffTask *task) override;

private:
    void refreshRow(const SniffTask *task);
    void showWaiting(const SniffTask *task);
    void setInfoMode(const SniffTask *task, bool info);
    void updateButton(const SniffTask *task);
    void queueTasks(const QList<SniffTask *> &tasks);
    QList<SniffTask *> existingSources(const QList<SniffTask *> &tasks);
    void deleteSelected();
    void refreshTopButtons();

    QPointer<PerfilesDialog> mPerfilesDialog;
    ConvertingRowPainter *mPainter = nullptr; // owned by the view
    std::unique_ptr<ConvertCovers> mCovers;
};
