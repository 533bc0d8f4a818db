#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

class QLabel;

// A copy of the pixmap in which every pixel keeps its alpha and takes the colour: recolours
// monochrome icons for light and dark palettes.
QPixmap tintPixmap(const QPixmap &pixmap, const QColor &color);

// The pixmap scaled to cover size * ratio device pixels, keeping its aspect ratio, with the
// overflow cut evenly from both sides; the result carries the ratio, so it is sharp on
// high-density screens and never distorted.
QPixmap coverPixmap(const QPixmap &pixmap, const QSize &size, qreal ratio);

// Gives the label a fixed size and shows the pixmap at that size, sharp on the first
// screen's pixel density. Does nothing without a label.
void setLabelPixmap(QLabel *label, const QSize &size, const QPixmap &pixmap);

// The picture encoded as PNG, as a task keeps its cover.
QByteArray pngBytes(const QImage &image);
