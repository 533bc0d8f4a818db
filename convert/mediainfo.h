#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QString>

// The media-info message: the facts of one local file that a probe condenses from ffprobe's
// JSON and that the convert pages read back. Pure functions, no process, no disk.

struct MediaStreams
{
    bool hasVideo = false;
    bool hasAudio = false;
};

// The result code of a probed file that has no sound to convert; 0 when it has.
inline constexpr int kMediaWithoutAudio = -4;

// Kinds of the streams that last longer than 0.1 s (shorter or untimed ones are cover
// pictures, chapters and the like); an attached cover picture is never video, whatever length
// FFmpeg gives it.
MediaStreams mediaStreamsOf(const QJsonObject &probe);
bool hasStreamsArray(const QJsonObject &probe);
// Whether any stream is sound, timed or not: a WavPack written to a pipe has no length, and
// it converts all the same.
bool hasAudioStream(const QJsonObject &probe);
// The length in seconds as ffprobe writes it: the first audio stream's, else the container's,
// never a picture's (FFmpeg 7 may list the cover first, with a length of its own). Empty when
// neither is known.
QString mediaDurationSeconds(const QJsonObject &probe);

// "hh:mm:ss" of the whole seconds; hours keep counting past 24; missing reads 00:00:00.
QString mediaDurationText(const QString &seconds);
// "320Kb/s" from "320000"; null when the bit rate is missing, zero or not a number.
QString mediaQualityText(const QString &bitRate);
// "3.4MB" with one decimal; a limit belongs to the smaller unit (1024 bytes read 1024.0B);
// the translated "Unknown" when missing, zero or not a number.
QString mediaSizeText(const QString &bytes);

// What a conversion needs of the probe, in ffprobe's own shape (format duration, which holds
// mediaDurationSeconds, and bit rate; each stream's index, type, codec, bit rate and cover
// flag), with the file's size and time of change as probed. The tool takes these while the
// file is unchanged instead of probing it a second time. Empty when the file is no longer the
// one probed.
QJsonObject conversionSourceFacts(const QString &filePath, const QJsonObject &probe);

// Builds the whole {"type": "mediainfo", "msg": {...}} message of a probed file; "source" holds
// the conversion's facts. A fact the probe does not know (length, bit rate) is stored as
// "Unknow" and is no reason to refuse the file: only a file without sound gets a nonzero
// "ret_code" (kMediaWithoutAudio). With a valid thumbnailSize the picture is stored at that
// size, as mediaInfoWithThumbnailSize stores it; otherwise as it is, in PNG.
QJsonObject buildMediaInfo(const QString &filePath, const QJsonObject &probe, const QImage &cover,
                           const QSize &thumbnailSize = QSize());
QByteArray mediaInfoBytes(const QJsonObject &message);

// Readers of a stored message; empty text when there is no message.
QString mediaInfoValue(const QByteArray &mediaInfo, const QString &key);
int mediaInfoCode(const QByteArray &mediaInfo);

// The facts the convert pages show: empty text unless the record's "type" is "mediainfo" and
// the entry is there; a fact stored as unknown reads as the translated "Unknown".
QString mediaInfoDuration(const QByteArray &mediaInfo);
QString mediaInfoSize(const QByteArray &mediaInfo);
QString mediaInfoFormat(const QByteArray &mediaInfo);
QString mediaInfoQuality(const QByteArray &mediaInfo);
QString mediaInfoThumbnail(const QByteArray &mediaInfo); // Base64 of a picture

// The message with its picture scaled to size (smooth, aspect ratio ignored as the probe does)
// and stored again as JPEG: every saved record then carries a picture of the size the rows
// show, a few KB instead of the probe's larger PNG frame. Readers take either format. A message
// without a picture, or that is not a media-info message, comes back unchanged.
QByteArray mediaInfoWithThumbnailSize(const QByteArray &mediaInfo, const QSize &size);
