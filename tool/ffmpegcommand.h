#pragma once

#include "tool/formatpreset.h"
#include "tool/lookup/timerange.h"

#include <QByteArray>
#include <QPair>
#include <QStringList>
#include <QVector>

// The one FFmpeg run that turns fetched or local media into the chosen format.
struct EncodeRequest
{
    QString input;            // empty: the media comes through standard input
    bool fetchedInput = false; // the input came from a page: plain media only
    QString cover;            // a picture to embed, or empty; FFmpeg runs in its folder
    int inputCoverStream = -1; // or the input's own cover picture: its stream index
    QString output;
    int kbps = 0;             // 0: the format's own (lossless) rate
    bool copyAudio = false;   // the audio goes in as it is, not re-encoded
    bool keepSourceTags = false;
    // FFmpeg's ebur128 filter measures the audio in the same run (see LoudnessSummary); the
    // audio that is written stays exactly what it would be without.
    bool measureLoudness = false;
    QVector<QPair<QString, QString>> tags;
    QString lyrics;           // plain lyrics, for the formats whose tags FFmpeg writes them in
    TimeRanges cuts;          // parts left out (AudioCuts::tidied); only when the audio is encoded
};

namespace FfmpegCommand {

// Paths carry the "file:" protocol, so that a colon or a leading dash in a name stays part
// of a file name.
QString filePath(const QString &path);

QStringList encodeArguments(const FormatPreset &preset, const EncodeRequest &request);
// Where the encoding FFmpeg runs: the cover's folder, as the arguments name the cover by its
// bare file name; empty for the current folder.
QString workingDirectory(const FormatPreset &preset, const EncodeRequest &request);

enum class Input { LocalMedia, FetchedMedia, Picture };
// The options before "-i": FFmpeg reads the named file itself and nothing that file names
// (no other local file, no address). What a page delivered must also be plain media or a
// picture by its content: never a playlist, a concatenation list or the like.
QStringList inputOptions(Input kind);

// Tags longer than this are cut: a page title of any length must not make the command line
// longer than the system takes.
constexpr int kMaxTagLength = 1024;
// The value cut to at most kMaxTagLength UTF-16 units, never inside a character.
QString tagValue(const QString &value, int maxLength = kMaxTagLength);
// Lyrics are longer, and still within what one argument may hold (128 KB of UTF-8).
constexpr int kMaxLyricsLength = 32 * 1024;

// The ebur128 filter as every measurement runs it, so that all loudness tags agree: the sample
// peak, and framelog=verbose to keep its ten lines a second out of the log.
extern const QLatin1String kLoudnessMeter;
// A run that decodes input's first audio stream for the meter alone and writes nothing.
QStringList measureArguments(const QString &input);

// Whether FFmpeg writes a "lyrics" tag as the lyrics of the preset's container: MP4's
// "\251lyr", Vorbis comments' LYRICS (Ogg, FLAC), Matroska's LYRICS. Not MP3 (see Id3Tag).
bool writesLyricsTag(const FormatPreset &preset);

// Milliseconds of the "Duration:" line FFmpeg logs for an input; -1 for other lines.
qint64 durationFromLog(const QByteArray &line);

// The text of an "[error]" or "[fatal]" line of "-loglevel level+info" output, without the
// "[mov,mp4,... @ 0x...]" context FFmpeg's parts put before the level; empty for other lines.
QString complaintFromLog(const QByteArray &line);

// Whether FFmpeg says it guessed an input's length from its bit rate (a VBR MP3 without a
// header): such a length may be far from the truth.
bool isEstimatedDuration(const QByteArray &line);

// Reads one line of FFmpeg's "-progress" output: "out_time_us=..." sets outTimeMs,
// "progress=end" sets atEnd. False for other lines.
bool parseProgressLine(const QByteArray &line, qint64 *outTimeMs, bool *atEnd);

} // namespace FfmpegCommand
