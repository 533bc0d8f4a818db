/*
 * Turns addresses into download tasks and keeps one row per task up to date. Clip addresses go
 * straight to addUrls, lists first pass the selection dialog, and both end in addTask. The manager
 * holds the queue and runs it; the tasks' reports arrive in the onTask methods, which pass them on
 * to rows for display. Rows leave the model only in onMgrDeleteDownloadingTask, on the manager's
 * report. mSingleAddresses remembers addresses added as single clips until their analysis shows
 * whether a list is behind them.
 */
#include "ui/download/downloadingpage.h"

#include "analytics/trackevent.h"
#include "app/settingskeys.h"
#include "app/systemhelpers.h"
#include "app/urlrules.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "sdk/log/applog.h"
#include "ui/download/downloadrowpainter.h"
#include "ui/download/downloadtaskrows.h"
#include "ui/download/failuredetailsdlg.h"
#include "ui/download/playlistconfirmdlg.h"
#include "ui/download/sourceurl.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/covercache.h"
#include "ui/widgets/messagebox8.h"
#include "ui/widgets/recordtexts.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace {

// What the log may know of a paste: never the text, which can hold a password or a private
// address; the number of lines and, for one address, its scheme and host.
QString pasteSummary(const QStringList &lines)
{
    // Three lines give "3 line(s)". For one address the user name, password, port, path and query
    // stay out, as scheme() and host() carry none of them.
    QString summary = QStringLiteral("%1 line(s)").arg(lines.size());
    if (lines.size() == 1 && isHttpUrl(lines.first())) {
        const QUrl url(lines.first(), QUrl::TolerantMode);
        summary += QStringLiteral(", %1://%2").arg(url.scheme(), url.host());
    }
    return summary;
}

void resetButtonLook(QObject *sender)
{
    if (auto *button = qobject_cast<QAbstractButton *>(sender)) {
        // setDown does nothing when the state is unchanged, so the button goes down first and the
        // second call surely redraws it. A sender that is no button, or none at all, is skipped by
        // the cast.
        button->setDown(true);
        button->setDown(false);
        button->setEnabled(false);
        button->setEnabled(true);
    }
}

} // namespace

// Builds an empty page; the tasks come with attachManager, once the manager's signals are
// connected.
DownloadingPage::DownloadingPage(QWidget *parent, SniffMgr *manager)
    : TaskPage(parent, manager)
{
    createUi();
    setUpSave(1000, &SniffMgr::saveDownloadingList);
    followCovers();
}

DownloadingPage::~DownloadingPage() = default;

void DownloadingPage::createUi()
{
    setUpList(std::make_unique<DownloadRowPainter>());
    rows = std::make_unique<DownloadTaskRows>(mModel, mgr);
    list->setAccessibleName(tr("Downloading"));
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DownloadingPage::onItemSelectionChanged);
    connect(list, &TaskListView::buttonClicked, this, &DownloadingPage::onRowButton);
    setStyleSheet(QStringLiteral("QListView {border: none; border-top: 1px solid #c2c2c2;"
                                 "border-bottom: 1px solid #c2c2c2;}"));
}

// Connects first and loads last, so a task that the manager drops or reports during loading
// already reaches the page. The connects are plain ones: a second call would double each report.
void DownloadingPage::attachManager()
{
    connect(mgr, &SniffMgr::mgrDeleteDownloadingTask, this, &DownloadingPage::onMgrDeleteDownloadingTask);
    // The manager's one timer ticks only while some task waits to retry.
    connect(mgr, &SniffMgr::retryWaitChanged, this, [this](const SniffTask *task) {
        if (!mModel->contains(task))
            return;
        rows->showRetryWait(task, mgr->retryWaitText(task));
        rows->showCause(task); // a failed task's wait for an engine update began or ended
    });
    loadTasks();
}

void DownloadingPage::readLists()
{
    // What the first paint does not need (starting the tasks, the search titles) comes after it.
    mgr->loadDownloadLists(SniffMgr::AfterLoad::FromEventLoop);
}

