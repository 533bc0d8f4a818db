#pragma once

#include <QCoreApplication>

class SniffMgr;
class SniffTask;
class TaskListModel;

// What the Downloading page's rows say through the life of a task: the title, the status
// line and the bar, kept in the list model; a failed row adds its cause, as the manager reads
// it, in a second line (the row's first detail). The page calls these as the task's signals arrive;
// the state button is drawn from the task's status by the row painter.
class DownloadTaskRows
{
    Q_DECLARE_TR_FUNCTIONS(DownloadTaskWidget)

public:
    // Without a manager, failed rows say no cause.
    explicit DownloadTaskRows(TaskListModel *model, const SniffMgr *mgr = nullptr);

    // The look of a new row, before its first refresh.
    void initRow(const SniffTask *task);
    void refreshState(const SniffTask *task);
    void showStarted(const SniffTask *task);
    void showSniffed(const SniffTask *task);
    void showDownloading(const SniffTask *task, float fraction);
    void showConverting(const SniffTask *task, float fraction);
    void showFinished(const SniffTask *task);
    // A waiting task the manager tries again later: its countdown, or the plain waiting look
    // once the wait is over.
    void showRetryWait(const SniffTask *task, const QString &waitText);
    // The bar leaves the busy look where the state button says the task is idle.
    void refreshButton(const SniffTask *task);
    // The failed row's cause line, after its cause or its wait for an engine update changed.
    void showCause(const SniffTask *task);

    static QString titleOf(const SniffTask *task);

private:
    void hideIdleBar(const SniffTask *task, bool hide);
    void showFailed(const SniffTask *task);

    TaskListModel *mModel;
    const SniffMgr *mMgr;
};
