#pragma once

#include "tool/chapterlist.h"
#include "tool/formatpreset.h"

#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVector>

class AudioEncoder;
class ChildProcess;

// What an album is made of: the whole audio encoded once (the master), the tracks its
// chapters make and what every track is tagged with.
struct AlbumRequest
{
    QString ffmpeg;
    QString master;           // the whole audio, in masterPreset's format
    qint64 masterMs = 0;      // its length
    FormatPreset masterPreset;
    FormatPreset preset;      // the format of the tracks
    QString folder;           // where the pieces and the tracks are written: the job's own
    QVector<AlbumTrack> tracks;
    QString cover;            // a picture to embed, or empty
    QVector<QPair<QString, QString>> tags; // album, artist...: the same on every track; none: untagged
    QStringList lyrics;       // each track's plain lyrics for FFmpeg to write (not MP3's), or empty
    int kbps = 0;
    double progressFrom = 0;  // the part of the job's progress left to the tracks
};

// Splits an album into its tracks: one FFmpeg run cuts the master into pieces, by copying its
// stream (every frame lands in exactly one piece) or, for a lossless master, by encoding it
// again to the sample, so the lengths add up; then each piece becomes a tagged track with the
// cover, copied when the master is in the tracks' format, else encoded from the lossless
// piece. No sample is ever encoded twice into a lossy format.
class AlbumSplitter : public QObject
{
    Q_OBJECT

public:
    AlbumSplitter(const AlbumRequest &request, QObject *parent);

    void start();
    void interrupt();
    bool isRunning() const;

    // The tracks made, in order; complete once ended reported success.
    QStringList trackFiles() const { return mTrackFiles; }
    // Milliseconds of audio written into the tracks.
    qint64 writtenMs() const { return mWrittenMs; }

    // The one FFmpeg run that cuts master into pieces[i] at the tracks' starts.
    static QStringList cutArguments(const QString &master, const FormatPreset &masterPreset,
                                    const QVector<AlbumTrack> &tracks, const QStringList &pieces);

signals:
    void ended(bool ok, const QString &error);

private:
    void onCut(int exitCode);
    void makeTrack(int index);
    void onTrackMade(bool ok, qint64 durationMs, const QString &error);
    qint64 trackMs(int index) const;

    AlbumRequest mRequest;
    QStringList mPieces;
    QStringList mTrackFiles;
    ChildProcess *mCutter = nullptr;
    AudioEncoder *mEncoder = nullptr;
    QString mCutError;
    qint64 mWrittenMs = 0;
    int mCurrent = -1;
};
