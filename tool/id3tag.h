#pragma once

#include "tool/replaygain.h"

#include <QString>

// Edits the ID3v2 tag at the start of an MP3 file without FFmpeg: a remux would read and write
// every audio frame again, where only the tag changes. Handles the ID3v2.3 and 2.4 tags FFmpeg
// writes; a file without a tag gets one. Each edit rewrites the file beside itself and renames
// it over, so a failure leaves it as it was; false, with the reason in error, when the tag is in
// a form this does not handle (unsynchronised, an extended header, a damaged frame list).
namespace Id3Tag {

// Unsynchronised lyrics (a USLT frame), which FFmpeg cannot write: it turns any "lyrics" into a
// user text frame that players do not read as lyrics.
bool embedLyrics(const QString &path, const QString &lyrics, QString *error);

// User text frames (TXXX), as FFmpeg writes "-metadata KEY=value" for an MP3: each replaces any
// frame of the same description (compared without case), so writing again never doubles one.
bool setUserTexts(const QString &path, const TagList &texts, QString *error);

} // namespace Id3Tag
