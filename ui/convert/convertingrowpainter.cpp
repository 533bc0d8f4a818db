/*
 * Draws a converting row from the model's row data plus a small per-task record held in a hash
 * here. Painting and the button list both look that record up by task pointer; a task without one
 * paints its facts and gets no button. The rectangles share one set of constants, so the text
 * column ends before the button starts.
 */
#include "ui/convert/convertingrowpainter.h"

#include "engine/tasks/snifftask.h"
#include "ui/convert/convertcovers.h"
#include "ui/convert/mediainfocover.h"
#include "ui/widgets/tasklistmodel.h"

#include <QPainter>

namespace {

constexpr int kMargin = 20;
constexpr int kButtonSize = 32;

// For a row 800 wide at x 0, left is 140 and right is 799 - 20 - 32 - 30 = 717, so the column is
// 577 wide. A row too narrow for it gives width 0, not a negative one.
QRect middleColumn(const QRect &row)
{
    // cover, 20 of spacing, the column, 20 + 10 of spacing, the button, the right margin
    const int left = row.left() + kMargin + kConvertCoverSize.width() + 20;
    const int right = row.right() - kMargin - kButtonSize - 30;
    return QRect(left, row.top() + kMargin, qMax(0, right - left), row.height() - 2 * kMargin);
}

} // namespace

ConvertingRowPainter::ConvertingRowPainter(ConvertCovers *covers)
    : mCovers(covers)
{
}

// The pointer leads into the hash, so use it at once: info() may add an entry and forget() may
// remove one.
const ConvertingRowInfo *ConvertingRowPainter::findInfo(const SniffTask *task) const
{
    const auto it = mInfo.constFind(task);
    return it == mInfo.constEnd() ? nullptr : &it.value();
}

QRect ConvertingRowPainter::coverRect(const QRect &row)
{
    return QRect(QPoint(row.left() + kMargin, row.top() + (row.height() - kConvertCoverSize.height()) / 2),
                 kConvertCoverSize);
}

void ConvertingRowPainter::paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                                    const TaskRowState &state) const
{
    const QRect cover = coverRect(rect);
    painter->drawPixmap(cover, mCovers->cover(row.task, painter->device()->devicePixelRatioF()));
    painter->setPen(QColor(QStringLiteral("#D7D7D7")));
    // A one-pixel outline reaches one pixel past the rectangle's size, hence the shrink to stay on
    // the cover's edge.
    painter->drawRect(cover.adjusted(0, 0, -1, -1));

    const QRect column = middleColumn(rect);
    paintText(painter, QRect(column.left(), column.top(), column.width(), 20), row.title,
              fontOfPointSize(10), QColor(QStringLiteral("#333333")), Qt::AlignLeft | Qt::AlignVCenter);

    const ConvertingRowInfo *info = findInfo(row.task);
    const QColor grey(QStringLiteral("#888888"));
    if (!info || info->infoMode) {
        // A row stopped by the user or by a failure also says why, above its facts.
        if (!row.status.isEmpty())
            paintText(painter, QRect(column.left(), column.top() + 21, column.width(), 18), row.status,
                      fontOfPointSize(9), grey, Qt::AlignLeft | Qt::AlignVCenter);
        // A converting row shows the icons as drawn.
        paintFacts(painter, QRect(column.left(), column.bottom() - 17, column.width(), 18), row.details,
                   QColor());
        return;
    }
    paintText(painter, QRect(column.left(), column.bottom() - 30, column.width(), 18), row.status,
              fontOfPointSize(9), grey, Qt::AlignLeft | Qt::AlignVCenter);
    if (row.progressVisible)
        paintProgress(painter, QRect(column.left(), column.bottom() - 6, column.width(), 5), row.progress,
                      row.busy, state.busyFrame);
}

QVector<TaskRowButton> ConvertingRowPainter::buttons(const QRect &rect, const TaskRowData &row,
                                                     const TaskRowState &) const
{
    const ConvertingRowInfo *info = findInfo(row.task);
    if (!info || info->buttonName.isEmpty())
        return {};
    TaskRowButton button;
    button.id = kActionButton;
    // QRect::right() is left + width - 1, so the + 1 leaves exactly the margin: in a row 800 wide
    // the button covers x 748 to 779.
    button.rect = QRect(rect.right() - kMargin - kButtonSize + 1, rect.top() + (rect.height() - kButtonSize) / 2,
                        kButtonSize, kButtonSize);
    for (int look = 0; look < 4; ++look)
        button.images[look] = QStringLiteral(":/tunavo-icon/btn_%1_%2.png").arg(info->buttonName).arg(look);
    button.toolTip = info->buttonToolTip;
    return {button};
}
