/*
 * Turns the mouse, keyboard and paint events of a list into hover, press and click state kept per
 * task. Positions become tasks through TaskRole, which works through a proxy too, and viewIndexOf
 * leads back from a task to its row. Button rectangles are not stored: buttonsOf asks the row
 * painter for them at each event, passing the hover and press state held here, so a mouse move
 * updates the hover before it looks for a button. Removals and resets in the task model clear the
 * remembered tasks, and a shared timer advances the busy frame while the model counts busy rows.
 */
#include "ui/widgets/tasklistview.h"

#include "app/systemhelpers.h"
#include "engine/tasks/snifftask.h"
#include "ui/widgets/progresstimer.h"
#include "ui/widgets/tasklistdelegate.h"
#include "ui/widgets/tasklistmodel.h"

#include <QAbstractProxyModel>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

TaskListView::TaskListView(QWidget *parent)
    : QListView(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true); // one row height: layout and scrolling stay cheap at any count
    // Without tracking, move events come only while a mouse button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setMinimumWidth(300);
    setResizeMode(QListView::Adjust);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not own its delegate; the parent is what frees it.
    setItemDelegate(new TaskListDelegate(this));
    mDarkStyle = isDarkStyle();
}

TaskListView::~TaskListView() = default;

void TaskListView::setTaskModel(TaskListModel *model, QAbstractItemModel *shown)
{
    // Cut before mModel changes: forgetRemovedRows looks row numbers up in mModel, so a removal in
    // the old model would be applied to rows of the new one.
    if (mModel)
        disconnect(mModel, nullptr, this, nullptr);
    mModel = model;
    setModel(shown ? shown : model);
    if (!model)
        return;
    connect(model, &TaskListModel::busyCountChanged, this, &TaskListView::onBusyCountChanged);
    // Connected to the task model even when a proxy is shown, so the row numbers that arrive are
    // those of mModel.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &TaskListView::forgetRemovedRows);
    // A reset announces no row removals, so the remembered tasks are dropped here.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        mHoverTask = nullptr;
        mPressTask = nullptr;
    });
    // Rows may have become busy before the connection was made, so the present count is applied by
    // hand.
    onBusyCountChanged(model->busyCount());
}

void TaskListView::setRowPainter(std::unique_ptr<TaskRowPainter> painter)
{
    // The previous painter is destroyed here, and a pointer taken earlier from rowPainter() ends
    // with it.
    mPainter = std::move(painter);
    viewport()->update();
}

SniffTask *TaskListView::taskAt(const QPoint &viewportPos) const
{
    // Below the last row the index is invalid, its data is an empty QVariant, and the result is
    // null.
    return indexAt(viewportPos).data(TaskListModel::TaskRole).value<SniffTask *>();
}

QModelIndex TaskListView::viewIndexOf(const SniffTask *task) const
{
    if (!mModel)
        return QModelIndex();
    const QModelIndex source = mModel->indexOf(task);
    if (model() == mModel)
        return source;
    // Maps through one proxy, which has to sit directly on mModel. A row it filters out gives an
    // invalid index, which callers treat as not shown.
    if (const auto *proxy = qobject_cast<QAbstractProxyModel *>(model()))
        return proxy->mapFromSource(source);
    return QModelIndex();
}

QList<SniffTask *> TaskListView::selectedTasks() const
{
    QList<SniffTask *> tasks;
    if (!selectionModel())
        return tasks;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        if (auto *task = index.data(TaskListModel::TaskRole).value<SniffTask *>())
            tasks += task;
    }
    return tasks;
}

bool TaskListView::hasSelection() const
{
    return selectionModel() && selectionModel()->hasSelection();
}

void TaskListView::selectTask(const SniffTask *task)
{
    const QModelIndex index = viewIndexOf(task);
    // Adds to the selection; rows already selected stay so.
    if (index.isValid() && selectionModel())
        selectionModel()->select(index, QItemSelectionModel::Select);
}

void TaskListView::scrollToTask(const SniffTask *task)
{
    const QModelIndex index = viewIndexOf(task);
    if (index.isValid())
        scrollTo(index);
}

