/*
 * Shows the finished tasks through a search filter and plays, reveals or deletes their files. The
 * manager holds the list of tasks, mModel mirrors it row by row, proxy hides what the search does
 * not match, and list shows the rest. Clicks and menu choices come in through onRowButton and
 * onContextAction. Deletions run through removeRow, which takes the row out before the manager
 * drops the task; its callers save the lists once, after the whole batch.
 */
#include "ui/download/downloadedpage.h"

#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "ui/download/donerowpainter.h"
#include "ui/download/sourceurl.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/desktophelpers.h"
#include "ui/widgets/messagebox8.h"
#include "ui/widgets/taskfilterproxy.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

namespace {

// More tabs than this at once are asked for first.
constexpr int kMaxSourceTabs = 10;

// The path is read from mSniffInfo, while the track count in removeRow is read from mFinishedInfo.
// It may be empty; checkFileExists treats that as a missing file.
QString filePathOf(const SniffTask *task)
{
    return msgFilePath(task->mSniffInfo);
}

} // namespace

DownloadedPage::DownloadedPage(QWidget *parent, SniffMgr *manager)
    : TaskPage(parent, manager)
{
    // Comes first: showTasks needs the list that is set up here.
    createUi();
    setUpSave(1000, &SniffMgr::saveDownloadLists);
    followCovers();
    showTasks(mgr->doneTasks());
    onItemSelectionChanged();
}

DownloadedPage::~DownloadedPage() = default;

void DownloadedPage::createUi()
{
    // Read when a row is painted or searched: ten thousand rows cost no record reading at start.
    mModel->setTitleReader([](const SniffTask *task) { return task->title(); });
    // The filter sits between model and view, so a search hides rows without touching mModel, and
    // a row's number in the view can differ from its number in the model.
    proxy = new TaskFilterProxy(this);
    proxy->setTaskModel(mModel);
    setUpList(std::make_unique<DoneRowPainter>(), proxy);
    list->setAccessibleName(tr("Downloaded"));
    list->setFocus();
    // Has to follow setUpList: a Qt view gets a new selection model whenever its model is set.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DownloadedPage::onItemSelectionChanged);
    connect(list, &TaskListView::buttonClicked, this, &DownloadedPage::onRowButton);
    connect(list, &TaskListView::taskDoubleClicked, this, &DownloadedPage::onDoubleClickedItem);
    setStyleSheet(QStringLiteral("QListView {border: none; border-top: 1px solid #c2c2c2;}"));
}

void DownloadedPage::attachManager()
{
    // The constructor showed the list already unless the window loaded it since.
    if (mModel->tasks() != mgr->doneTasks())
        showTasks(mgr->doneTasks());
    // A plain connect: a second call of attachManager would deliver each new download twice.
    connect(mgr, &SniffMgr::mgrAddDownloadedTask, this, &DownloadedPage::onMgrAddDownloadedTask);
}

void DownloadedPage::showTasks(const QList<SniffTask *> &tasks)
{
    mModel->setTasks(tasks);
    if (!tasks.isEmpty() && !list->hasSelection())
        list->selectTask(tasks.first());
}

void DownloadedPage::addTaskRow(SniffTask *task, int row)
{
    // Only an empty selection moves to the new row; a download that ends must not change what the
    // user has picked.
    const bool select = !list->hasSelection();
    mModel->insertTask(row, task);
    if (select)
        list->selectTask(task);
}

void DownloadedPage::onMgrAddDownloadedTask(SniffTask *task)
{
    mgr->saveDownloadLists();
    // The manager puts a finished task first.
    addTaskRow(task, 0);
}

EmptyListHint DownloadedPage::emptyHint() const
{
    return {tr("No downloads yet"),
            tr("Songs you download appear here when they are done, ready to play or to show in their folder."),
            QStringLiteral(":/tunavo-icon/tab_downloading.png")};
}

void DownloadedPage::onSearchTextChanged(const QString &text)
{
    colourSearchField(sender(), text);
    setSearchForHint(text);
    // Typing goes on: the filter runs once the keystrokes pause.
    proxy->setSearchTextLater(text);
}

void DownloadedPage::onItemSelectionChanged()
{
    emit sig_ItemSelectionChanged(list->hasSelection());
}

QMenu *DownloadedPage::buildContextMenu(const SniffTask *)
{
    auto *menu = new QMenu(this);
    auto add = [this, menu](const QString &text, ContextMenuTag tag) { addMenuAction(menu, text, tag); };
    add(tr("Show the File"), TagShowFile);
    add(tr("Play"), TagPlay);
    menu->addSeparator();
    add(tr("Delete"), TagDelete);
    add(tr("Delete All"), TagDeleteAll);
    menu->addSeparator();
    add(tr("Copy URL"), TagCopyUrl);
    add(tr("Go to Source Page"), TagGoToSource);
    return menu;
}

