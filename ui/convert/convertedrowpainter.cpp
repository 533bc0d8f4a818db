/*
 * Supplies the finished-row painter with its three buttons, a cover from the shared cache and the
 * facts stored in the row. The cache is borrowed and must outlive the painter's use of it.
 */
#include "ui/convert/convertedrowpainter.h"

#include "ui/convert/convertcovers.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/tasklistmodel.h"

ConvertedRowPainter::ConvertedRowPainter(ConvertCovers *covers)
    : FinishedRowPainter({TagPlay, TagShowFile, TagDelete})
    , mCovers(covers)
{
}

void ConvertedRowPainter::setToolTips(const QString &play, const QString &showFile, const QString &remove)
{
    // Same order as the button tags given in the constructor.
    mToolTips = {play, showFile, remove};
}

QPixmap ConvertedRowPainter::cover(const TaskRowData &row, const QSize &, qreal ratio) const
{
    return mCovers->cover(row.task, ratio);
}

QStringList ConvertedRowPainter::facts(const TaskRowData &row) const
{
    return row.details;
}
