/*
 * Draws one task row in layers: background, row content, buttons, separator line. The view
 * supplies the row painter, the model and the row state, and the index only serves to find the
 * task. Without a row painter or a row for the task, nothing is drawn.
 */
#include "ui/widgets/tasklistdelegate.h"

#include "engine/tasks/snifftask.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"
#include "ui/widgets/taskrowpainter.h"

#include <QPainter>

TaskListDelegate::TaskListDelegate(TaskListView *view)
    : QStyledItemDelegate(view)
    , mView(view)
{
}

void TaskListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    TaskRowPainter *rowPainter = mView->rowPainter();
    TaskListModel *model = mView->taskModel();
    const auto *task = index.data(TaskListModel::TaskRole).value<SniffTask *>();
    // Looking the row up by task instead of index.row() stays correct when a proxy has filtered or
    // reordered the rows.
    const TaskRowData *row = model ? model->rowData(task) : nullptr;
    if (!rowPainter || !row)
        return;

    const TaskRowState state = mView->rowState(task, option.state & QStyle::State_Selected);
    QColor background(QStringLiteral("#FFFFFF"));
    // Selection is tested first, so a selected row under the mouse keeps the selection colour.
    if (state.selected)
        background = QColor(QStringLiteral("#DFEFF9"));
    else if (state.hovered)
        background = QColor(state.darkStyle ? QStringLiteral("#90D5A2") : QStringLiteral("#E8F2F7"));

    painter->save();
    painter->fillRect(option.rect, background);
    rowPainter->paintRow(painter, option.rect, *row, state);
    for (const TaskRowButton &button : rowPainter->buttons(option.rect, *row, state))
        TaskRowPainter::paintButton(painter, button, state);
    // bottom() is the last pixel line inside the rectangle, so the separator stays within this
    // row; drawn last, it lies over the content.
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                      QColor(QStringLiteral("#F2F2F2")));
    painter->restore();
}

QSize TaskListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The height falls back to 100 without a row painter, and the width never drops below 300.
    const int height = mView->rowPainter() ? mView->rowPainter()->rowHeight() : 100;
    return QSize(qMax(300, option.rect.width()), height);
}