TaskRowState TaskListView::rowState(const SniffTask *task, bool selected) const
{
    TaskRowState state;
    state.selected = selected;
    state.hovered = task && task == mHoverTask;
    state.hoveredButton = state.hovered ? mHoverButton : -1;
    // Independent of the hover, so a held button still counts as pressed after the mouse has moved
    // to another row.
    state.pressedButton = task && task == mPressTask ? mPressButton : -1;
    state.darkStyle = mDarkStyle;
    state.busyFrame = mBusyFrame;
    return state;
}

QVector<TaskRowButton> TaskListView::buttonsOf(const SniffTask *task) const
{
    const QModelIndex index = viewIndexOf(task);
    const TaskRowData *row = mModel ? mModel->rowData(task) : nullptr;
    if (!mPainter || !index.isValid() || !row)
        return {};
    // The painter may show other buttons for a selected or hovered row, so it gets the row's real
    // state and not a default one.
    const bool selected = selectionModel() && selectionModel()->isSelected(index);
    return mPainter->buttons(visualRect(index), *row, rowState(task, selected));
}

QRect TaskListView::buttonRect(const SniffTask *task, int id) const
{
    for (const TaskRowButton &button : buttonsOf(task)) {
        if (button.id == id)
            return button.rect;
    }
    return QRect();
}

// The result points into the caller's vector, which must outlive it: keep the vector in a local,
// never pass a temporary. Where buttons overlap, the first one wins.
const TaskRowButton *TaskListView::findButton(const QVector<TaskRowButton> &buttons,
                                              const QPoint &pos) const
{
    for (const TaskRowButton &button : buttons) {
        if (button.rect.contains(pos))
            return &button;
    }
    return nullptr;
}

void TaskListView::mouseMoveEvent(QMouseEvent *event)
{
    SniffTask *task = taskAt(event->pos());
    // Hovering first, so that buttons shown only under the mouse are found.
    if (task != mHoverTask)
        setHover(task, -1);
    const QVector<TaskRowButton> buttons = buttonsOf(task);
    const TaskRowButton *button = findButton(buttons, event->pos());
    // Entering a row right on button 3 makes two calls: (task, -1) announces the new row, then
    // (task, 3) only repaints it.
    setHover(task, button ? button->id : -1);
    // The base class would take the move for a drag and could change the selection.
    if (mPressTask)
        return; // a held button keeps the mouse
    QListView::mouseMoveEvent(event);
}

void TaskListView::mousePressEvent(QMouseEvent *event)
{
    SniffTask *task = taskAt(event->pos());
    const QVector<TaskRowButton> buttons = buttonsOf(task);
    const TaskRowButton *button = findButton(buttons, event->pos());
    // A press on an enabled button is kept from the base class, so it leaves the selection alone.
    // On a disabled button it counts as an ordinary press on the row.
    if (event->button() == Qt::LeftButton && button && button->enabled) {
        mPressTask = task;
        mPressButton = button->id;
        repaintTask(task);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void TaskListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mPressTask) {
        QListView::mouseReleaseEvent(event);
        return;
    }
    SniffTask *task = mPressTask;
    const int id = mPressButton;
    // Cleared before the signal goes out, so a handler that removes the task or opens a dialog
    // finds no press pending.
    mPressTask = nullptr;
    mPressButton = -1;
    repaintTask(task);
    const QVector<TaskRowButton> buttons = buttonsOf(task);
    const TaskRowButton *button = findButton(buttons, event->pos());
    event->accept();
    // Pressing button 2 and releasing on button 3, on another row or on a button disabled
    // meanwhile sends nothing.
    if (event->button() == Qt::LeftButton && button && button->id == id && button->enabled
        && taskAt(event->pos()) == task)
        emit buttonClicked(task, id);
}

void TaskListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    SniffTask *task = taskAt(event->pos());
    const QVector<TaskRowButton> buttons = buttonsOf(task);
    // Qt sends the second press of a fast pair as a double click only, so it would otherwise be
    // lost. Buttons, disabled ones included, never lead to taskDoubleClicked.
    if (findButton(buttons, event->pos())) {
        mousePressEvent(event); // a quick second click on a button is another click
        return;
    }
    QListView::mouseDoubleClickEvent(event);
    if (task && event->button() == Qt::LeftButton)
        emit taskDoubleClicked(task);
}

void TaskListView::leaveEvent(QEvent *event)
{
    setHover(nullptr, -1);
    QListView::leaveEvent(event);
}

