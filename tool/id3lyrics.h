#pragma once

#include <QString>

// Puts unsynchronised lyrics (a USLT frame) into the ID3v2 tag at the start of an MP3 file,
// which FFmpeg cannot: it writes any "lyrics" as a user text frame that players do not read
// as lyrics. Handles the ID3v2.3 and 2.4 tags FFmpeg writes; a file without a tag gets one.
namespace Id3Lyrics {

// Rewrites path with the frame added; false, with the reason in error, when the file is left
// as it was (an unreadable file, a tag in a form this does not handle).
bool embed(const QString &path, const QString &lyrics, QString *error);

} // namespace Id3Lyrics
