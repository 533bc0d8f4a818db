#pragma once

#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QVector>

class QPainter;

// One piece of a nine-slice picture: where it comes from in the image (image pixels) and where
// it lands in the target (widget pixels).
struct NineSlicePiece
{
    QRect source;
    QRect target;
};

// Splits an image of imageSize (logical pixels) with the given margins over target. Corners stay
// unscaled, edges stretch along their length, the centre stretches both ways. When every margin
// is zero or the target is smaller than the margins, the single piece is the whole image
// stretched over the target.
QVector<NineSlicePiece> nineSlicePieces(const QSize &imageSize, const QMargins &margins,
                                        const QRect &target);

// Draws the pixmap over target in nine slices; margins are in logical image pixels, so a
// pixmap with a device pixel ratio of 2 keeps its sharp corners.
void drawNineSlice(QPainter *painter, const QRect &target, const QPixmap &pixmap,
                   const QMargins &margins);
