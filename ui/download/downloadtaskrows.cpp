/*
 * Turns a task's status and progress into the texts, bar and details of its row, and writes them
 * to the list model. refreshState rebuilds a row from the task's status, while the show methods
 * each apply one step of a run. hideIdleBar reads the progress back from the model, so progress
 * has to be set before the bar is hidden. The busy look begins in showStarted and ends with the
 * first progress above 0, a pause, a failure or the finish.
 */
#include "ui/download/downloadtaskrows.h"

#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "ui/download/failurewords.h"
#include "ui/widgets/recordtexts.h"
#include "ui/widgets/tasklistmodel.h"

#include <QDebug>

DownloadTaskRows::DownloadTaskRows(TaskListModel *model, const SniffMgr *mgr)
    : mModel(model)
    , mMgr(mgr)
{
}

QString DownloadTaskRows::titleOf(const SniffTask *task)
{
    const QString title = task->title(); // read from the record once, not at every refresh
    return title.isEmpty() ? task->mUrl : title;
}

void DownloadTaskRows::initRow(const SniffTask *task)
{
    mModel->setTitle(task, tr("Waiting for parsing..."));
    mModel->setStatusText(task, tr("Waiting for downloading..."));
    // A task that already has progress in its record starts from it; hideIdleBar later reads this
    // value to decide whether the bar stays.
    mModel->setProgress(task, int(TaskListModel::kProgressMaximum * progressOf(task->mDownloadingInfo)));
    mModel->setProgressVisible(task, true);
}

void DownloadTaskRows::refreshState(const SniffTask *task)
{
    mModel->setTitle(task, titleOf(task));
    // Runs for every status, as it also clears the cause of a task that is no longer failed.
    showCause(task);
    switch (task->mStatus) {
    case Waiting:
        mModel->setStatusText(task, tr("Waiting"));
        hideIdleBar(task, true);
        break;
    case Downloading:
        showStarted(task);
        break;
    case Paused: {
        const QString done = progressSizeText(task->mDownloadingInfo);
        mModel->setStatusText(task, done.isEmpty() ? tr("Paused") : done + QLatin1String("  ") + tr("Paused"));
        hideIdleBar(task, true);
        break;
    }
    case Failed:
        showFailed(task);
        break;
    // Other statuses, such as Converting, keep their status text and bar; only title, details and
    // button are refreshed.
    default:
        break;
    }
    refreshButton(task);
}

void DownloadTaskRows::showStarted(const SniffTask *task)
{
    mModel->setDetails(task, {});
    hideIdleBar(task, false);
    mModel->setBusy(task, true);
    mModel->setStatusText(task, tr("Analyzing..."));
}

void DownloadTaskRows::showSniffed(const SniffTask *task)
{
    mModel->setTitle(task, titleOf(task));
    // The cover follows from the record when the row is painted.
    mModel->refreshRow(task);
}

void DownloadTaskRows::showDownloading(const SniffTask *task, float fraction)
{
    // The cut to a whole number turns a fraction below one step into 0, and the row then stays
    // busy instead of showing an empty bar.
    const int value = int(TaskListModel::kProgressMaximum * fraction);
    if (value > 0)
        mModel->setBusy(task, false);
    mModel->setProgress(task, value);
    // Progress is shown whenever there is some, also for a run whose start the row missed.
    if (value > 0)
        mModel->setProgressVisible(task, true);
    const QString text = progressDetailText(task->mDownloadingInfo);
    // Before any byte arrives the detail is empty: "Analyzing..." stays.
    if (fraction >= 0.001f || text.size() > 2)
        mModel->setStatusText(task, text);
    refreshButton(task);
}

void DownloadTaskRows::showConverting(const SniffTask *task, float fraction)
{
    const int value = int(TaskListModel::kProgressMaximum * fraction);
    if (value > 0)
        mModel->setBusy(task, false);
    mModel->setProgress(task, value);
    if (value > 0)
        mModel->setProgressVisible(task, true);
    mModel->setStatusText(task, QCoreApplication::translate("QObject", "Converting..."));
    refreshButton(task);
}

void DownloadTaskRows::showFinished(const SniffTask *task)
{
    if (task->mStatus == Finished) {
        mModel->setStatusText(task, tr("Download finished"));
        mModel->setBusy(task, false);
        mModel->setProgress(task, TaskListModel::kProgressMaximum);
    } else {
        // The bar goes back to 0 before showFailed, because hideIdleBar, called there, leaves a
        // bar that is part way through visible.
        mModel->setProgress(task, 0);
        mModel->setBusy(task, false);
        showFailed(task);
        showCause(task);
    }
    refreshButton(task);
}

void DownloadTaskRows::showFailed(const SniffTask *task)
{
    if (ToolMessage(task->mFinishedInfo).errorCode() == 429)
        mModel->setStatusText(task, tr("Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome."));
    else
        mModel->setStatusText(task, tr("Failed to download. Please try again later."));
    hideIdleBar(task, true);
}

void DownloadTaskRows::showCause(const SniffTask *task)
{
    if (task->mStatus != Failed || !mMgr) {
        mModel->setDetails(task, {});
        return;
    }
    // While no update runs, the row names the update to start; the manager still waits for it.
    const bool waitsForUpdate = mMgr->awaitsEngineUpdate(task) && mMgr->isEngineUpdating();
    const QString line = FailureWords::causeLine(mMgr->failureOf(task), waitsForUpdate);
    // Without a cause the list stays empty; the painter's value(0) then gives an empty text and
    // the layout without a cause line.
    mModel->setDetails(task, line.isEmpty() ? QStringList() : QStringList{line});
}

void DownloadTaskRows::showRetryWait(const SniffTask *task, const QString &waitText)
{
    // A task that has since started or been paused keeps its own text; a late countdown must not
    // overwrite it.
    if (task->mStatus != Waiting)
        return;
    if (waitText.isEmpty())
        return refreshState(task);
    mModel->setStatusText(task, waitText);
    hideIdleBar(task, true);
    refreshButton(task);
}

void DownloadTaskRows::refreshButton(const SniffTask *task)
{
    if (task->mStatus == Paused || task->mStatus == Failed)
        mModel->setBusy(task, false);
    // The painter works the button out from the task's status, so a status change needs this
    // refresh to show.
    mModel->refreshRow(task);
}

void DownloadTaskRows::hideIdleBar(const SniffTask *task, bool hide)
{
    if (!hide) {
        mModel->setProgressVisible(task, true);
        return;
    }
    // The model may have no row for the task; then there is nothing to hide.
    const TaskRowData *row = mModel->rowData(task);
    // A bar part way through stays, so a paused task shows how far it got.
    if (row && (row->progress == 0 || row->progress == TaskListModel::kProgressMaximum))
        mModel->setProgressVisible(task, false);
}
