#pragma once

#include "ui/download/failurewords.h"
#include "ui/widgets/taskpage.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTime>

#include <memory>

class DownloadTaskRows;
class SniffTask;

// The page of unfinished downloads: where pasted addresses become tasks and their rows follow
// every step of the tool until the task moves to the Downloaded page. Rows are painted from a
// model, so a pasted channel of thousands of entries costs no widget per row.
class DownloadingPage : public TaskPage
{
    Q_OBJECT

public:
    using Options = QMap<QString, QString>;
    enum AddResult { Added, Exists, Stop };

    // mgr null means the application's manager; tests pass their own.
    explicit DownloadingPage(QWidget *parent = nullptr, SniffMgr *mgr = nullptr);
    ~DownloadingPage() override;

    // Connects the manager and loads the lists; called once by the window.
    virtual void attachManager();

    void addUrls(const QString &text, const Options &options);
    // Entries of a playlist stay apart: an address is never split at a line break in it.
    void addUrls(const QStringList &urls, const Options &options);
    // Addresses from outside the window (the command line, the desktop, a drop), each taken
    // as a paste of it alone: a list address asks its question, the others come as one batch.
    void addAddresses(const QStringList &urls);
    QList<SniffTask *> selectedTasks() const;
    QMenu *buildContextMenu(const SniffTask *task) override;

public slots:
    void onClickedPasteURL();
    void onClickedPasteURLEx();
    virtual void onClickedResumeAll();
    void onClickedPauseAll();
    virtual void onClickedDeleteAll();
    void performSchedule();

    // Opens "Details" of a failed task: the cause, the full error text and the cause's action.
    void showFailureDetails(const SniffTask *task);

signals:
    void selectionChanged(bool hasSelection);
    void sig_refreshTopButtons(bool bs);
    // A failed download's action, for the window to carry out: open Preferences at the cookie
    // option, update the download engine, or open the "Download engine" dialog for a runtime.
    void cookiesRequested();
    void engineUpdateRequested();
    void jsRuntimeRequested();

protected:
    // The clock of the paste guard; tests move it.
    virtual QTime currentTime() const;
    // The playlist question and dialog; tests answer them.
    virtual int askPlaylistOrClip();
    virtual bool confirmPlaylist(const QString &url, QVariantList *entries, Options *options);
    // Reads the list files into the manager; the benchmark times the rows without it.
    virtual void readLists();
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
    void createUi();
    void loadTasks();
    void addPlaylistWithConfirm(const QString &url);
    // The playlist dialog for a list address, then its chosen entries as tasks.
    void addPlaylistEntries(const QString &url);
    // A list found by the analysis of an address pasted alone replaces its task.
    void offerFoundList(const SniffTask *task);
    void replaceWithList(const QString &url);
    AddResult addTask(const QString &url, const Options &options);
    void addTaskRow(SniffTask *task);
    void refreshTopButtons();
    void showDuplicates(int count);
    void onItemSelectionChanged();
    void onRowButton(SniffTask *task, int id);
    void onMgrDeleteDownloadingTask(SniffTask *task);
    void deleteSelected();
    void addFailureActions(QMenu *menu, const SniffTask *task);
    void runFailureAction(const SniffTask *task, FailureWords::Action action);

    std::unique_ptr<DownloadTaskRows> rows;
    QTime lastPasteTime;
    // Addresses pasted alone whose analysis has not come yet.
    QSet<QString> mSingleAddresses;
};
