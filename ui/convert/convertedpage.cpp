/*
 * Runs the list of finished conversions: one model holds the tasks, a proxy filters them by search
 * text, and a painter draws the rows with covers from a shared cache. The constructor builds these
 * parts, and attachManager() then fills the model and follows the manager's signal for new tasks.
 * Deletions, from a row button or the menu, are confirmed first and end in removeRow(), which
 * clears the page's own records before the manager takes the task out. Changes to the list
 * schedule a save instead of writing at once.
 */
#include "ui/convert/convertedpage.h"

#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "ui/convert/convertcovers.h"
#include "ui/convert/convertedrowpainter.h"
#include "ui/convert/convertedsearchproxy.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/desktophelpers.h"
#include "ui/widgets/messagebox8.h"
#include "ui/widgets/recordtexts.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>

ConvertedPage::ConvertedPage(QWidget *parent, SniffMgr *manager)
    : TaskPage(parent, manager)
    , mCovers(std::make_unique<ConvertCovers>())
{
    setUpSave(120, &SniffMgr::saveConvertLists);
    mProxy = new ConvertedSearchProxy(mModel, this);
    // The view takes over the painter, so a plain pointer is kept for setting tooltips later. The
    // painter borrows mCovers, the same cache that removeRow() clears entries from.
    auto painter = std::make_unique<ConvertedRowPainter>(mCovers.get());
    mPainter = painter.get();
    setUpList(std::move(painter), mProxy);
    list->setFocus();
    setStyleSheet(QStringLiteral("QListView {border: none; border-top: 1px solid #c2c2c2;}"));

    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ConvertedPage::onItemSelectionChanged);
    connect(list, &TaskListView::buttonClicked, this, &ConvertedPage::onButtonClicked);
    connect(list, &TaskListView::taskDoubleClicked, this, &ConvertedPage::onDoubleClickedItem);
    // Called once by hand because no language event has arrived yet; the call below likewise
    // reports the initial selection state to listeners.
    retranslate();
    onItemSelectionChanged();
}

// Defined here and not in the header, where ConvertCovers is only declared: unique_ptr needs the
// full type to delete it.
ConvertedPage::~ConvertedPage() = default;

void ConvertedPage::attachManager()
{
    connect(mgr, &SniffMgr::mgrAddDownloadedTask_c, this, &ConvertedPage::onMgrAddDownloadedTask);
    const QList<SniffTask *> tasks = mgr->convertedTasks();
    // Read when a row is painted or asked for: a long list costs no record reading at start.
    mModel->setTitleReader([](const SniffTask *task) { return QFileInfo(convertedFile(task)).fileName(); });
    // Both readers are in place before setTasks(), so the model can ask for the text of rows it
    // has just received.
    mModel->setDetailsReader([](const SniffTask *task) { return detailsOf(task); });
    mModel->setTasks(tasks);
    if (!tasks.isEmpty() && !list->hasSelection())
        list->selectTask(tasks.first());
}

void ConvertedPage::describe(const SniffTask *task)
{
    // Writes the texts straight into the model, unlike the readers set in attachManager(). It
    // serves rows added later and rows whose language changed.
    mModel->setTitle(task, QFileInfo(convertedFile(task)).fileName());
    mModel->setDetails(task, detailsOf(task));
}

QStringList ConvertedPage::detailsOf(const SniffTask *task)
{
    const QByteArray &finished = task->mFinishedInfo;
    // Painted under the name, and read out after it.
    return {durationText(finished), totalSizeText(finished), fileTypeText(finished), qualityText(finished)};
}

QString ConvertedPage::convertedFile(const SniffTask *task)
{
    // The path of the converted file comes from the sniff record; task->mUrl is the source file,
    // which the search proxy uses for its names.
    return msgFilePath(task->mSniffInfo);
}

EmptyListHint ConvertedPage::emptyHint() const
{
    return {tr("No converted files yet"), tr("Files you convert appear here when they are done."),
            QStringLiteral(":/tunavo-icon/tab_convert.png")};
}

void ConvertedPage::onSearchTextChanged(const QString &text)
{
    // sender() is the search field only while a signal is being delivered; in a direct call it
    // would be null.
    colourSearchField(sender(), text);
    setSearchForHint(text);
    searchText = text;
    mProxy->setSearchText(text);
}

void ConvertedPage::onMgrAddDownloadedTask(SniffTask *task)
{
    scheduleSave();
    addTask(task, true);
}

void ConvertedPage::addTask(SniffTask *task, bool atTop)
{
    // Read before the row goes in, so that a new conversion is selected only when the user had
    // nothing selected and never takes an existing selection away.
    const bool hadSelection = list->hasSelection();
    // The manager puts a new conversion first; the proxy shows it only if it matches.
    mModel->insertTask(atTop ? 0 : mModel->rowCount(), task);
    // Comes after the insertion because it sets the title and details of a row in the model.
    describe(task);
    if (!hadSelection)
        list->selectTask(task);
}

