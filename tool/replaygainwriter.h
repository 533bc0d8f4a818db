#pragma once

#include "tool/replaygain.h"

#include <QObject>

#include <memory>

class ChildProcess;
class QTemporaryFile;

// Writes ReplayGain tags into a finished file without touching its audio, in the form players
// read for its container: an MP3's ID3v2 TXXX frames (Id3Tag), a FLAC file's Vorbis comments
// (FlacComments) and an MP4's iTunes freeform items (Mp4FreeformTags) are edited by Tunavo's
// own code; AIFF's ID3v2, Ogg's comments, Matroska tags, and an MP3 or FLAC tag in a form the
// edit does not take, by a stream-copy remux in FFmpeg beside the file, renamed over it. Every other tag, the cover included, stays. A failure
// leaves the file as it was.
class ReplayGainWriter : public QObject
{
    Q_OBJECT

public:
    ReplayGainWriter(const QString &ffmpeg, QObject *parent);
    ~ReplayGainWriter() override;

    // container: FFmpeg's muxer name, as the format presets give it.
    void write(const QString &path, const QString &container, const TagList &tags);
    void interrupt();
    bool isRunning() const;

    // The muxer for a file of ours by its extension; empty where no tag can go (ADTS, WAV).
    static QString containerOfExtension(const QString &extension);
    static bool canTag(const QString &container);

signals:
    void written(bool ok, const QString &error);

private:
    void remux(const QString &path, const QString &container, const TagList &tags);
    void onRemuxed(int exitCode);
    void report(bool ok, const QString &error);

    QString mFfmpeg;
    QString mPath;
    ChildProcess *mProcess = nullptr;
    std::unique_ptr<QTemporaryFile> mRemuxed;
    QString mLastError;
};
