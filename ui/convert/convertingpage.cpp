/*
 * Runs the list of files waiting for or undergoing conversion. Added files go through
 * PerfilesDialog; each one that is probed successfully becomes a row and is handed to the manager,
 * and the failures are listed together at the end. From then on task signals drive the rows:
 * refreshRow() rebuilds one from the task's status, while the progress slots update only what
 * moves. User actions ask the manager to start, stop or remove tasks, and a row goes when the
 * manager reports the removal. The model, the painter's row info and the cover cache are all keyed
 * by the task pointer and are cleared together.
 */
#include "ui/convert/convertingpage.h"

#include "analytics/trackevent.h"
#include "app/systemhelpers.h"
#include "convert/mediaextensions.h"
#include "convert/mediainfo.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "ui/convert/convertcovers.h"
#include "ui/convert/convertingrowpainter.h"
#include "ui/convert/failedfilenamedialog.h"
#include "ui/convert/formatmusic.h"
#include "ui/convert/perfilesdialog.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/desktophelpers.h"
#include "ui/widgets/messagebox8.h"
#include "ui/widgets/recordtexts.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

namespace {

// Decides both which button a row shows and whether a click stops or starts the task, so the two
// cannot disagree about a status.
bool isQueuedOrRunning(int status)
{
    return status == Waiting || status == Downloading || status == Converting;
}

// A finished line's failure, as the row words it.
QString failureText(const QByteArray &finished)
{
    // Error code 429 is tested first and wins over the exception field. Of the rest, an exception
    // of "2" gets its own wording, and text that is not a number falls through to the last line.
    const ToolMessage message(finished);
    if (message.errorCode() == 429)
        return ConvertingPage::tr("Failed to download. Play the video on your Chrome or Firefox and try again.");
    bool isNumber = false;
    const int exception = message.msgMap().value(QStringLiteral("exception")).toString().toInt(&isNumber);
    if (isNumber && exception == 2)
        return ConvertingPage::tr("Convert failed. ");
    return ConvertingPage::tr("Convert failed..");
}

QString titleOrUrl(const SniffTask *task)
{
    // A record without a title falls back to the source path, so a row is not left blank.
    const QString title = msgTitle(task->mSniffInfo);
    return title.isEmpty() ? task->mUrl : title;
}

} // namespace

ConvertingPage::ConvertingPage(QWidget *parent, SniffMgr *manager)
    : TaskPage(parent, manager)
    , mCovers(std::make_unique<ConvertCovers>())
{
    // Changes in a burst (a batch of added files, a multiple delete) cost one save.
    setUpSave(120, &SniffMgr::saveConvertingList);
    // Comes after mCovers is built, because the painter made there keeps a pointer to that cache.
    createUi();
}

PerfilesDialog *ConvertingPage::perfilesDialog() const
{
    // Null until addFiles() has been given its first files.
    return mPerfilesDialog;
}

ConvertingPage::~ConvertingPage() = default;

void ConvertingPage::createUi()
{
    auto painter = std::make_unique<ConvertingRowPainter>(mCovers.get());
    // Kept because the painter also stores each row's mode and button, which this page changes
    // after ownership has moved to the list.
    mPainter = painter.get();
    setUpList(std::move(painter));
    list->setAccessibleName(tr("Converting"));
    setStyleSheet(QStringLiteral(
        "QListView {border: none; border-top: 1px solid #c2c2c2;border-bottom: 1px solid #c2c2c2;}"));

    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ConvertingPage::onItemSelectionChanged);
    connect(list, &TaskListView::buttonClicked, this, [this](SniffTask *task, int id) {
        if (id == ConvertingRowPainter::kActionButton)
            onClickPauseResume(task);
    });
    // Reports the empty list, so that listeners start from the right state.
    refreshTopButtons();
}

void ConvertingPage::attachManager()
{
    // Connected before loading, so a removal reported from then on reaches the page.
    connect(mgr, &SniffMgr::mgrDeleteDownloadingTask_c, this, &ConvertingPage::onMgrDeleteDownloadingTask);
    loadTasks();
}

void ConvertingPage::loadTasks()
{
    // The stored lists must be loaded before the manager is asked for its tasks.
    mgr->loadConvertLists();
    const QList<SniffTask *> tasks = mgr->convertingTasks();
    // Taken before the rows are added; afterwards it could not tell a first load from an addition.
    const bool wasEmpty = mModel->rowCount() == 0;
    mModel->appendTasks(tasks); // one insertion for the whole list
    // The rows must already be in the model, because refreshRow() ignores a task the model does
    // not contain.
    mModel->fillRows([this, &tasks] {
        for (SniffTask *task : tasks) {
            connectTask(task);
            refreshRow(task);
        }
    });
    if (wasEmpty && !tasks.isEmpty())
        list->selectTask(tasks.first());
    refreshTopButtons();
}

