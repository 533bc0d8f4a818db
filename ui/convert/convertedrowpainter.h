#pragma once

#include "ui/widgets/finishedrowpainter.h"

class ConvertCovers;

// The row of a finished conversion: its cover is the picture the probe found in the source,
// its facts are the row's details; the page gives the tooltips in its own words.
class ConvertedRowPainter : public FinishedRowPainter
{
public:
    explicit ConvertedRowPainter(ConvertCovers *covers);

    void setToolTips(const QString &play, const QString &showFile, const QString &remove);

protected:
    QPixmap cover(const TaskRowData &row, const QSize &size, qreal ratio) const override;
    QStringList facts(const TaskRowData &row) const override;
    ToolTips toolTips() const override { return mToolTips; }

private:
    ConvertCovers *mCovers;
    ToolTips mToolTips;
};
