#pragma once

#include "ui/widgets/taskrowpainter.h"

#include <QStringList>

class QPixmap;
class QSize;

// The row of a finished task, downloaded or converted: the cover with a play button while the
// mouse is over the row, the title, the line of duration, size, file type and quality with
// their icons, and the show-file and delete buttons. Each kind of row passes what differs:
// where its cover and facts come from, the ids its page knows the buttons by, their tooltips.
class FinishedRowPainter : public TaskRowPainter
{
public:
    struct ButtonIds
    {
        int play;
        int showFile;
        int remove;
    };
    struct ToolTips
    {
        QString play;
        QString showFile;
        QString remove;
    };

    explicit FinishedRowPainter(ButtonIds ids);

    int rowHeight() const override { return 100; }
    void paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                  const TaskRowState &state) const override;
    QVector<TaskRowButton> buttons(const QRect &rect, const TaskRowData &row,
                                   const TaskRowState &state) const override;

    static QRect coverRect(const QRect &row);

protected:
    virtual QPixmap cover(const TaskRowData &row, const QSize &size, qreal ratio) const = 0;
    // Duration, size, file type and quality, in that order.
    virtual QStringList facts(const TaskRowData &row) const = 0;
    virtual ToolTips toolTips() const = 0;

private:
    ButtonIds mIds;
};