void ConvertingPage::addTaskRow(SniffTask *task)
{
    connectTask(task);
    const bool wasEmpty = mModel->rowCount() == 0;
    // The row is appended before refreshRow(), which would otherwise return without filling it.
    mModel->appendTask(task);
    if (wasEmpty)
        list->selectTask(task);
    refreshRow(task);
}

// ---- Rows ------------------------------------------------------------------------------------

void ConvertingPage::refreshRow(const SniffTask *task)
{
    // Rebuilds the row from the task's records and status alone, so it can be called at any time
    // and for any task. A task that has left the list is ignored.
    if (!mModel->contains(task))
        return;
    // Shows only the last part of a path: "/home/me/clip.mp4" becomes "clip.mp4".
    mModel->setTitle(task, QFileInfo(titleOrUrl(task)).fileName());
    mModel->setDetails(task, {mediaInfoDuration(task->mMediaInfo), mediaInfoSize(task->mMediaInfo),
                              mediaInfoFormat(task->mMediaInfo), mediaInfoQuality(task->mMediaInfo)});
    // The media info may have changed since the cover was decoded; the next paint fetches it anew.
    mCovers->forget(task);
    switch (task->mStatus) {
    case Waiting:
        setInfoMode(task, false);
        mModel->setProgressVisible(task, true);
        mModel->setStatusText(task, tr("Waiting to convert..."));
        break;
    case Downloading:
        // Replaces the shortened title set above with the full title or path.
        mModel->setTitle(task, titleOrUrl(task));
        showWaiting(task);
        break;
    case Paused: {
        // Shown in info mode too: the user sees why the row stopped.
        const QString done = progressSizeText(task->mDownloadingInfo);
        mModel->setStatusText(task, done.isEmpty() ? tr("Paused") : tr("Paused") + QLatin1String("  ") + done);
        mModel->setBusy(task, false);
        setInfoMode(task, true);
        break;
    }
    case Failed:
        // An empty record means no result was stored for the task, so the row asks for a restart
        // instead of naming a failure.
        mModel->setStatusText(task, task->mFinishedInfo.isEmpty()
                                        ? tr("Termination status, please restart")
                                        : failureText(task->mFinishedInfo));
        mModel->setBusy(task, false);
        setInfoMode(task, true);
        break;
    case Preprocessed:
        mModel->setStatusText(task, QString());
        mModel->setBusy(task, false);
        setInfoMode(task, true);
        break;
    // Converting and Finished rows keep their present text and progress here; onTaskConverting()
    // and onTaskFinished() set those.
    default:
        break;
    }
    updateButton(task);
}

void ConvertingPage::showWaiting(const SniffTask *task)
{
    setInfoMode(task, false);
    mModel->setProgressVisible(task, true);
    // Busy stays on until a progress slot sees a value above zero, so the row shows activity while
    // there is no figure to give.
    mModel->setBusy(task, true);
    mModel->setStatusText(task, tr("Waiting to convert..."));
}

void ConvertingPage::setInfoMode(const SniffTask *task, bool infoMode)
{
    // A reference into the painter's own record, so the assignment below is what the painter reads
    // next. An unchanged mode returns early and saves a repaint, which matters because progress
    // signals come through here too.
    ConvertingRowInfo &info = mPainter->info(task);
    if (info.infoMode == infoMode)
        return;
    info.infoMode = infoMode;
    mModel->refreshRow(task);
}

void ConvertingPage::updateButton(const SniffTask *task)
{
    ConvertingRowInfo &info = mPainter->info(task);
    // Statuses in neither group, such as Finished, keep the button they had. The row is refreshed
    // in either case.
    if (isQueuedOrRunning(task->mStatus)) {
        info.buttonName = QStringLiteral("cancel");
        info.buttonToolTip = tr("Cancel");
    } else if (task->mStatus == Paused || task->mStatus == Failed || task->mStatus == Preprocessed) {
        info.buttonName = QStringLiteral("convert");
        info.buttonToolTip = tr("Convert");
    }
    mModel->refreshRow(task);
}

// ---- Task signals ----------------------------------------------------------------------------

void ConvertingPage::onTaskStarted(const SniffTask *task)
{
    showWaiting(task);
    updateButton(task);
    qDebug() << "refresh_sniffStarted";
}

