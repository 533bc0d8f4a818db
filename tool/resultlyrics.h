#pragma once

#include <QString>

// A song's lyrics as a file and as a tag: the .lrc beside the result, made from the page's
// subtitles in the lyrics language or else from the synced lyrics a service found, and an MP3's
// plain lyrics in its ID3v2 tag, which FFmpeg cannot write.
namespace ResultLyrics {

// The .lrc text: the subtitles yt-dlp put into the job's folder in language (the exact one first,
// then a regional variant such as en-GB), else serviceSynced; empty when there are none.
QString lrcText(const QString &jobFolder, const QString &language, const QString &serviceSynced, const QString &title);

// Writes lyrics whole to workPath (in the job's private folder), then puts the file beside
// audioPath without following a link planted there. The path placed, or empty.
QString placeBeside(const QString &lyrics, const QString &workPath, const QString &audioPath);

// Puts plain lyrics into the MP3's tag; a failure is logged and leaves the song as it is.
void embedInMp3(const QString &mp3Path, const QString &plain);

} // namespace ResultLyrics
