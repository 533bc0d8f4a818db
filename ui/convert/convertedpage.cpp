#include "ui/convert/convertedpage.h"

#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "ui/convert/convertcovers.h"
#include "ui/convert/convertedrowpainter.h"
#include "ui/convert/convertedsearchproxy.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/deleteconfirmdlg.h"
#include "ui/widgets/desktophelpers.h"
#include "ui/widgets/messagebox8.h"
#include "ui/widgets/recordtexts.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

ConvertedPage::ConvertedPage(QWidget *parent, SniffMgr *manager)
    : QWidget(parent)
    , mgr(manager ? manager : SniffMgr::instance())
    , mCovers(std::make_unique<ConvertCovers>())
    , mSaveTimer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mSaveTimer->setSingleShot(true);
    mSaveTimer->setInterval(120);
    connect(mSaveTimer, &QTimer::timeout, this, [this] { mgr->saveConvertLists(); });

    list = new TaskListView(this);
    mModel = new TaskListModel(this);
    mProxy = new ConvertedSearchProxy(mModel, this);
    list->setTaskModel(mModel, mProxy);
    auto painter = std::make_unique<ConvertedRowPainter>(mCovers.get());
    mPainter = painter.get();
    list->setRowPainter(std::move(painter));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(list);
    list->setFocus();
    setStyleSheet(QStringLiteral("QListView {border: none; border-top: 1px solid #c2c2c2;}"));

    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ConvertedPage::onItemSelectionChanged);
    connect(list, &TaskListView::buttonClicked, this, &ConvertedPage::onButtonClicked);
    connect(list, &TaskListView::contextMenuRequested, this,
            [this](SniffTask *task, const QPoint &) { onPopContextMenu(task); });
    connect(list, &TaskListView::taskDoubleClicked, this, &ConvertedPage::onDoubleClickedItem);
    retranslate();
    onItemSelectionChanged();
}

ConvertedPage::~ConvertedPage()
{
    if (mSaveTimer->isActive())
        mgr->saveConvertLists();
}

void ConvertedPage::attachManager()
{
    connect(mgr, &SniffMgr::mgrAddDownloadedTask_c, this, &ConvertedPage::onMgrAddDownloadedTask);
    const QList<SniffTask *> tasks = mgr->convertedTasks();
    // Read when a row is painted or asked for: a long list costs no record reading at start.
    mModel->setTitleReader([](const SniffTask *task) { return QFileInfo(convertedFile(task)).fileName(); });
    mModel->setDetailsReader([](const SniffTask *task) { return detailsOf(task); });
    mModel->setTasks(tasks);
    if (!tasks.isEmpty() && !list->hasSelection())
        list->selectTask(tasks.first());
}

void ConvertedPage::describe(const SniffTask *task)
{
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
    return msgFilePath(task->mSniffInfo);
}

QList<SniffTask *> ConvertedPage::shownTasks() const
{
    QList<SniffTask *> tasks;
    for (int row = 0; row < mProxy->rowCount(); ++row)
        tasks += mProxy->index(row, 0).data(TaskListModel::TaskRole).value<SniffTask *>();
    return tasks;
}

void ConvertedPage::onSearchTextChanged(const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(sender())) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, QColor(text.isEmpty() ? QStringLiteral("#333333") : QStringLiteral("#444444")));
        edit->setPalette(palette);
    }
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
    const bool hadSelection = list->hasSelection();
    // The manager puts a new conversion first; the proxy shows it only if it matches.
    mModel->insertTask(atTop ? 0 : mModel->rowCount(), task);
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
    auto add = [this, menu](ContextMenuTag tag, const QString &text) {
        QAction *action = menu->addAction(text);
        action->setData(QVariant::fromValue(tag));
        connect(action, &QAction::triggered, this, &ConvertedPage::onContextAction);
    };
    add(TagShowFile, tr("Show the File"));
    add(TagPlay, tr("Play"));
    menu->addSeparator();
    add(TagDelete, tr("Delete"));
    add(TagDeleteAll, tr("Delete All"));
    return menu;
}

void ConvertedPage::onPopContextMenu(const SniffTask *task)
{
    QMenu *menu = buildContextMenu(task);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

void ConvertedPage::onContextAction()
{
    const auto *action = qobject_cast<QAction *>(sender());
    const QList<SniffTask *> selected = list->selectedTasks();
    if (!action || selected.isEmpty())
        return;
    bool deleteFiles = false;
    switch (action->data().value<ContextMenuTag>()) {
    case TagShowFile:
        showFile(selected.first());
        break;
    case TagPlay:
        playFile(selected.first());
        break;
    case TagDelete:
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
    const QList<SniffTask *> selected = list->selectedTasks();
    bool deleteFiles = false;
    if (selected.isEmpty() || !confirmDelete(tr("Are you sure to delete the items which you select?"), &deleteFiles))
        return;
    removeRows(selected, deleteFiles);
    scheduleSave();
}

void ConvertedPage::slot_removeitem(SniffTask *task)
{
    bool deleteFiles = false;
    if (!confirmDelete(tr("Are you sure to delete the items which you select?"), &deleteFiles))
        return;
    removeRow(task, deleteFiles);
    scheduleSave();
}

bool ConvertedPage::confirmDelete(const QString &text, bool *deleteFiles)
{
    DeleteConfirmDlg dialog;
    dialog.setMessage(text);
    dialog.setMinimumWidth(400);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *deleteFiles = dialog.isDeleteFilesChecked();
    return true;
}

void ConvertedPage::removeRow(SniffTask *task, bool deleteFile)
{
    if (!mModel->contains(task))
        return;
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
    const QList<SniffTask *> tasks = mModel->tasks();
    mModel->setTasks({});
    mCovers->clear();
    for (SniffTask *task : tasks) {
        mProxy->forget(task);
        mgr->removeConvertedTask(task, deleteFile);
    }
}

void ConvertedPage::onItemSelectionChanged()
{
    emit sig_ItemSelectionChanged(list->hasSelection());
}

void ConvertedPage::scheduleSave()
{
    mSaveTimer->start();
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
        mModel->fillRows([this, &tasks] {
            for (const SniffTask *task : tasks)
                describe(task);
        });
    }
    QWidget::changeEvent(event);
}
