/*
 * Measures a heading and a text in their own fonts, adds up the height of the block with its
 * optional icon, and then draws the parts from top to bottom. The same width and flags serve
 * measuring and drawing, so the lines wrap alike in both.
 */
#include "ui/widgets/emptylisthint.h"

#include "ui/widgets/pixmaphelpers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kIconSize = 48;
constexpr int kMaxWidth = 440;
constexpr int kMargin = 24;
constexpr int kGap = 10;

// The blue of the side bar and the buttons; lighter on a dark palette.
QColor headingColor(bool dark)
{
    return dark ? QColor(0x6D, 0xB6, 0xE0) : QColor(0x2F, 0x93, 0xC9);
}

QColor textColor(bool dark)
{
    return dark ? QColor(0xA8, 0xA8, 0xA8) : QColor(0x7A, 0x7A, 0x7A);
}

QFont sizedFont(QFont font, int points, bool bold)
{
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

void paintEmptyListHint(QPainter *painter, const QRect &area, const EmptyListHint &hint, bool darkStyle)
{
    // An area 600 wide gives 440, one of 400 gives 352, and one of 48 or less leaves no room, so
    // nothing is drawn.
    const int width = qMin(kMaxWidth, area.width() - 2 * kMargin);
    if (width <= 0 || hint.isEmpty())
        return;
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QFont headingFont = sizedFont(painter->font(), 13, false);
    const QFont textFont = sizedFont(painter->font(), 10, false);
    // The 10000 is only ample height to wrap in; the box that comes back has the height the
    // wrapped lines really take.
    const QRect headingBox = QFontMetrics(headingFont).boundingRect(QRect(0, 0, width, 10000), flags, hint.heading);
    const QRect textBox = QFontMetrics(textFont).boundingRect(QRect(0, 0, width, 10000), flags, hint.text);
    const QPixmap icon = hint.icon.isEmpty() ? QPixmap() : QPixmap(hint.icon);
    // Without a usable icon its gap goes too, so the heading moves up by the full 58.
    const int iconHeight = icon.isNull() ? 0 : kIconSize + kGap;
    // A block 150 high in an area 400 high starts (400 - 150) * 2 / 5 = 100 below the top.
    const int height = iconHeight + headingBox.height() + kGap + textBox.height();

    // A little above the middle, where the eye rests in an empty area.
    int top = area.top() + qMax(kMargin, (area.height() - height) * 2 / 5);
    const int left = area.left() + (area.width() - width) / 2;
    // Font, pen and render hint are changed below; the caller gets its painter back as it was.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (!icon.isNull()) {
        QColor tint = headingColor(darkStyle);
        tint.setAlphaF(0.45);
        const QRect iconRect(area.left() + (area.width() - kIconSize) / 2, top, kIconSize, kIconSize);
        painter->drawPixmap(iconRect, tintPixmap(icon, tint));
        top += iconHeight;
    }
    painter->setFont(headingFont);
    painter->setPen(headingColor(darkStyle));
    painter->drawText(QRect(left, top, width, headingBox.height()), flags, hint.heading);
    top += headingBox.height() + kGap;
    painter->setFont(textFont);
    painter->setPen(textColor(darkStyle));
    painter->drawText(QRect(left, top, width, textBox.height()), flags, hint.text);
    painter->restore();
}
