/*
 * Chains the finishing steps through signals: start launches the splitter, whose ended handler
 * writes the lyrics and then either reports success or begins the loudness pass, which reports in
 * its turn. Lyrics and tracks are matched to the splitter's files by index. interrupt sets
 * mStopping, which both handlers read, so a stopped run does not report success.
 */
#include "tool/albumfinishing.h"

#include "tool/lyricconverter.h"
#include "tool/resultlyrics.h"
#include "tool/safefilename.h"
#include "tool/splitalbumloudness.h"
#include "tool/toollog.h"

#include <QSaveFile>

AlbumFinishing::AlbumFinishing(const AlbumRequest &album, const QVector<FoundLyrics> &lyrics, bool mp3Lyrics,
                               bool loudnessTags, QObject *parent)
    : QObject(parent)
    , mAlbum(album)
    , mLyrics(lyrics)
    , mMp3Lyrics(mp3Lyrics)
    , mLoudnessTags(loudnessTags)
    , mSplitter(new AlbumSplitter(album, this))
{
    connect(mSplitter, &AlbumSplitter::ended, this, [this](bool ok, const QString &error) {
        // A cut that completes just as interrupt arrives still counts as stopped; the error is
        // then the empty text that came with the splitter's success.
        if (!ok || mStopping)
            return emit ended(false, error);
        writeLyrics();
        if (mLoudnessTags)
            return tagLoudness();
        emit ended(true, QString());
    });
}

void AlbumFinishing::start()
{
    ToolLog::write(QStringLiteral("album of %1 tracks").arg(mAlbum.tracks.size()));
    mSplitter->start();
}

QStringList AlbumFinishing::trackFiles() const
{
    return mSplitter->trackFiles();
}

void AlbumFinishing::writeLyrics()
{
    const QStringList files = mSplitter->trackFiles();
    for (int i = 0; i < files.size() && i < mAlbum.tracks.size(); ++i) {
        // value gives empty lyrics when the list is shorter than the tracks, where at would read
        // out of range.
        const FoundLyrics lyrics = mLyrics.value(i);
        if (mMp3Lyrics)
            ResultLyrics::embedInMp3(files.at(i), lyrics.plain);
        const QString lrc = LyricConverter::fromSynced(lyrics.synced, mAlbum.tracks.at(i).title);
        if (lrc.isEmpty())
            continue;
        // The folder is the job's own, made for FFmpeg's outputs alone.
        QSaveFile file(SafeFileName::companionPath(files.at(i), QStringLiteral("lrc")));
        // QSaveFile puts the file in place only on commit, so a failed step leaves no partial
        // .lrc. The track is then missing from mLyricFiles, but the album still succeeds.
        if (file.open(QIODevice::WriteOnly) && file.write(lrc.toUtf8()) >= 0 && file.commit())
            mLyricFiles += file.fileName();
    }
    if (!mLyricFiles.isEmpty())
        ToolLog::write(QStringLiteral("lyrics found for %1 of %2 tracks").arg(mLyricFiles.size()).arg(files.size()));
}

void AlbumFinishing::tagLoudness()
{
    // The tracks were cut without being decoded: each is measured on its own.
    QVector<TrackLoudness> tracks;
    const QStringList files = mSplitter->trackFiles();
    for (int i = 0; i < files.size() && i < mAlbum.tracks.size(); ++i) {
        const AlbumTrack &track = mAlbum.tracks.at(i);
        // A negative end means the track runs to the end of the master. With masterMs 240000 and a
        // start of 180.5, end becomes 240.0 and the duration 59500 ms.
        const double end = track.end < 0 ? mAlbum.masterMs / 1000.0 : track.end;
        TrackLoudness loudness;
        loudness.path = files.at(i);
        loudness.durationMs = qMax<qint64>(0, qint64((end - track.start) * 1000));
        tracks.append(loudness);
    }
    mLoudness = new SplitAlbumLoudness(mAlbum.ffmpeg, this);
    connect(mLoudness, &SplitAlbumLoudness::finished, this, [this](int tagged) {
        ToolLog::write(QStringLiteral("loudness tags written into %1 tracks").arg(tagged));
        // The number of tagged tracks is only logged: missing loudness tags do not fail the album,
        // an interruption does.
        emit ended(!mStopping, QString());
    });
    mLoudness->start(tracks);
}

void AlbumFinishing::interrupt()
{
    // Set before the children are told, so a handler that runs during the calls below already sees
    // it.
    mStopping = true;
    if (mSplitter->isRunning())
        mSplitter->interrupt();
    if (mLoudness && mLoudness->isRunning())
        mLoudness->interrupt();
}

bool AlbumFinishing::isRunning() const
{
    return mSplitter->isRunning() || (mLoudness && mLoudness->isRunning());
}