// ---- Buttons and menu ------------------------------------------------------------------------

void ConvertedPage::onButtonClicked(SniffTask *task, int id)
{
    switch (id) {
    case TagPlay:
        playFile(task);
        break;
    case TagShowFile:
        showFile(task);
        break;
    case TagDelete:
        slot_removeitem(task);
        break;
    default:
        break;
    }
}

void ConvertedPage::playFile(const SniffTask *task)
{
    const QString file = convertedFile(task);
    // isFile() is false for a folder as well as for a missing path, so both end in the message.
    if (QFileInfo(file).isFile())
        openLocalFile(file);
    else
        askUser(tr("File does not exist."), {tr("OK")});
}

void ConvertedPage::showFile(const SniffTask *task)
{
    const QString file = convertedFile(task);
    if (QFileInfo(file).isFile())
        showInFolder(file);
    else
        askUser(tr("File does not exist."), {tr("OK")});
}

void ConvertedPage::onDoubleClickedItem(const SniffTask *task)
{
    playFile(task);
}

QMenu *ConvertedPage::buildContextMenu(const SniffTask *)
{
    auto *menu = new QMenu(this);
    auto add = [this, menu](ContextMenuTag tag, const QString &text) { addMenuAction(menu, text, tag); };
    add(TagShowFile, tr("Show the File"));
    add(TagPlay, tr("Play"));
    menu->addSeparator();
    add(TagDelete, tr("Delete"));
    add(TagDeleteAll, tr("Delete All"));
    return menu;
}

void ConvertedPage::onContextAction(ContextMenuTag tag, const QList<SniffTask *> &selected)
{
    bool deleteFiles = false;
    switch (tag) {
    case TagShowFile:
        // Showing and playing act on the first selected task only, and first() needs a list that
        // is not empty.
        showFile(selected.first());
        break;
    case TagPlay:
        playFile(selected.first());
        break;
    case TagDelete:
        // Reads the selection from the list again instead of using the tasks passed in, so the
        // menu and a direct call share one path.
        onClickedDelete();
        break;
    case TagDeleteAll:
        if (confirmDelete(tr("Are you sure to delete all the items?"), &deleteFiles)) {
            removeAllRows(deleteFiles);
            scheduleSave();
        }
        break;
    default:
        break;
    }
}

// ---- Deleting --------------------------------------------------------------------------------

void ConvertedPage::onClickedDelete()
{
    // The selection is copied before the question and the removals, since taking rows out changes
    // it. An empty selection returns before any question is asked.
    const QList<SniffTask *> selected = list->selectedTasks();
    bool deleteFiles = false;
    if (selected.isEmpty() || !confirmDelete(tr("Are you sure to delete the items which you select?"), &deleteFiles))
        return;
    removeRows(selected, deleteFiles);
    scheduleSave();
}

void ConvertedPage::slot_removeitem(SniffTask *task)
{
    // Deletes the row whose button was pressed, whether or not it is selected. The flag is filled
    // in by the dialog and decides whether the file goes too.
    bool deleteFiles = false;
    if (!confirmDelete(tr("Are you sure to delete the items which you select?"), &deleteFiles))
        return;
    removeRow(task, deleteFiles);
    scheduleSave();
}

void ConvertedPage::removeRow(SniffTask *task, bool deleteFile)
{
    // Makes a repeated or outdated task harmless: the second call for the same pointer does
    // nothing.
    if (!mModel->contains(task))
        return;
    // With null for signal and slot this cuts every connection from the task to the page. The row,
    // cover and search key, all tied to the pointer, go next, and the manager comes last, so
    // nothing here still refers to the task once it is handed over.
    disconnect(task, nullptr, this, nullptr);
    mModel->removeTask(task);
    mCovers->forget(task);
    mProxy->forget(task);
    mgr->removeConvertedTask(task, deleteFile);
}

void ConvertedPage::removeRows(const QList<SniffTask *> &tasks, bool deleteFile)
{
    for (SniffTask *task : tasks)
        removeRow(task, deleteFile);
}

void ConvertedPage::removeAllRows(bool deleteFile)
{
    // Exactly the rows shown: tasks hidden by the search stay, and so do their files.
    removeRows(shownTasks(), deleteFile);
}

void ConvertedPage::onItemSelectionChanged()
{
    // Carries only whether something is selected, not which rows.
    emit sig_ItemSelectionChanged(list->hasSelection());
}

void ConvertedPage::retranslate()
{
    mPainter->setToolTips(tr("Play"), tr("Show the File"), tr("Delete"));
    list->setAccessibleName(tr("Converted"));
}

void ConvertedPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        const QList<SniffTask *> tasks = mModel->tasks();
        // The stored texts were made in the old language, so each row is described again. The
        // covers hold no text and stay cached.
        mModel->fillRows([this, &tasks] {
            for (const SniffTask *task : tasks)
                describe(task);
        });
    }
    QWidget::changeEvent(event);
}
