/*
 * Joins a task model, its list view and the manager into the common base of a page. A menu choice
 * travels from the view's request through buildContextMenu and the action's tag to
 * onContextAction, together with the selected tasks. Change requests restart one timer, whose end
 * calls the save given to setUpSave. The list is null until setUpList has run, so hints,
 * shownTasks and the menu need that call first.
 */
#include "ui/widgets/taskpage.h"

#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "ui/widgets/covercache.h"
#include "ui/widgets/deleteconfirmdlg.h"
#include "ui/widgets/pixmaphelpers.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

TaskPage::TaskPage(QWidget *parent, SniffMgr *manager)
    : QWidget(parent)
    , mgr(manager ? manager : SniffMgr::instance())
    , mModel(new TaskListModel(this))
    , mSaveTimer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mSaveTimer->setSingleShot(true);
    connect(mSaveTimer, &QTimer::timeout, this, &TaskPage::saveNow);
}

TaskPage::~TaskPage()
{
    // The timer is a child object and still exists here. The save uses only the manager, which
    // therefore has to outlive the page.
    if (mSaveTimer->isActive())
        saveNow();
}

void TaskPage::saveNow()
{
    // Empty until setUpSave is called, and calling an empty std::function throws.
    if (mSave)
        mSave();
}

void TaskPage::setUpList(std::unique_ptr<TaskRowPainter> painter, QAbstractItemModel *shown)
{
    list = new TaskListView(this);
    list->setTaskModel(mModel, shown);
    list->setRowPainter(std::move(painter));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(list);
    connect(list, &TaskListView::contextMenuRequested, this, &TaskPage::popUpContextMenu);
    // The list hears of language changes like every widget; its hint follows them.
    list->installEventFilter(this);
    refreshEmptyHint();
}

void TaskPage::setSearchForHint(const QString &search)
{
    // A search of blanks only counts as none and brings the page's own hint back.
    mSearch = search.trimmed();
    refreshEmptyHint();
}

void TaskPage::refreshEmptyHint()
{
    if (mSearch.isEmpty()) {
        list->setEmptyHint(emptyHint());
        return;
    }
    list->setEmptyHint({tr("No results"), tr("Nothing here matches \"%1\".").arg(mSearch), QString()});
}

bool TaskPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list && event->type() == QEvent::LanguageChange)
        refreshEmptyHint();
    // The event is only observed; the list still receives it.
    return QWidget::eventFilter(watched, event);
}

void TaskPage::setUpSave(int delay, void (SniffMgr::*save)())
{
    mSaveTimer->setInterval(delay);
    // Copied so that the lambda holds the manager and not the page.
    SniffMgr *const manager = mgr;
    mSave = [manager, save] { (manager->*save)(); };
}

void TaskPage::scheduleSave()
{
    // Starting a running timer restarts it: with a delay of 500 ms, requests at 0, 300 and 600 ms
    // give one save at 1100 ms.
    mSaveTimer->start();
}

QList<SniffTask *> TaskPage::shownTasks() const
{
    QList<SniffTask *> tasks;
    const QAbstractItemModel *shown = list->model();
    // Reads the model on display, so rows hidden by a filter are left out.
    for (int row = 0; row < shown->rowCount(); ++row)
        tasks += shown->index(row, 0).data(TaskListModel::TaskRole).value<SniffTask *>();
    return tasks;
}

QAction *TaskPage::addMenuAction(QMenu *menu, const QString &text, ContextMenuTag tag)
{
    QAction *action = menu->addAction(text);
    // The tag travels in the action, which lets one slot serve all entries.
    action->setData(QVariant::fromValue(tag));
    connect(action, &QAction::triggered, this, &TaskPage::onMenuAction);
    return action;
}

void TaskPage::popUpContextMenu(SniffTask *task, const QPoint &globalPos)
{
    if (mMenu)
        mMenu->close();
    QMenu *menu = buildContextMenu(task);
    // Released once closed; a new request makes a new menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    mMenu = menu;
    // A closed menu is deleted later, perhaps when mMenu already names its successor; the
    // comparison keeps the old one from clearing the new.
    connect(menu, &QObject::destroyed, this, [this, menu] {
        if (mMenu == menu)
            mMenu = nullptr;
    });
    menu->popup(globalPos);
}

void TaskPage::onMenuAction()
{
    const auto *action = qobject_cast<QAction *>(sender());
    // Read when the entry is chosen, not when the menu opened, so tasks removed in between are
    // absent. If none is left, nothing happens.
    const QList<SniffTask *> selected = list->selectedTasks();
    if (action && !selected.isEmpty())
        onContextAction(action->data().value<ContextMenuTag>(), selected);
}

void TaskPage::connectTask(SniffTask *task)
{
    // The handlers are virtual, so the page's overrides are called. UniqueConnection lets a task
    // be connected again without its handlers running twice.
    connect(task, &SniffTask::taskStarted, this, &TaskPage::onTaskStarted, Qt::UniqueConnection);
    connect(task, &SniffTask::taskSniffed, this, &TaskPage::onTaskSniffed, Qt::UniqueConnection);
    connect(task, &SniffTask::taskDownloading, this, &TaskPage::onTaskDownloading, Qt::UniqueConnection);
    connect(task, &SniffTask::taskConverting, this, &TaskPage::onTaskConverting, Qt::UniqueConnection);
    connect(task, &SniffTask::taskFinished, this, &TaskPage::onTaskFinished, Qt::UniqueConnection);
    connect(task, &SniffTask::taskPaused, this, &TaskPage::onTaskPaused, Qt::UniqueConnection);
    connect(task, &SniffTask::taskResumed, this, &TaskPage::onTaskResumed, Qt::UniqueConnection);
}

void TaskPage::followCovers()
{
    // A lambda cannot be a unique connection, so call this once per page; a second call would
    // handle each picture twice.
    connect(CoverCache::instance(), &CoverCache::pictureArrived, this,
            [this](const SniffTask *task, const QImage &image) { onPictureArrived(task, image); });
}

void TaskPage::onPictureArrived(const SniffTask *task, const QImage &image)
{
    // The cache is shared, so pictures for tasks outside this page's model arrive here too and are
    // passed over.
    if (!mModel->contains(task) || image.isNull())
        return;
    mgr->saveTaskCover(task, pngBytes(image));
    mModel->refreshRow(task);
    // Covers arrive in bursts: one save of the lists after the burst.
    scheduleSave();
}

void TaskPage::colourSearchField(QObject *field, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        // Changes one colour in a copy of the palette, so the field's other colours stay.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, QColor(text.isEmpty() ? QStringLiteral("#333333") : QStringLiteral("#444444")));
        edit->setPalette(palette);
    }
}

// deleteFiles must not be null. It is written only on acceptance; after a cancel the caller's
// value is unchanged.
bool TaskPage::confirmDelete(const QString &text, bool *deleteFiles)
{
    DeleteConfirmDlg dialog;
    dialog.setMessage(text);
    dialog.setMinimumWidth(400);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *deleteFiles = dialog.isDeleteFilesChecked();
    return true;
}
