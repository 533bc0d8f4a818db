#pragma once

#include "ui/widgets/emptylisthint.h"
#include "ui/widgets/taskrowpainter.h"

#include <QListView>
#include <QPersistentModelIndex>

#include <memory>

class SniffTask;
class TaskListModel;

// The list of task rows of every task page: a view over a TaskListModel (directly or through
// a filter), rows painted by a TaskRowPainter. The view follows the mouse over the rows and
// their buttons, turns a press and release on the same button into buttonClicked, and shows
// the buttons' tooltips. Right-clicking a row selects it first, as a click would.
class TaskListView : public QListView
{
    Q_OBJECT

public:
    explicit TaskListView(QWidget *parent = nullptr);
    ~TaskListView() override;

    // shown is the model the view displays: the task model itself or a proxy over it.
    void setTaskModel(TaskListModel *model, QAbstractItemModel *shown = nullptr);
    TaskListModel *taskModel() const { return mModel; }
    void setRowPainter(std::unique_ptr<TaskRowPainter> painter);
    TaskRowPainter *rowPainter() const { return mPainter.get(); }

    SniffTask *taskAt(const QPoint &viewportPos) const;
    QModelIndex viewIndexOf(const SniffTask *task) const;
    // The tasks of the selected rows, in the order the selection reports them.
    QList<SniffTask *> selectedTasks() const;
    bool hasSelection() const;
    void selectTask(const SniffTask *task);
    void scrollToTask(const SniffTask *task);

    TaskRowState rowState(const SniffTask *task, bool selected) const;
    // Where a task's button is now, in viewport coordinates; empty when not shown.
    QRect buttonRect(const SniffTask *task, int id) const;
    int busyFrame() const { return mBusyFrame; }

    // Painted in the middle of the list while it shows no rows.
    void setEmptyHint(const EmptyListHint &hint);
    const EmptyListHint &emptyHint() const { return mEmptyHint; }

signals:
    void buttonClicked(SniffTask *task, int id);
    void contextMenuRequested(SniffTask *task, const QPoint &globalPos);
    void taskDoubleClicked(SniffTask *task);
    void hoveredTaskChanged(SniffTask *task);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const TaskRowButton *findButton(const QVector<TaskRowButton> &buttons, const QPoint &pos) const;
    QVector<TaskRowButton> buttonsOf(const SniffTask *task) const;
    void setHover(SniffTask *task, int button);
    void repaintTask(const SniffTask *task);
    void onBusyCountChanged(int count);
    void onBusyTick(int frame);
    void forgetRemovedRows(const QModelIndex &parent, int first, int last);

    TaskListModel *mModel = nullptr;
    std::unique_ptr<TaskRowPainter> mPainter;
    // Compared, never dereferenced: rows can go while the mouse rests on them.
    SniffTask *mHoverTask = nullptr;
    int mHoverButton = -1;
    SniffTask *mPressTask = nullptr;
    int mPressButton = -1;
    int mBusyFrame = 0;
    bool mDarkStyle = false; // read once per palette change, not per painted row
    EmptyListHint mEmptyHint;
};
