#pragma once

#include "ui/widgets/taskrowpainter.h"

#include <QCoreApplication>

// The row of a finished download: cover with a play button while hovered, title, the line of
// duration, size, file type and quality with their icons, and the show-file and delete buttons.
class DoneRowPainter : public TaskRowPainter
{
    Q_DECLARE_TR_FUNCTIONS(DoneTaskWidget)

public:
    enum Button { PlayButton = 1, ShowFileButton = 2, DeleteButton = 3 };

    int rowHeight() const override { return 100; }
    void paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                  const TaskRowState &state) const override;
    QVector<TaskRowButton> buttons(const QRect &rect, const TaskRowData &row,
                                   const TaskRowState &state) const override;

    static QRect coverRect(const QRect &rect);
};
