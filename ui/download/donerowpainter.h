#pragma once

#include "ui/widgets/finishedrowpainter.h"

#include <QCoreApplication>

// The row of a finished download: its cover comes from the cover cache, its facts from the
// tool's finished line, read only for the rows in view.
class DoneRowPainter : public FinishedRowPainter
{
    Q_DECLARE_TR_FUNCTIONS(DoneTaskWidget)

public:
    enum Button { PlayButton = 1, ShowFileButton = 2, DeleteButton = 3 };

    DoneRowPainter();

protected:
    QPixmap cover(const TaskRowData &row, const QSize &size, qreal ratio) const override;
    QStringList facts(const TaskRowData &row) const override;
    ToolTips toolTips() const override;
};