void DownloadingPage::loadTasks()
{
    readLists();
    const QList<SniffTask *> tasks = mgr->downloadingTasks();
    // One insertion and one repaint for the whole list.
    mModel->appendTasks(tasks);
    // fillRows has to run the lambda before it returns, as the lambda holds the local list by
    // reference.
    mModel->fillRows([this, &tasks] {
        for (SniffTask *task : tasks) {
            connectTask(task);
            rows->initRow(task);
            rows->refreshState(task);
        }
    });
    if (!tasks.isEmpty() && !list->hasSelection())
        list->selectTask(tasks.first());
    refreshTopButtons();
}

void DownloadingPage::onClickedPasteURL()
{
    resetButtonLook(sender());
    if (checkDownloadDir())
        onClickedPasteURLEx();
}

QTime DownloadingPage::currentTime() const
{
    return QTime::currentTime();
}

// Drops a second paste that comes 1 to 999 ms after the last accepted one. A dropped paste does
// not move lastPasteTime: with pastes at 0, 600 and 1100 ms the second is skipped and the third
// accepted. QTime has no date, so just after midnight the interval is negative and the paste goes
// through.
void DownloadingPage::onClickedPasteURLEx()
{
    const QTime now = currentTime();
    if (lastPasteTime.isValid()) {
        const int interval = lastPasteTime.msecsTo(now);
        if (interval > 0 && interval < 1000) {
            qDebug() << "reentrant skipped. interval is:" << interval << "ms";
            return;
        }
    }
    lastPasteTime = now;

    const QString text = QGuiApplication::clipboard()->text().trimmed();
    const QStringList lines = splitLines(text);
    appLog(QStringLiteral("onClickedPasteURLEx"), pasteSummary(lines));
    if (lines.size() == 1 && isHttpUrl(text)) {
        if (isPlaylistUrl(text)) {
            trackEvent(QStringLiteral("Download"), QStringLiteral("PastURL"), QStringLiteral("Playlist"));
            addPlaylistWithConfirm(text);
        } else {
            trackEvent(QStringLiteral("Download"), QStringLiteral("PastURL"), QStringLiteral("Clip"));
            // Done before addUrls, so the address is known when the analysis of its task arrives
            // in offerFoundList.
            mSingleAddresses.insert(text);
            addUrls(QStringList{text}, Options());
        }
        return;
    }
    trackEvent(QStringLiteral("Download"), QStringLiteral("PastURL"),
               lines.size() >= 2 ? QStringLiteral("MultipleURL") : QStringLiteral("NoURL"));
    askUser(tr("No URL in clipboard.Please copy URL first."), {tr("OK")});
}

// Sorts the addresses into clips and lists and drops the rest. The clips go in as one batch; each
// list is then handled on its own, so 3 clips and 2 lists mean one addUrls call here and up to two
// selection dialogs.
void DownloadingPage::addAddresses(const QStringList &urls)
{
    QStringList clips;
    QStringList lists;
    for (const QString &url : urls) {
        if (isHttpUrl(url))
            (isPlaylistUrl(url) ? lists : clips).append(url);
    }
    if ((clips.isEmpty() && lists.isEmpty()) || !checkDownloadDir())
        return;
    appLog(QStringLiteral("addAddresses"), QStringLiteral("%1 address(es)").arg(clips.size() + lists.size()));
    if (!clips.isEmpty()) {
        for (const QString &clip : qAsConst(clips))
            mSingleAddresses.insert(clip);
        addUrls(clips, Options());
    }
    for (const QString &url : qAsConst(lists))
        addPlaylistWithConfirm(url);
}

// The result is the place of the button, counted from 1: 1 is Cancel, 2 the playlist, 3 the clip.
int DownloadingPage::askPlaylistOrClip()
{
    MessageBox8 box;
    box.setLabelWidth(390);
    return box.showMessage(tr("This video is part of the playlist. Do you want to download the clip "
                              "only or download all playlist?"),
                           {tr("Cancel"), tr("Download playlist"), tr("Download clip")}, -1, true);
}

