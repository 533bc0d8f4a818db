/*
 * Cuts an image into a grid of three by three and pairs each part with its place in the target, so
 * that corners keep their size, edges stretch along one axis and the middle along both.
 * nineSlicePieces() does the geometry in logical pixels, and drawNineSlice() turns the source
 * parts into the pixmap's own pixels.
 */
#include "ui/widgets/nineslice.h"

#include <QPainter>

#include <algorithm>

namespace {

// Three spans along one axis: leading margin, stretched middle (at least 1 pixel), trailing.
struct Spans
{
    int start[3];
    int length[3];
};

// With origin 0, total 10 and margins of 1, the starts are 0, 1, 9 and the lengths 1, 8, 1.
Spans spansOf(int origin, int total, int lead, int trail)
{
    const int middle = std::max(1, total - lead - trail);
    return {{origin, origin + lead, origin + lead + middle}, {lead, middle, trail}};
}

} // namespace

QVector<NineSlicePiece> nineSlicePieces(const QSize &imageSize, const QMargins &margins,
                                        const QRect &target)
{
    const int l = margins.left(), t = margins.top(), r = margins.right(), b = margins.bottom();
    // Without margins, or with a target smaller than them, the whole image is stretched as one
    // piece.
    const bool sliced = !margins.isNull() && target.width() >= l + r && target.height() >= t + b;
    if (!sliced)
        return {{QRect(QPoint(0, 0), imageSize), target}};

    const Spans srcX = spansOf(0, imageSize.width(), l, r);
    const Spans srcY = spansOf(0, imageSize.height(), t, b);
    const Spans dstX = spansOf(target.x(), target.width(), l, r);
    const Spans dstY = spansOf(target.y(), target.height(), t, b);

    QVector<NineSlicePiece> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect source(srcX.start[column], srcY.start[row], srcX.length[column],
                               srcY.length[row]);
            const QRect dest(dstX.start[column], dstY.start[row], dstX.length[column],
                             dstY.length[row]);
            // A margin of 0 makes an empty row or column; with only the left one 0, six pieces
            // remain.
            if (!source.isEmpty() && !dest.isEmpty())
                pieces.append({source, dest});
        }
    }
    return pieces;
}

void drawNineSlice(QPainter *painter, const QRect &target, const QPixmap &pixmap,
                   const QMargins &margins)
{
    if (pixmap.isNull())
        return;
    // At ratio 2 an image 20 pixels wide counts as 10, and a part at 9, 1 wide, is read from pixel
    // 18, 2 wide.
    const qreal ratio = pixmap.devicePixelRatio();
    const QSize logicalSize = pixmap.size() / ratio;
    const auto pieces = nineSlicePieces(logicalSize, margins, target);
    for (const NineSlicePiece &piece : pieces) {
        const QRectF source(piece.source.x() * ratio, piece.source.y() * ratio,
                            piece.source.width() * ratio, piece.source.height() * ratio);
        painter->drawPixmap(QRectF(piece.target), pixmap, source);
    }
}
