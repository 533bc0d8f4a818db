/*
 * Draws a tick box into header section 0 and turns left presses into checkAll, which carries the
 * box's state. mIsOn changes by a press on the box or by setOn; setOn sends no signal, so the
 * owner can match the box to the rows without changing them.
 */
#include "ui/download/checkboxheader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

CheckboxHeader::CheckboxHeader(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
}

void CheckboxHeader::setOn(bool on)
{
    mIsOn = on;
    viewport()->update();
}

void CheckboxHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0)
        return;
    QStyleOptionButton option;
    // 18 by 18 around the middle: a section of 40 by 30 at 0,0 has its centre at 19,14, so the box
    // starts at 11,6.
    option.rect = QRect(rect.center().x() - 8, rect.center().y() - 8, 18, 18);
    option.state = QStyle::State_Enabled | (mIsOn ? QStyle::State_On : QStyle::State_Off);
    style()->drawControl(QStyle::CE_CheckBox, &option, painter);
}

void CheckboxHeader::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (logicalIndexAt(event->pos()) == 0)
            mIsOn = !mIsOn;
        emit checkAll(mIsOn);
        viewport()->update();
    }
    QHeaderView::mousePressEvent(event);
}

void CheckboxHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (logicalIndexAt(event->pos()) != 0) {
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    // Not a section click: the box is not a sort or selection request.
    const bool clickable = sectionsClickable();
    // With clicks off, the base class ends the press but reports no section click. The former
    // setting is put back afterwards.
    setSectionsClickable(false);
    QHeaderView::mouseReleaseEvent(event);
    setSectionsClickable(clickable);
}

void CheckboxHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second click on the box is a second click, not a double click.
    mousePressEvent(event);
}