void TaskListView::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard the menu is about the current row, shown at that row.
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex index = keyboard ? currentIndex() : indexAt(event->pos());
    auto *task = index.data(TaskListModel::TaskRole).value<SniffTask *>();
    if (!task)
        return;
    // With five rows selected, a right click on one of them keeps all five; on a sixth row it
    // leaves only that one selected.
    if (selectionModel() && !selectionModel()->isSelected(index))
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    const QPoint global = keyboard ? viewport()->mapToGlobal(visualRect(index).center()) : event->globalPos();
    emit contextMenuRequested(task, global);
}

bool TaskListView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QVector<TaskRowButton> buttons = buttonsOf(taskAt(help->pos()));
        const TaskRowButton *button = findButton(buttons, help->pos());
        // Given the button's rectangle, Qt hides the tip once the mouse leaves it.
        if (button && !button->toolTip.isEmpty())
            QToolTip::showText(help->globalPos(), button->toolTip, viewport(), button->rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(event);
}

void TaskListView::changeEvent(QEvent *event)
{
    // Must precede the base call's repaint requests only in effect, as rowState and the empty hint
    // read the stored value when painting.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        mDarkStyle = isDarkStyle();
    QListView::changeEvent(event);
}

void TaskListView::setEmptyHint(const EmptyListHint &hint)
{
    mEmptyHint = hint;
    viewport()->update();
}

void TaskListView::paintEvent(QPaintEvent *event)
{
    // The base class paints first and is done with the viewport before a second painter opens on
    // it. The row count is that of the shown model, so a filter hiding every row brings up the
    // hint too.
    QListView::paintEvent(event);
    // Only an empty list pays for the hint; rows are never looked at.
    if (mEmptyHint.isEmpty() || !model() || model()->rowCount(rootIndex()) > 0)
        return;
    QPainter painter(viewport());
    paintEmptyListHint(&painter, viewport()->rect(), mEmptyHint, mDarkStyle);
}

void TaskListView::setHover(SniffTask *task, int button)
{
    if (task == mHoverTask && button == mHoverButton)
        return;
    SniffTask *old = mHoverTask;
    // The new state is stored before hoveredTaskChanged, so a handler calling rowState already
    // sees it. Moving between buttons of one row repaints without the signal.
    mHoverTask = task;
    mHoverButton = button;
    if (old != task) {
        repaintTask(old);
        emit hoveredTaskChanged(task);
    }
    repaintTask(task);
}

void TaskListView::repaintTask(const SniffTask *task)
{
    if (!task)
        return;
    const QModelIndex index = viewIndexOf(task);
    if (index.isValid())
        viewport()->update(visualRect(index));
}

void TaskListView::onBusyCountChanged(int count)
{
    // The shared clock ticks only while some row is busy.
    if (count > 0)
        connect(ProgressTimer::instance(), &ProgressTimer::timeout, this, &TaskListView::onBusyTick,
                Qt::UniqueConnection);
    else
        disconnect(ProgressTimer::instance(), &ProgressTimer::timeout, this, &TaskListView::onBusyTick);
}

void TaskListView::onBusyTick(int frame)
{
    // Stored even while hidden, so the next paint starts from the current frame.
    mBusyFrame = frame;
    if (!isVisible())
        return;
    // Only the rows in view move.
    const QRect area = viewport()->rect();
    // Walks down from the top row and stops at the first one starting below the viewport, so the
    // cost follows the rows in view and not the length of the list. An empty list gives an invalid
    // index and no pass.
    for (QModelIndex index = indexAt(area.topLeft()); index.isValid();
         index = index.sibling(index.row() + 1, 0)) {
        const QRect rect = visualRect(index);
        if (rect.top() > area.bottom())
            break;
        if (index.data(TaskListModel::BusyRole).toBool())
            viewport()->update(rect);
    }
}

// Runs before the rows go, while taskAt still answers for them. Both ends count: first 3 and last
// 5 check rows 3, 4 and 5.
void TaskListView::forgetRemovedRows(const QModelIndex &, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        SniffTask *task = mModel->taskAt(row);
        if (task == mHoverTask) {
            mHoverTask = nullptr;
            mHoverButton = -1;
        }
        if (task == mPressTask) {
            mPressTask = nullptr;
            mPressButton = -1;
        }
    }
}
