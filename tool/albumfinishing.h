#pragma once

#include "tool/albumsplitter.h"
#include "tool/lookup/lyricslookup.h"

#include <QObject>
#include <QStringList>
#include <QVector>

class SplitAlbumLoudness;

// What becomes of an album's master once it is encoded, in the job's private folder: cut into
// tagged tracks (AlbumSplitter, which also writes the plain lyrics FFmpeg can), then each track's
// synced lyrics as its .lrc and an MP3's plain lyrics in its tag, then, when asked, the tracks'
// loudness tags (SplitAlbumLoudness). Reports once the files are ready to be put in place.
class AlbumFinishing : public QObject
{
    Q_OBJECT

public:
    // lyrics: what the look-ups found for each track, by index; mp3Lyrics: the tracks are MP3s
    // whose plain lyrics the tool writes itself; loudnessTags: the tracks are measured and tagged.
    AlbumFinishing(const AlbumRequest &album, const QVector<FoundLyrics> &lyrics, bool mp3Lyrics, bool loudnessTags,
                   QObject *parent);

    void start();
    void interrupt();
    bool isRunning() const;

    // The tracks made, in order, and the .lrc files beside some of them.
    QStringList trackFiles() const;
    QStringList lyricFiles() const { return mLyricFiles; }

signals:
    void ended(bool ok, const QString &error);

private:
    void writeLyrics();
    void tagLoudness();

    AlbumRequest mAlbum;
    QVector<FoundLyrics> mLyrics;
    bool mMp3Lyrics;
    bool mLoudnessTags;
    AlbumSplitter *mSplitter;
    SplitAlbumLoudness *mLoudness = nullptr;
    QStringList mLyricFiles;
    bool mStopping = false;
};