void ConvertingPage::onTaskSniffed(const SniffTask *task)
{
    // Sniffing can bring a new title and picture, so the title is set again and the cached cover
    // dropped before the row is repainted.
    mModel->setTitle(task, QFileInfo(msgTitle(task->mSniffInfo)).fileName());
    mCovers->forget(task);
    mModel->refreshRow(task);
    qDebug() << "taskSniffed thumb: " << msgThumbnail(task->mSniffInfo);
}

void ConvertingPage::onTaskDownloading(const SniffTask *task)
{
    const double x = progressOf(task->mDownloadingInfo);
    // The fraction is scaled to the bar's range and cut to a whole number: 0.25 fills a quarter of
    // kProgressMaximum.
    mModel->setProgress(task, int(TaskListModel::kProgressMaximum * x));
    if (x > 0)
        mModel->setBusy(task, false);
    const QString text = progressDetailText(task->mDownloadingInfo);
    // Keeps the waiting text until there is something to say: 0.0005 with a text of two characters
    // changes nothing, while 0.5 or a longer text replaces it.
    if (x >= 0.001 || text.size() > 2)
        mModel->setStatusText(task, text);
    updateButton(task);
}

void ConvertingPage::onTaskConverting(const SniffTask *task)
{
    const double fraction = ToolMessage(task->mConvertingInfo).msgMap().value(QStringLiteral("progress")).toDouble();
    qDebug() << "onTaskConverting：" << fraction;
    // Set on each report, because a conversion can begin while the row is still in info mode after
    // a pause or failure.
    setInfoMode(task, false);
    mModel->setProgressVisible(task, true);
    mModel->setProgress(task, int(TaskListModel::kProgressMaximum * fraction));
    if (fraction > 0)
        mModel->setBusy(task, false);
    // Looked up in the "QObject" translation context, not this class's; tr() would search
    // elsewhere and could miss the translation.
    mModel->setStatusText(task, QCoreApplication::translate("QObject", "Converting..."));
    updateButton(task);
}

void ConvertingPage::onTaskFinished(const SniffTask *task)
{
    mModel->setBusy(task, false);
    // This slot serves success and failure alike, so the status must be set before the signal is
    // sent. Success leaves a full bar, and failure resets the bar and hides it.
    if (task->mStatus == Finished) {
        setInfoMode(task, false);
        mModel->setStatusText(task, tr("finished"));
        mModel->setProgressVisible(task, true);
        mModel->setProgress(task, TaskListModel::kProgressMaximum);
    } else {
        mModel->setStatusText(task, failureText(task->mFinishedInfo));
        mModel->setProgress(task, 0);
        mModel->setProgressVisible(task, false);
    }
    updateButton(task);
    qDebug() << "Task Finished callback: " << task->mUrl;
}

void ConvertingPage::onTaskPaused(const SniffTask *task)
{
    // Pausing needs no special handling: the new status selects the text, mode and button in
    // refreshRow().
    refreshRow(task);
}

void ConvertingPage::onTaskResumed(const SniffTask *task)
{
    refreshRow(task);
}

void ConvertingPage::onMgrDeleteDownloadingTask(SniffTask *task)
{
    // Cuts every connection from the task to the page first, so that a late signal cannot touch a
    // row being removed. The top buttons come last because they depend on the new row count.
    disconnect(task, nullptr, this, nullptr);
    mModel->removeTask(task);
    mPainter->forget(task);
    mCovers->forget(task);
    refreshTopButtons();
}

// ---- User actions ----------------------------------------------------------------------------

void ConvertingPage::onClickPauseResume(SniffTask *task)
{
    if (!mModel->contains(task))
        return;
    // One button does both jobs. Stopping needs no question, while starting first checks the
    // output folder and the source file, so the format dialog does not open for a task that cannot
    // run.
    if (isQueuedOrRunning(task->mStatus)) {
        mgr->stopConvertTask(task, false);
        setInfoMode(task, true);
        return;
    }
    if (!checkConvertDir())
        return;
    if (!QFileInfo::exists(task->mUrl)) {
        askUser(tr("File does not exist."), {tr("OK")});
        return;
    }
    if (askOutputFormat())
        queueTasks({task});
}

void ConvertingPage::queueTasks(const QList<SniffTask *> &tasks)
{
    for (SniffTask *task : tasks) {
        // The manager starts whatever it is given: a queued or running conversion is never
        // handed over again, and neither is a task that left the list while the dialog was up.
        if (mModel->contains(task) && !isQueuedOrRunning(task->mStatus))
            mgr->queueConvertTask(task);
    }
}

