#pragma once

#include "tool/replaygain.h"

#include <QObject>
#include <QVector>

class ReplayGainWriter;

// Gives a set of measured tracks (a playlist's, an album split by chapters) one album gain and
// peak, written into each file after its track tags. The files are retagged one after the
// other, each by stream copy; a file that cannot be tagged is skipped, the rest still are.
class AlbumTagger : public QObject
{
    Q_OBJECT

public:
    AlbumTagger(const QString &ffmpeg, QObject *parent);

    // Which tags each file gets: the album's (its track tags are in it already), its own track
    // tags, or both in one retag.
    enum Tags { AlbumTags, TrackTags, TrackAndAlbumTags };
    void start(const QVector<TrackLoudness> &tracks, Tags tags = AlbumTags);
    void interrupt();
    bool isRunning() const;

signals:
    void finished(int tagged, int failed);

private:
    void next();

    ReplayGainWriter *mWriter;
    QVector<TrackLoudness> mTracks;
    TagList mAlbumTags;
    Tags mWhich = AlbumTags;
    int mNext = 0;
    int mTagged = 0;
    int mFailed = 0;
    bool mStopping = false;
};
