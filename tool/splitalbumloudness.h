#pragma once

#include "tool/replaygain.h"

#include <QObject>
#include <QVector>

class AlbumTagger;
class ChildProcess;

// The loudness tags of an album's tracks, which were cut without being decoded: each track is
// measured in an FFmpeg run that decodes it for the ebur128 filter alone (nothing is written),
// then every track gets its track gain and peak and the album's, in one stream-copy retag. A
// track that cannot be measured keeps no loudness tags, and the album then gets no album gain,
// which the others alone would not give rightly.
class SplitAlbumLoudness : public QObject
{
    Q_OBJECT

public:
    SplitAlbumLoudness(const QString &ffmpeg, QObject *parent);

    // tracks: each file's path and length.
    void start(const QVector<TrackLoudness> &tracks);
    void interrupt();
    bool isRunning() const;

signals:
    void finished(int tagged);

private:
    void measureNext();
    void onMeasured(int exitCode);

    QString mFfmpeg;
    QVector<TrackLoudness> mTracks;
    QVector<TrackLoudness> mMeasured;
    int mNext = 0;
    ChildProcess *mMeter = nullptr;
    AlbumTagger *mTagger;
    bool mStopping = false;
};