void ConvertingPage::onClickedResumeAll()
{
    if (!checkConvertDir() || mModel->rowCount() == 0)
        return;
    // The manager chooses which tasks to resume, so queueTasks() and its checks are not used here.
    if (askOutputFormat())
        mgr->resumeAllConversions();
}

void ConvertingPage::onClickedDeleteAll()
{
    if (mgr->convertingTasks().isEmpty())
        return;
    // The answer is the button's position counted from 1, so 2 is OK. Any other result leaves the
    // queue alone.
    if (askUser(tr("Are you sure you want to delete all of the tasks from the converting queue?"),
                {tr("Cancel"), tr("OK")}) == 2)
        mgr->removeAllConverting();
}

void ConvertingPage::showfiles()
{
    const QList<SniffTask *> selected = list->selectedTasks();
    if (selected.isEmpty())
        return;
    // Shows the source file of the first selected task; further selected rows are ignored.
    if (QFileInfo::exists(selected.first()->mUrl))
        showInFolder(selected.first()->mUrl);
    else
        askUser(tr("File does not exist."), {tr("OK")});
}

QList<SniffTask *> ConvertingPage::existingSources(const QList<SniffTask *> &tasks)
{
    // Keeps the order of the tasks given. With three tasks and one missing source, the user sees
    // one message and the other two are returned.
    QList<SniffTask *> existing;
    QStringList missing;
    for (SniffTask *task : tasks) {
        if (QFileInfo::exists(task->mUrl))
            existing += task;
        else
            missing += task->mUrl;
    }
    // One message for all the missing files, not one box each.
    if (!missing.isEmpty())
        askUser(tr("File does not exist.%1").arg(QLatin1Char('\n') + missing.join(QLatin1Char('\n'))), {tr("OK")});
    return existing;
}

QMenu *ConvertingPage::buildContextMenu(const SniffTask *task)
{
    auto *menu = new QMenu(this);
    auto add = [this, menu](ContextMenuTag tag, const QString &text) { return addMenuAction(menu, text, tag); };
    // Convert is greyed out without a task or while it is Downloading. Other running states remain
    // enabled, but queueTasks() skips them.
    add(TagConvert, tr("Convert"))->setEnabled(task && task->mStatus != Downloading);
    menu->addSeparator();
    add(TagDelete, tr("Delete"));
    add(TagDeleteAll, tr("Delete All"));
    return menu;
}

void ConvertingPage::onContextAction(ContextMenuTag tag, const QList<SniffTask *> &selected)
{
    switch (tag) {
    case TagConvert: {
        // Missing sources are sorted out before the format is asked, so the dialog does not open
        // when nothing is left to convert.
        const QList<SniffTask *> existing = existingSources(selected);
        if (!existing.isEmpty() && askOutputFormat())
            queueTasks(existing);
        break;
    }
    case TagDelete:
        deleteSelected();
        break;
    case TagDeleteAll:
        onClickedDeleteAll();
        break;
    default:
        break;
    }
}

void ConvertingPage::deleteSelected()
{
    if (askUser(tr("Are you sure to delete the converting tasks which you select?"), {tr("Cancel"), tr("OK")}) != 2)
        return;
    // Read after the question is answered, so it holds the rows selected at that moment. The copy
    // keeps the loop steady while removals change the selection.
    const QList<SniffTask *> selected = list->selectedTasks();
    for (SniffTask *task : selected)
        mgr->removeConvertingTask(task);
    scheduleSave();
}

void ConvertingPage::onItemSelectionChanged()
{
    emit selectionChanged(list->hasSelection());
}

bool ConvertingPage::askOutputFormat()
{
    // Only acceptance is returned. The chosen format is not passed on from here, so callers just
    // decide whether to go ahead.
    FormatMusic dialog;
    return dialog.exec() == QDialog::Accepted;
}

// ---- Adding files ----------------------------------------------------------------------------

