#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A picture encoded as PNG, as the pages hand covers to their tasks.
inline QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