// tasks must not be empty, as the single-task actions take its first entry. deleteFiles is filled
// in by the confirm question and stays false unless it is set there.
void DownloadedPage::onContextAction(ContextMenuTag tag, const QList<SniffTask *> &tasks)
{
    bool deleteFiles = false;
    switch (tag) {
    case TagDelete:
        if (confirmDelete(tr("Are you sure to delete the items which you select?"), &deleteFiles)) {
            removeRows(tasks, deleteFiles);
            mgr->saveDownloadLists();
        }
        break;
    case TagDeleteAll:
        if (confirmDelete(tr("Are you sure to delete all the items?"), &deleteFiles)) {
            removeAllRows(deleteFiles);
            mgr->saveDownloadLists();
        }
        break;
    case TagCopyUrl: {
        QStringList urls;
        for (SniffTask *task : tasks)
            urls += sourcePageUrl(task->mUrl);
        QGuiApplication::clipboard()->setText(urls.join(QLatin1Char('\n')));
        break;
    }
    case TagGoToSource:
        goToSourcePages(tasks);
        break;
    case TagShowFile:
        if (checkFileExists(filePathOf(tasks.first())))
            showInFolder(filePathOf(tasks.first()));
        break;
    case TagPlay:
        onDoubleClickedItem(tasks.first());
        break;
    default:
        break;
    }
}

// With 25 tasks the question offers the first 10; exactly 10 open without asking. askUser counts
// its buttons from 1, so 2 is OK and any other answer opens nothing.
void DownloadedPage::goToSourcePages(const QList<SniffTask *> &tasks)
{
    QList<SniffTask *> opened = tasks;
    if (tasks.size() > kMaxSourceTabs) {
        const QString question = tr("%1 tasks are selected. Open the source pages of the first %2 of them?")
                                     .arg(tasks.size()).arg(kMaxSourceTabs);
        if (askUser(question, {tr("Cancel"), tr("OK")}) != 2)
            return;
        opened = tasks.mid(0, kMaxSourceTabs);
    }
    for (SniffTask *task : qAsConst(opened))
        QDesktopServices::openUrl(sourcePageAddress(task->mUrl));
}

// Tells the user itself when the file is missing, so callers just skip their action. A folder
// counts as existing too, which lets the row of an album through.
bool DownloadedPage::checkFileExists(const QString &path)
{
    if (!path.isEmpty() && QFileInfo::exists(path))
        return true;
    askUser(tr("File does not exist."), {tr("OK")});
    return false;
}

void DownloadedPage::onRowButton(SniffTask *task, int id)
{
    switch (id) {
    case DoneRowPainter::PlayButton:
        onDoubleClickedItem(task);
        break;
    case DoneRowPainter::ShowFileButton:
        if (checkFileExists(filePathOf(task)))
            showInFolder(filePathOf(task));
        break;
    case DoneRowPainter::DeleteButton:
        onDeleteItem(task);
        break;
    default:
        break;
    }
}

void DownloadedPage::onDoubleClickedItem(SniffTask *task)
{
    if (checkFileExists(filePathOf(task)))
        openLocalFile(filePathOf(task));
}

void DownloadedPage::onDeleteItem(SniffTask *task)
{
    bool deleteFiles = false;
    if (!confirmDelete(tr("Are you sure to delete the item?"), &deleteFiles))
        return;
    removeRow(task, deleteFiles);
    mgr->saveDownloadLists();
}

void DownloadedPage::onClickedDelete()
{
    // The confirm question below blocks, so the button is first put back to its raised look. On a
    // direct call sender() is null and this step is skipped.
    if (auto *button = qobject_cast<QAbstractButton *>(sender())) {
        button->setDown(false);
        button->setEnabled(false);
        button->setEnabled(true);
    }
    const QList<SniffTask *> tasks = list->selectedTasks();
    if (tasks.isEmpty())
        return;
    bool deleteFiles = false;
    if (!confirmDelete(tr("Are you sure to delete the items which you select?"), &deleteFiles))
        return;
    removeRows(tasks, deleteFiles);
    mgr->saveDownloadLists();
}

// A task without a row ends here, so one that has already been removed is not handed to the
// manager a second time.
void DownloadedPage::removeRow(SniffTask *task, bool deleteFiles)
{
    if (!mModel->removeTask(task))
        return;
    // Path and track count are read before removeDoneTask; after that call the task is not touched
    // again.
    const QString file = filePathOf(task);
    const bool album = msgTrackCount(task->mFinishedInfo) > 0; // its files go with the task
    mgr->removeDoneTask(task, deleteFiles);
    if (deleteFiles && !file.isEmpty() && !album) {
        // The lyrics file beside the audio belongs to the task too.
        const QFileInfo info(file);
        // completeBaseName cuts just the last suffix: for "Song.live.mp3" the file removed is
        // "Song.live.lrc" in the same folder. If there is no such file, remove returns false and
        // nothing else happens.
        QFile::remove(info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(".lrc"));
    }
}

void DownloadedPage::removeRows(const QList<SniffTask *> &tasks, bool deleteFiles)
{
    for (SniffTask *task : tasks)
        removeRow(task, deleteFiles);
}

void DownloadedPage::removeAllRows(bool deleteFiles)
{
    // Exactly the rows shown: tasks hidden by the search stay.
    removeRows(shownTasks(), deleteFiles);
}