QString ConvertingPage::addFilesFilter()
{
    // Both cases of every extension: desktop file dialogs match names case-sensitively.
    auto patterns = [](const QStringList &extensions) {
        QStringList list;
        // For "mp4" this yields "*.mp4" and "*.MP4"; a mixed-case name such as "Clip.Mp4" matches
        // neither where case counts.
        for (const QString &ext : extensions)
            list << QLatin1String("*.") + ext << QLatin1String("*.") + ext.toUpper();
        return list;
    };
    const QStringList videoPatterns = patterns(videoFileExtensions());
    QStringList audioPatterns = patterns(audioFileExtensions());
    const QStringList all = videoPatterns + audioPatterns;
    // Added after the combined list was built, so this puts WebM in the audio filter without
    // adding it to the combined one.
    audioPatterns << QStringLiteral("*.webm") << QStringLiteral("*.WEBM");
    // Qt expects each filter as a name with its patterns in brackets, separated by spaces, and a
    // double semicolon between filters.
    return tr("All Support Files") + QLatin1String(" (") + all.join(QLatin1Char(' ')) + QLatin1String(");;")
           + tr("Video Files") + QLatin1String(" (") + videoPatterns.join(QLatin1Char(' ')) + QLatin1String(");;")
           + tr("Audio Files") + QLatin1String(" (") + audioPatterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QStringList ConvertingPage::askForFiles()
{
    return QFileDialog::getOpenFileNames(this, tr("Add Files"),
                                         QStandardPaths::writableLocation(QStandardPaths::MoviesLocation),
                                         addFilesFilter());
}

void ConvertingPage::onClickedAdd()
{
    // A cancelled dialog gives an empty list, and nothing further happens.
    const QStringList files = askForFiles();
    if (!files.isEmpty())
        addFiles(files);
}

void ConvertingPage::addFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // One dialog serves the page for its whole life. Making it again on each call would need its
    // signals connected again and would lose a batch still in progress.
    if (!mPerfilesDialog) {
        mPerfilesDialog = new PerfilesDialog(this, mgr);
        // Connected once: files added during a batch join it and are handed over once.
        connect(mPerfilesDialog, &PerfilesDialog::onetaskfinishok, this, &ConvertingPage::slot_oneconvert);
        connect(mPerfilesDialog, &PerfilesDialog::prelistfinished, this, &ConvertingPage::slot_preconvert);
    }
    mPerfilesDialog->addFiles(paths);
}

void ConvertingPage::slot_oneconvert(SniffTask *ist)
{
    // Accepts only files whose probe succeeded, and a task that already has a row is ignored, so a
    // repeated signal cannot add it twice.
    if (ist->mStatus != Preprocessed || mModel->contains(ist))
        return;
    addTaskRow(ist);
    list->scrollToTask(ist);
    // The row exists before the manager takes the task, so changes the manager makes to it already
    // have a row to show them.
    mgr->addConvertTask(ist);
    refreshTopButtons();
}

void ConvertingPage::slot_preconvert(QList<SniffTask *> finishlist)
{
    QStringList failed;
    int accepted = 0;
    for (SniffTask *task : qAsConst(finishlist)) {
        // Successful tasks are only counted here; slot_oneconvert() is what gives them a row. The
        // rest have no row and are given up below.
        if (task->mStatus == Preprocessed) {
            ++accepted;
            continue;
        }
        // Failed probes, and probes that ended without an answer: listed, and released.
        failed += task->mUrl;
        // The path was copied into the list above first, as the task must not be used after this
        // call.
        mgr->discardTask(task);
    }
    trackEvent(QStringLiteral("Convert"), QStringLiteral("AddFileSuccess"), QString::number(accepted));
    trackEvent(QStringLiteral("Convert"), QStringLiteral("AddFilesFailed"), QString::number(failed.size()));
    if (!failed.isEmpty()) {
        // Created on the heap because show() returns at once, while the dialog stays open. It has
        // no parent, so WA_DeleteOnClose is what frees it.
        auto *dialog = new FailedfilenameDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->addFiles(failed);
        dialog->setModal(true);
        dialog->show();
    }
    // A batch in which every probe failed leaves the list unchanged and needs no save.
    if (accepted > 0)
        scheduleSave();
}

void ConvertingPage::refreshTopButtons()
{
    // Must be called after the rows have changed, since it reports the model's current count.
    emit sig_refreshTopButtons(mModel->rowCount() > 0);
}

EmptyListHint ConvertingPage::emptyHint() const
{
    return {tr("No files to convert"),
            tr("Add audio or video files with the + button above, or drop them here. Then choose a format and "
               "press Convert All."),
            QStringLiteral(":/tunavo-icon/tab_convert.png")};
}

void ConvertingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && list) {
        list->setAccessibleName(tr("Converting"));
        // refreshRow() also drops each cover, so painted rows decode theirs again after a language
        // change. A row being converted keeps its old status text until its next progress report.
        const QList<SniffTask *> tasks = mModel->tasks();
        mModel->fillRows([this, &tasks] {
            for (SniffTask *task : tasks)
                refreshRow(task);
        });
    }
    QWidget::changeEvent(event);
}
