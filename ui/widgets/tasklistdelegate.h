#pragma once

#include <QStyledItemDelegate>

class TaskListView;

// Paints a task row of a TaskListView: the selection colour "#DFEFF9", the hover colour, the
// row itself through the view's row painter, its buttons and the separator line below it.
class TaskListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TaskListDelegate(TaskListView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TaskListView *mView;
};
