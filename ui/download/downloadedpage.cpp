#include "ui/download/downloadedpage.h"

#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "ui/download/donerowpainter.h"
#include "ui/download/sourceurl.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/covercache.h"
#include "ui/widgets/deleteconfirmdlg.h"
#include "ui/widgets/desktophelpers.h"
#include "ui/widgets/messagebox8.h"
#include "ui/widgets/pixmaphelpers.h"
#include "ui/widgets/taskfilterproxy.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// More tabs than this at once are asked for first.
constexpr int kMaxSourceTabs = 10;

QString filePathOf(const SniffTask *task)
{
    return msgFilePath(task->mSniffInfo);
}

} // namespace

DownloadedPage::DownloadedPage(QWidget *parent, SniffMgr *manager)
    : QWidget(parent)
    , mgr(manager ? manager : SniffMgr::instance())
    , mSaveTimer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    createUi();
    mSaveTimer->setSingleShot(true);
    mSaveTimer->setInterval(1000);
    connect(mSaveTimer, &QTimer::timeout, this, [this] { mgr->saveDownloadLists(); });
    connect(CoverCache::instance(), &CoverCache::pictureArrived, this, &DownloadedPage::onPictureArrived);
    showTasks(mgr->doneTasks());
    onItemSelectionChanged();
}

DownloadedPage::~DownloadedPage() = default;

void DownloadedPage::createUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    model = new TaskListModel(this);
    // Read when a row is painted or searched: ten thousand rows cost no record reading at start.
    model->setTitleReader([](const SniffTask *task) { return task->title(); });
    proxy = new TaskFilterProxy(this);
    proxy->setTaskModel(model);
    list = new TaskListView(this);
    list->setAccessibleName(tr("Downloaded"));
    list->setTaskModel(model, proxy);
    list->setRowPainter(std::make_unique<DoneRowPainter>());
    layout->addWidget(list);
    list->setFocus();
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DownloadedPage::onItemSelectionChanged);
    connect(list, &TaskListView::contextMenuRequested, this, &DownloadedPage::onPopContextMenu);
    connect(list, &TaskListView::buttonClicked, this, &DownloadedPage::onRowButton);
    connect(list, &TaskListView::taskDoubleClicked, this, &DownloadedPage::onDoubleClickedItem);
    setStyleSheet(QStringLiteral("QListView {border: none; border-top: 1px solid #c2c2c2;}"));
}

void DownloadedPage::attachManager()
{
    // The constructor showed the list already unless the window loaded it since.
    if (model->tasks() != mgr->doneTasks())
        showTasks(mgr->doneTasks());
    connect(mgr, &SniffMgr::mgrAddDownloadedTask, this, &DownloadedPage::onMgrAddDownloadedTask);
}

void DownloadedPage::showTasks(const QList<SniffTask *> &tasks)
{
    model->setTasks(tasks);
    if (!tasks.isEmpty() && !list->hasSelection())
        list->selectTask(tasks.first());
}

void DownloadedPage::addTaskRow(SniffTask *task, int row)
{
    const bool select = !list->hasSelection();
    model->insertTask(row, task);
    if (select)
        list->selectTask(task);
}

QList<SniffTask *> DownloadedPage::shownTasks() const
{
    QList<SniffTask *> tasks;
    for (int row = 0; row < proxy->rowCount(); ++row)
        tasks += proxy->index(row, 0).data(TaskListModel::TaskRole).value<SniffTask *>();
    return tasks;
}

void DownloadedPage::onMgrAddDownloadedTask(SniffTask *task)
{
    mgr->saveDownloadLists();
    // The manager puts a finished task first.
    addTaskRow(task, 0);
}

void DownloadedPage::onSearchTextChanged(const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(sender())) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, QColor(text.isEmpty() ? QStringLiteral("#333333") : QStringLiteral("#444444")));
        edit->setPalette(palette);
    }
    // Typing goes on: the filter runs once the keystrokes pause.
    proxy->setSearchTextLater(text);
}

void DownloadedPage::onItemSelectionChanged()
{
    emit sig_ItemSelectionChanged(list->hasSelection());
}

void DownloadedPage::onPopContextMenu(SniffTask *, const QPoint &globalPos)
{
    if (mMenu)
        mMenu->close();
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose); // released once closed
    auto add = [this, menu](const QString &text, ContextMenuTag tag) {
        QAction *action = menu->addAction(text);
        action->setData(int(tag));
        connect(action, &QAction::triggered, this, &DownloadedPage::onContextAction);
    };
    add(tr("Show the File"), TagShowFile);
    add(tr("Play"), TagPlay);
    menu->addSeparator();
    add(tr("Delete"), TagDelete);
    add(tr("Delete All"), TagDeleteAll);
    menu->addSeparator();
    add(tr("Copy URL"), TagCopyUrl);
    add(tr("Go to Source Page"), TagGoToSource);
    mMenu = menu;
    connect(menu, &QObject::destroyed, this, [this, menu] {
        if (mMenu == menu)
            mMenu = nullptr;
    });
    menu->popup(globalPos);
}

void DownloadedPage::onContextAction()
{
    auto *action = qobject_cast<QAction *>(sender());
    const QList<SniffTask *> tasks = list->selectedTasks();
    if (!action || tasks.isEmpty())
        return;
    bool deleteFiles = false;
    switch (action->data().value<int>()) {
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

bool DownloadedPage::confirmDelete(const QString &text, bool *deleteFiles)
{
    DeleteConfirmDlg dialog;
    dialog.setMessage(text);
    dialog.setMinimumWidth(400);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *deleteFiles = dialog.isDeleteFilesChecked();
    return true;
}

void DownloadedPage::removeRow(SniffTask *task, bool deleteFiles)
{
    if (!model->removeTask(task))
        return;
    const QString file = filePathOf(task);
    mgr->removeDoneTask(task, deleteFiles);
    if (deleteFiles && !file.isEmpty()) {
        // The lyrics file beside the audio belongs to the task too.
        const QFileInfo info(file);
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

void DownloadedPage::onPictureArrived(const SniffTask *task, const QImage &image, const QString &)
{
    if (!model->contains(task) || image.isNull())
        return;
    const_cast<SniffTask *>(task)->saveCover(pngBytes(image));
    model->refreshRow(task);
    mSaveTimer->start();
}
