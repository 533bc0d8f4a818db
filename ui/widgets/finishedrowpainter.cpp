/*
 * Lays out a row with the cover at the left, title and facts beside it and buttons at the right
 * edge. paintRow() draws the picture and the texts, while buttons() only describes the buttons:
 * their ids, places, images and tooltips. Both take the cover's place from coverRect(), which
 * keeps the play button over the picture. Subclasses supply the cover, facts and tooltips through
 * the virtual methods.
 */
#include "ui/widgets/finishedrowpainter.h"

#include "ui/widgets/tasklistmodel.h"

#include <QPainter>

namespace {

constexpr int kMargin = 20;
constexpr int kCoverWidth = 100;
constexpr int kCoverHeight = 60;
constexpr int kButtonSize = 32;
constexpr int kButtonGap = 6;
constexpr int kTitleHeight = 20;
constexpr int kTitleToFacts = 15;
constexpr int kFactsHeight = 16;

// Both buttons and the space before them.
constexpr int kButtonsWidth = 10 + kButtonSize + kButtonGap + kButtonSize;

// Fills in the first image only; buttons() adds the images at 1 and 2.
TaskRowButton button(int id, const QRect &rect, const QString &imageBase, const QString &toolTip)
{
    TaskRowButton result;
    result.id = id;
    result.rect = rect;
    result.images[0] = QStringLiteral(":/tunavo-icon/%1.png").arg(imageBase);
    result.toolTip = toolTip;
    return result;
}

} // namespace

FinishedRowPainter::FinishedRowPainter(ButtonIds ids)
    : mIds(ids)
{
}

// In a row 100 high the cover takes 20 to 79 from the top, which leaves the same margin below it.
QRect FinishedRowPainter::coverRect(const QRect &row)
{
    return QRect(row.left() + kMargin, row.top() + kMargin, kCoverWidth, kCoverHeight);
}

void FinishedRowPainter::paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                                  const TaskRowState &state) const
{
    const QRect coverArea = coverRect(rect);
    painter->drawPixmap(coverArea, cover(row, coverArea.size(), painter->device()->devicePixelRatioF()));
    painter->setPen(QColor(QStringLiteral("#D7D7D7")));
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, so it is
    // shrunk by one to keep the frame on the cover.
    painter->drawRect(coverArea.adjusted(0, 0, -1, -1));

    // QRect::right() is the last pixel inside, hence the + 1. For a row from 0, 800 wide, left is
    // 119 + 1 + 20 = 140.
    const int left = coverArea.right() + 1 + kMargin;
    // In that row the width is 799 - 20 - 80 - 20 - 140 = 539. A row too narrow for any text gets
    // 0 instead of a negative width.
    const int width = qMax(0, rect.right() - kMargin - kButtonsWidth - kMargin - left);
    paintText(painter, QRect(left, coverArea.top(), width, kTitleHeight), row.title, fontOfPointSize(10),
              QColor(QStringLiteral("#333333")), Qt::AlignLeft | Qt::AlignVCenter);
    const QColor iconTint(state.darkStyle ? QStringLiteral("#FFFFFF") : QStringLiteral("#AAAAAA"));
    paintFacts(painter, QRect(left, coverArea.top() + kTitleHeight + kTitleToFacts, width, kFactsHeight),
               facts(row), iconTint);
}

QVector<TaskRowButton> FinishedRowPainter::buttons(const QRect &rect, const TaskRowData &,
                                                   const TaskRowState &state) const
{
    const ToolTips tips = toolTips();
    // Centred on the row above its one-pixel separator.
    const int top = rect.top() + (rect.height() - 1 - kButtonSize) / 2;
    // In a row from 0, 800 wide, this covers 748 to 779, and the show-file button, moved 38 to the
    // left, covers 710 to 741.
    const QRect removeRect(rect.right() - kMargin - kButtonSize + 1, top, kButtonSize, kButtonSize);
    TaskRowButton show = button(mIds.showFile, removeRect.translated(-kButtonSize - kButtonGap, 0),
                                QStringLiteral("btn_folder_0"), tips.showFile);
    TaskRowButton remove = button(mIds.remove, removeRect, QStringLiteral("btn_delete_0"), tips.remove);
    for (int look = 1; look < 3; ++look) {
        show.images[look] = QStringLiteral(":/tunavo-icon/btn_folder_%1.png").arg(look);
        remove.images[look] = QStringLiteral(":/tunavo-icon/btn_delete_%1.png").arg(look);
    }
    QVector<TaskRowButton> result{show, remove};
    // The play button comes last and only while hovered, so the other two keep their positions in
    // the list.
    if (state.hovered) {
        // Over the cover, 30 in from its sides and 12 from its top and bottom: the picture's
        // own proportions.
        TaskRowButton play = button(mIds.play, coverRect(rect).adjusted(30, 12, -30, -12),
                                    QStringLiteral("bigplay"), tips.play);
        play.images[1] = QStringLiteral(":/tunavo-icon/bigplay_1.png");
        play.images[2] = QStringLiteral(":/tunavo-icon/bigplay_2.png");
        result << play;
    }
    return result;
}
