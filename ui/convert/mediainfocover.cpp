/*
 * Turns a record's Base64 thumbnail text into a pixmap; loadFromData() detects the image format
 * from the bytes.
 */
#include "ui/convert/mediainfocover.h"

#include "convert/mediainfo.h"

QPixmap mediaInfoCover(const QByteArray &mediaInfo)
{
    QPixmap picture;
    const QString thumbnail = mediaInfoThumbnail(mediaInfo);
    if (!thumbnail.isEmpty() && picture.loadFromData(QByteArray::fromBase64(thumbnail.toLatin1())))
        return picture;
    return QPixmap(QStringLiteral(":/tunavo-icon/default_cover.jpg"));
}