void DownloadingPage::addPlaylistWithConfirm(const QString &url)
{
    if (!isPlaylistOnlyUrl(url)) {
        const int result = askPlaylistOrClip();
        qDebug() << "addPlaylistWithConfirm: " << result;
        if (result == 3) {
            // Not put into mSingleAddresses: the user has chosen the clip, so offerFoundList must
            // not bring up the list afterwards.
            addUrls(QStringList{url}, Options());
            trackEvent(QStringLiteral("Download"), QStringLiteral("PastPlaylist"), QStringLiteral("Clip"));
            return;
        }
        if (result != 2)
            return;
        appLog(QStringLiteral("addPlaylistWithConfirm"), QString());
        qDebug() << "addPlaylistWithConfirm ret:" << result;
    }
    trackEvent(QStringLiteral("Download"), QStringLiteral("PastPlaylist"), QStringLiteral("Playlist"));
    addPlaylistEntries(url);
}

// Lets the user pick entries and adds them with the options chosen in the dialog. Cancelling and
// accepting with nothing picked are treated alike, as a count of 0.
void DownloadingPage::addPlaylistEntries(const QString &url)
{
    QVariantList entries;
    Options options;
    if (!confirmPlaylist(url, &entries, &options) || entries.isEmpty()) {
        trackEvent(QStringLiteral("Download"), QStringLiteral("PlaylistSelectItemsCount"), QStringLiteral("0"));
        return;
    }
    // Tasks are queued in the order of the addresses, so turning A, B, C into C, B, A puts C first
    // in the queue.
    if (options.value(QStringLiteral("playlistOrderMode")) == QLatin1String("Oldest first"))
        std::reverse(entries.begin(), entries.end());
    QStringList urls;
    urls.reserve(entries.size());
    for (const QVariant &entry : qAsConst(entries))
        urls += entry.toMap().value(QStringLiteral("url")).toString();
    trackEvent(QStringLiteral("Download"), QStringLiteral("PlaylistSelectItemsCount"),
               QString::number(entries.size()));
    addUrls(urls, options);
}

// entries and options are written only when the dialog is accepted; on false the caller's values
// are as before.
bool DownloadingPage::confirmPlaylist(const QString &url, QVariantList *entries, Options *options)
{
    PlaylistConfirmDlg dialog;
    dialog.setUrl(url);
    dialog.resize(640, 540);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On a free area of 1920 by 1080 at 0,0 the centre is 959,539, which puts the 640 by 540
        // dialog at 639,269. The size has to be set before this.
        dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *entries = dialog.selectedVideos();
    *options = dialog.options();
    return true;
}

void DownloadingPage::addUrls(const QString &text, const Options &options)
{
    addUrls(splitLines(text.trimmed()), options);
}

// Adds a batch and does the scrolling, scheduling, saving and the message on duplicates once, at
// its end. For the lines A, A, B, x, where B is already downloaded and x is no address, A is added
// once, 2 are reported as skipped and x is passed over in silence.
void DownloadingPage::addUrls(const QStringList &urls, const Options &options)
{
    int skipped = 0;
    // addTask returns no task, so after each success the newest one is read from the end of the
    // manager's list.
    SniffTask *last = nullptr;
    QSet<QString> batch;
    for (const QString &url : urls) {
        if (!isHttpUrl(url))
            continue;
        const QString site = siteNameOfUrl(url);
        if (!site.isEmpty())
            trackEvent(QStringLiteral("Download"), QStringLiteral("URL"), site);
        // The same address twice in one batch is a duplicate too.
        const AddResult result = batch.contains(url) ? Exists : addTask(url, options);
        batch.insert(url);
        if (result == Exists)
            ++skipped;
        else if (result == Stop)
            break;
        else
            last = mgr->downloadingTasks().isEmpty() ? nullptr : mgr->downloadingTasks().constLast();
    }
    // One scroll for the whole batch, to its last row.
    if (last)
        list->scrollToTask(last);
    refreshTopButtons(); // once for the batch
    // Posted, so scheduling runs from the event loop and not inside this call. It is posted before
    // the duplicates message, so the tasks need not wait for the user to close it.
    QTimer::singleShot(1, this, &DownloadingPage::performSchedule);
    mgr->saveDownloadingList();
    if (skipped > 0)
        showDuplicates(skipped);
}

