#pragma once

#include "tool/replaygain.h"

#include <QString>

// Sets Vorbis comments in a native FLAC file's metadata without FFmpeg: a remux would read and
// write every audio frame again, where only one metadata block changes. The other blocks (the
// cover, the seek table, the padding) and the audio stay byte for byte. The file is rewritten
// beside itself and renamed over, so a failure leaves it as it was.
namespace FlacComments {

// Each comment replaces those of the same name (compared without case), so writing again never
// doubles one. False, with the reason in error, for a file that is not FLAC or whose metadata
// does not add up.
bool set(const QString &path, const TagList &comments, QString *error);

} // namespace FlacComments
