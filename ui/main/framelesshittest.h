#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

// Where a point of a frameless window lands: a resize band, the caption (drag) area, or the
// client area whose widgets receive the mouse.
enum class FrameHit { Client, Caption, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct FrameBands
{
    QRect window;        // window rectangle in the same units as the point
    int border = 5;      // width of each resize band
    bool resizable = true;
    bool fixedWidth = false;  // minimum width equals maximum width
    bool fixedHeight = false; // minimum height equals maximum height
};

// The resize band under pos, or Client. Bands are half-open, [left, left + border) and
// [right - border, right) with right = left + width; corners only when both sizes are free.
FrameHit frameBandHit(const FrameBands &bands, const QPoint &pos);

// Caption when pos (in caption coordinates) is on the caption widget itself or on one of its
// registered children; Client when it is outside or on any other child, which gets the mouse.
FrameHit captionHit(const QWidget *caption, const QList<QWidget *> &captionChildren,
                    const QPoint &pos);

Qt::Edges edgesOf(FrameHit hit);
Qt::CursorShape cursorOf(FrameHit hit); // Qt::ArrowCursor outside the bands

// The geometry after dragging the given edges by delta from start, kept within the size limits
// by holding the opposite edge still.
QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
                      const QSize &minimum, const QSize &maximum);
