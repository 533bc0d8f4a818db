/*
 * Maps a point to a part of the frame, and that part to the edges, cursor and rectangle that
 * follow from it. The functions keep no state. Callers ask frameBandHit first and captionHit only
 * when that gives Client, so a resize band wins over the caption beneath it. edgesOf then yields
 * the edges that resizedGeometry moves.
 */
#include "ui/main/framelesshittest.h"

#include <QWidget>

#include <algorithm>

FrameHit frameBandHit(const FrameBands &bands, const QPoint &pos)
{
    if (!bands.resizable)
        return FrameHit::Client;
    const QRect &w = bands.window;
    const int b = bands.border;
    // QRect::right() would be x + width - 1, so the exclusive side is computed here. With x 100,
    // width 800 and border 5, right is 900, the left band covers 100 to 104 and the right band 895
    // to 899.
    const int right = w.x() + w.width();
    const int bottom = w.y() + w.height();
    const bool left = pos.x() >= w.x() && pos.x() < w.x() + b;
    const bool rightBand = pos.x() >= right - b && pos.x() < right;
    const bool top = pos.y() >= w.y() && pos.y() < w.y() + b;
    const bool bottomBand = pos.y() >= bottom - b && pos.y() < bottom;

    // Later matches replace earlier ones: where bands overlap in a tiny window, right wins over
    // left and top over bottom.
    FrameHit hit = FrameHit::Client;
    if (!bands.fixedWidth) {
        if (left)
            hit = FrameHit::Left;
        if (rightBand)
            hit = FrameHit::Right;
    }
    if (!bands.fixedHeight) {
        if (bottomBand)
            hit = FrameHit::Bottom;
        if (top)
            hit = FrameHit::Top;
    }
    // With a fixed width, a point in the top left corner stays Top, because only the height can
    // change.
    if (!bands.fixedWidth && !bands.fixedHeight) {
        if (bottomBand && left)
            hit = FrameHit::BottomLeft;
        if (bottomBand && rightBand)
            hit = FrameHit::BottomRight;
        if (top && left)
            hit = FrameHit::TopLeft;
        if (top && rightBand)
            hit = FrameHit::TopRight;
    }
    return hit;
}

FrameHit captionHit(const QWidget *caption, const QList<QWidget *> &captionChildren,
                    const QPoint &pos)
{
    if (!caption || !caption->rect().contains(pos))
        return FrameHit::Client;
    // childAt gives the innermost visible child, so registering a container does not cover the
    // widgets inside it.
    QWidget *child = caption->childAt(pos);
    if (!child || captionChildren.contains(child))
        return FrameHit::Caption;
    return FrameHit::Client;
}

Qt::Edges edgesOf(FrameHit hit)
{
    switch (hit) {
    case FrameHit::Left: return Qt::LeftEdge;
    case FrameHit::Right: return Qt::RightEdge;
    case FrameHit::Top: return Qt::TopEdge;
    case FrameHit::Bottom: return Qt::BottomEdge;
    case FrameHit::TopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case FrameHit::TopRight: return Qt::TopEdge | Qt::RightEdge;
    case FrameHit::BottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case FrameHit::BottomRight: return Qt::BottomEdge | Qt::RightEdge;
    case FrameHit::Client:
    case FrameHit::Caption:
        break;
    }
    // Empty edges convert to false, which is how the mouse handler tells a band from the caption
    // and the client area.
    return {};
}

Qt::CursorShape cursorOf(FrameHit hit)
{
    switch (hit) {
    case FrameHit::Left:
    case FrameHit::Right: return Qt::SizeHorCursor;
    case FrameHit::Top:
    case FrameHit::Bottom: return Qt::SizeVerCursor;
    case FrameHit::TopLeft:
    case FrameHit::BottomRight: return Qt::SizeFDiagCursor;
    case FrameHit::TopRight:
    case FrameHit::BottomLeft: return Qt::SizeBDiagCursor;
    case FrameHit::Client:
    case FrameHit::Caption:
        break;
    }
    return Qt::ArrowCursor;
}

QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
                      const QSize &minimum, const QSize &maximum)
{
    int left = start.x(), top = start.y();
    int right = start.x() + start.width(), bottom = start.y() + start.height();
    // std::clamp is undefined when low exceeds high, so a maximum below the minimum is raised to
    // it.
    auto clampSpan = [](int span, int low, int high) { return std::clamp(span, low, std::max(low, high)); };
    // The span is limited first and the moved edge derived from the still one. From x 100 and
    // width 300 with a minimum of 200, dragging left by +150 asks for 150, gets 200, and puts left
    // at 200 while right stays 400.
    if (edges & Qt::LeftEdge)
        left = right - clampSpan(right - (left + delta.x()), minimum.width(), maximum.width());
    if (edges & Qt::RightEdge)
        right = left + clampSpan(right + delta.x() - left, minimum.width(), maximum.width());
    if (edges & Qt::TopEdge)
        top = bottom - clampSpan(bottom - (top + delta.y()), minimum.height(), maximum.height());
    if (edges & Qt::BottomEdge)
        bottom = top + clampSpan(bottom + delta.y() - top, minimum.height(), maximum.height());
    return QRect(left, top, right - left, bottom - top);
}