DownloadingPage::AddResult DownloadingPage::addTask(const QString &url, const Options &options)
{
    if (mgr->hasDownloadingUrl(url) || mgr->hasDoneUrl(url))
        return Exists;
    SniffTask *task = mgr->createTask(url, options, DownloadTaskKind);
    // The options of a playlist may bring their own media type. Without one the setting decides,
    // and every value but "audio", a missing one included, means video.
    if (!options.contains(QStringLiteral("media_type"))) {
        const bool audio = QSettings().value(kDownload_MediaType).toString() == QLatin1String("audio");
        task->mOptions.insert(QStringLiteral("media_type"), audio ? QStringLiteral("audio") : QStringLiteral("video"));
    }
    // The row and its connections exist before the manager gets the task, so its first reports
    // find both.
    addTaskRow(task);
    mgr->addDownloadTask(task);
    return Added;
}

void DownloadingPage::showDuplicates(int count)
{
    const QString text = count == 1 ? tr("%1 exists task has been skipped.").arg(count)
                                    : tr("%1 exists tasks have been skipped.").arg(count);
    askUser(text, {tr("OK")});
}

void DownloadingPage::addTaskRow(SniffTask *task)
{
    connectTask(task);
    // Read before the append. Just the first row of an empty list is selected, so adding more
    // leaves the user's selection alone.
    const bool wasEmpty = mModel->rowCount() == 0;
    mModel->appendTask(task);
    rows->initRow(task);
    rows->refreshState(task);
    if (wasEmpty)
        list->selectTask(task);
}

QList<SniffTask *> DownloadingPage::selectedTasks() const
{
    return list->selectedTasks();
}

void DownloadingPage::refreshTopButtons()
{
    emit sig_refreshTopButtons(mModel->rowCount() > 0);
}

void DownloadingPage::performSchedule()
{
    mgr->schedule();
}

void DownloadingPage::onClickedResumeAll()
{
    mgr->resumeAllDownloads();
}

void DownloadingPage::onClickedPauseAll()
{
    mgr->pauseAllDownloads();
}

// Touches no rows itself: taking them out is the job of onMgrDeleteDownloadingTask.
void DownloadingPage::onClickedDeleteAll()
{
    if (mgr->downloadingTasks().isEmpty())
        return;
    if (askUser(tr("Are you sure you want to delete all of the tasks from the downloading queue?"),
                {tr("Cancel"), tr("OK")}) == 2)
        mgr->removeAllDownloading();
}

QMenu *DownloadingPage::buildContextMenu(const SniffTask *task)
{
    auto *menu = new QMenu(this);
    auto add = [this, menu](const QString &text, ContextMenuTag tag) { return addMenuAction(menu, text, tag); };
    // The entries go by the task the menu is opened for, while Pause and Resume run on the whole
    // selection; onContextAction therefore tests each task again before it resumes it.
    const bool downloading = task->mStatus == Downloading;
    add(tr("Pause"), TagPause)->setEnabled(downloading);
    add(tr("Resume"), TagResume)->setEnabled(!downloading);
    menu->addSeparator();
    add(tr("Delete"), TagDelete);
    add(tr("Delete All"), TagDeleteAll);
    menu->addSeparator();
    add(tr("Copy URL"), TagCopyUrl);
    add(tr("Go to Source Page"), TagGoToSource);
    if (task->mStatus == Failed)
        addFailureActions(menu, task);
    return menu;
}

// First in the menu: after a failure, what to do about it is what the user came for.
void DownloadingPage::addFailureActions(QMenu *menu, const SniffTask *task)
{
    // addMenuAction appends, so the new entries are taken out and put back before the old first
    // entry. Inserting each before that same entry keeps their order: the action, Details, a
    // separator, then Pause.
    QAction *first = menu->actions().value(0);
    const FailureWords::Action action = FailureWords::actionOf(mgr->failureOf(task));
    QList<QAction *> added;
    if (action != FailureWords::Action::None)
        added += addMenuAction(menu, FailureWords::actionText(action), TagFailureAction);
    added += addMenuAction(menu, tr("Details..."), TagFailureDetails);
    for (QAction *entry : added) {
        menu->removeAction(entry);
        menu->insertAction(first, entry);
    }
    menu->insertSeparator(first);
}

