#pragma once

#include <QByteArray>
#include <QPixmap>

// The picture of a media-info record; the built-in default cover when the record has none
// that decodes.
QPixmap mediaInfoCover(const QByteArray &mediaInfo);

// The size of the cover at the left of every convert row.
inline constexpr QSize kConvertCoverSize(100, 60);
