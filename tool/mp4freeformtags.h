#pragma once

#include "tool/replaygain.h"

#include <QString>

// FFmpeg's MP4 muxer writes only the tags it knows (title, artist...) and drops any other, so
// ReplayGain values go in as iTunes freeform items ("----:com.apple.iTunes:replaygain_track_gain"),
// the form players read, written here into the finished file's moov/udta/meta/ilst. Items of
// the same names are replaced; every other box is kept byte for byte, and when the moov stands
// before the media data (a fast-start file) the chunk offsets move by what the moov grew. The
// file is rewritten beside itself and renamed over the original, so a failure leaves it whole.
namespace Mp4FreeformTags {

// Names are written in lower case, as other taggers do. False with the reason in error.
bool write(const QString &path, const TagList &tags, QString *error);

} // namespace Mp4FreeformTags