void DownloadingPage::showFailureDetails(const SniffTask *task)
{
    const QString error = ToolMessage(task->mFinishedInfo).msgMap().value(QStringLiteral("exception")).toString();
    auto *dialog = new FailureDetailsDlg(mgr->failureOf(task), error, sourcePageUrl(task->mUrl), this);
    // open() returns at once, so the dialog lives on the heap and deletes itself when it is
    // closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The task may be gone when the action is chosen: it is looked up again by the manager.
    connect(dialog, &FailureDetailsDlg::actionChosen, this,
            [this, task](FailureWords::Action action) { runFailureAction(task, action); });
    dialog->open();
}

void DownloadingPage::runFailureAction(const SniffTask *task, FailureWords::Action action)
{
    switch (action) {
    case FailureWords::Action::TurnOnCookies:
        emit cookiesRequested();
        break;
    case FailureWords::Action::UpdateEngine:
        // The task is handed to the manager before the request goes out, so a receiver that acts
        // at once still comes second.
        mgr->retryAfterEngineUpdate(task);
        emit engineUpdateRequested();
        break;
    case FailureWords::Action::GetJsRuntime:
        emit jsRuntimeRequested();
        break;
    case FailureWords::Action::None:
        break;
    }
}

// tasks must hold at least one entry, as the single-task actions use the first.
void DownloadingPage::onContextAction(ContextMenuTag tag, const QList<SniffTask *> &tasks)
{
    switch (tag) {
    case TagPause:
        for (SniffTask *task : tasks)
            mgr->pauseTask(task, false);
        break;
    case TagResume:
        for (SniffTask *task : tasks) {
            // A task whose run is going needs no second run in the same folder.
            if (task->mStatus != Downloading && task->mStatus != Converting)
                mgr->resumeTask(task);
        }
        break;
    case TagDelete:
        deleteSelected();
        break;
    case TagDeleteAll:
        onClickedDeleteAll();
        break;
    case TagCopyUrl: {
        QStringList urls;
        for (SniffTask *task : tasks)
            urls += sourcePageUrl(task->mUrl);
        QGuiApplication::clipboard()->setText(urls.join(QLatin1Char('\n')));
        break;
    }
    case TagGoToSource:
        QDesktopServices::openUrl(sourcePageAddress(tasks.first()->mUrl));
        break;
    case TagFailureDetails:
        showFailureDetails(tasks.first());
        break;
    case TagFailureAction:
        runFailureAction(tasks.first(), FailureWords::actionOf(mgr->failureOf(tasks.first())));
        break;
    default:
        break;
    }
}

void DownloadingPage::deleteSelected()
{
    if (askUser(tr("Are you sure to delete the downloading tasks which you select?"),
                {tr("Cancel"), tr("OK")}) != 2)
        return;
    // Read after the question and not before it: tasks may finish and leave the list while it is
    // open.
    const QList<SniffTask *> tasks = selectedTasks();
    for (SniffTask *task : tasks)
        mgr->removeDownloadingTask(task);
    mgr->saveDownloadingList();
}

void DownloadingPage::onItemSelectionChanged()
{
    emit selectionChanged(list->hasSelection());
}

void DownloadingPage::onRowButton(SniffTask *task, int id)
{
    if (id != DownloadRowPainter::kActionButton)
        return;
    if (task->mStatus == Waiting || task->mStatus == Downloading) {
        mgr->pauseTask(task, false);
        return;
    }
    if (task->mStatus == Converting)
        return; // the run goes on; its button is disabled
    // The status tested below is the one resumeTask leaves behind, not the one in which the button
    // was pressed.
    mgr->resumeTask(task);
    CoverCache::instance()->reload(task);
    // A thumbnail job only while no run goes for the task: the run reports the cover itself.
    if (msgThumbnail(task->mSniffInfo).isEmpty() && task->mStatus == Waiting && !task->mHasOperator
        && !task->mThumbOperator)
        mgr->startThumbJob(task);
}

