/*
 * Recolours, crops and encodes pictures for the widgets. coverPixmap() does the scaling and
 * cropping, and setLabelPixmap() hands its result to a label at the density that screenScale()
 * reports.
 */
#include "ui/widgets/pixmaphelpers.h"

#include "ui/widgets/desktophelpers.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>

QPixmap tintPixmap(const QPixmap &pixmap, const QColor &color)
{
    QPixmap tinted = pixmap;
    if (tinted.isNull())
        return tinted;
    QPainter painter(&tinted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // The painter works in logical units, so a pixmap 32 pixels wide with a ratio of 2 is filled
    // as 16.
    painter.fillRect(QRect(QPoint(0, 0), tinted.size() / tinted.devicePixelRatio()), color);
    return tinted;
}

QPixmap coverPixmap(const QPixmap &pixmap, const QSize &size, qreal ratio)
{
    const QSize device = size * ratio;
    if (pixmap.isNull() || device.isEmpty())
        return pixmap;
    QPixmap scaled = pixmap.scaled(device, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (scaled.size() != device) {
        // A 200x100 picture for 50x50 device pixels is scaled to 100x50, and the offset (25, 0)
        // cuts 25 pixels from each side.
        const QPoint offset((scaled.width() - device.width()) / 2,
                            (scaled.height() - device.height()) / 2);
        scaled = scaled.copy(QRect(offset, device));
    }
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

void setLabelPixmap(QLabel *label, const QSize &size, const QPixmap &pixmap)
{
    if (!label)
        return;
    label->resize(size);
    label->setFixedSize(size);
    label->setScaledContents(true);
    label->setPixmap(coverPixmap(pixmap, size, screenScale()));
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
