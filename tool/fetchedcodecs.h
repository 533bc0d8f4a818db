#pragma once

#include <QJsonObject>
#include <QStringList>

// The audio codecs (ffprobe's names) that fetched media may hold, from what yt-dlp said of the
// format it chose: its "acodec" when the site names it, else what files of its "ext" usually
// carry. Empty when neither tells. Only ever used to see that a stream copy is impossible, so
// a rare file outside the usual set is encoded rather than copied, never copied wrongly.
namespace FetchedCodecs {

QStringList likely(const QJsonObject &info);

} // namespace FetchedCodecs