void DownloadingPage::onMgrDeleteDownloadingTask(SniffTask *task)
{
    // Comes first, so that no late report of the task reaches a row that is gone.
    disconnect(task, nullptr, this, nullptr);
    mModel->removeTask(task);
    refreshTopButtons();
}

void DownloadingPage::onTaskStarted(const SniffTask *task)
{
    appLog(QStringLiteral("refresh_sniffStarted"), QString());
    rows->showStarted(task);
}

void DownloadingPage::onTaskSniffed(const SniffTask *task)
{
    // Only the host: a thumbnail address may carry a signature.
    appLog(QStringLiteral("taskSniffed thumb"), QUrl(msgThumbnail(task->mSniffInfo)).host());
    rows->showSniffed(task);
    offerFoundList(task);
}

// remove() both tests and forgets the address, so a later analysis of the same task does not offer
// the list again.
void DownloadingPage::offerFoundList(const SniffTask *task)
{
    // Only the analysis of an address pasted alone: a list's entries and restored tasks stay.
    if (!mSingleAddresses.remove(task->mUrl))
        return;
    // A record without playlist_count gives 0. With 0 or 1 the task stays a single clip; from 2 on
    // it is replaced by the list.
    const int length = ToolMessage(task->mSniffInfo).msgMap().value(QStringLiteral("playlist_count")).toInt();
    if (length < 2)
        return;
    appLog(QStringLiteral("listFoundByEngine"), QString::number(length));
    // Not from inside the task's own report: removing the task ends the run that sends it.
    QTimer::singleShot(0, this, [this, url = task->mUrl] { replaceWithList(url); });
}

// The task is searched by address because it may have gone since the call was posted; the list is
// offered in either case. The loop walks a copy, so the queue can change under it, and one match
// is enough since addTask refuses an address already queued.
void DownloadingPage::replaceWithList(const QString &url)
{
    const QList<SniffTask *> tasks = mgr->downloadingTasks();
    for (SniffTask *task : tasks) {
        if (task->mUrl == url) {
            mgr->removeDownloadingTask(task);
            mgr->saveDownloadingList();
            break;
        }
    }
    // yt-dlp took no single clip from the address, so it names a list only: no question.
    trackEvent(QStringLiteral("Download"), QStringLiteral("PastPlaylist"), QStringLiteral("FoundList"));
    addPlaylistEntries(url);
}

void DownloadingPage::onTaskDownloading(const SniffTask *task)
{
    rows->showDownloading(task, progressOf(task->mDownloadingInfo));
}

void DownloadingPage::onTaskConverting(const SniffTask *task)
{
    const float fraction = progressOf(task->mConvertingInfo);
    qDebug() << "onTaskConverting：" << fraction;
    rows->showConverting(task, fraction);
}

void DownloadingPage::onTaskFinished(const SniffTask *task)
{
    qDebug() << "Task Finished callback: " << task->mUrl;
    rows->showFinished(task);
}

void DownloadingPage::onTaskPaused(const SniffTask *task)
{
    rows->refreshState(task);
}

void DownloadingPage::onTaskResumed(const SniffTask *task)
{
    rows->refreshState(task);
}

EmptyListHint DownloadingPage::emptyHint() const
{
    return {tr("Nothing is downloading"),
            tr("Copy the address of a page with music, then press Paste URL. You can also drop links here."),
            QStringLiteral(":/tunavo-icon/tab_downloading.png")};
}

void DownloadingPage::changeEvent(QEvent *event)
{
    // The rows hold texts made in the former language, so the state of each row is written again.
    if (event->type() == QEvent::LanguageChange) {
        const QList<SniffTask *> tasks = mModel->tasks();
        mModel->fillRows([this, &tasks] {
            for (SniffTask *task : tasks)
                rows->refreshState(task);
        });
    }
    QWidget::changeEvent(event);
}
