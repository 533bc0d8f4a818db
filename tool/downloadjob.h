#pragma once

#include "tool/chapterlist.h"
#include "tool/ffmpegcommand.h"
#include "tool/lookup/timerange.h"
#include "tool/formatpreset.h"
#include "tool/job.h"
#include "tool/mediaprobe.h"
#include "tool/playlisturl.h"
#include "tool/replaygain.h"
#include "tool/ytdlpoutput.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

class AlbumFinishing;
class AudioEncoder;
class ChildProcess;
class ReplayGainWriter;
class QTimer;
class StallWatch;
class StreamingEncode;
class TrackLookups;

// A page to a tagged audio file: one yt-dlp run fetches the media, its cover and its
// subtitles under fixed names in the job's folder; one FFmpeg run makes the audio file,
// named after the title by us, with our extension. Web services asked on the way (lyrics,
// non-music parts) answer while the media downloads, or hold the FFmpeg run for a few
// seconds at most. Asked to, media with chapters becomes a folder named after the title
// holding one tagged file per chapter (AlbumSplitter).
class DownloadJob : public Job
{
    Q_OBJECT

public:
    DownloadJob(const ToolParams &params, QObject *parent);
    void start() override;

protected:
    bool interruptChildren() override;

private:
    void onOutputLine(const QByteArray &line);
    void onInfo(const QJsonObject &info);
    void onProgress(const YtDlpProgress &progress);
    void writeProgress(const QJsonObject &msg);
    void flushProgress();
    void onStalled();
    qint64 fetchedBytes() const;
    void onFetched(int exitCode);
    QString fetchedCover() const;
    void prepareCover();
    void writeSniff();
    void onCoverSettled();
    QString reasonToEncodeAfter() const;
    void maybeStream();
    void onStreamEnded(bool ok, qint64 durationMs, const QString &why);
    void maybeEncode();
    bool needsProbe() const;
    void probeMedia();
    void encodeAfterLookups();
    void onLookupsSettled();
    qint64 sourceMs() const;
    EncodeRequest taggedRequest();
    void encode();
    void onEncoded(bool ok, qint64 durationMs, const QString &error);
    void tagLoudness();
    void finishEncoding();
    void maybeFinish();
    QVector<AlbumTrack> albumTracks(const TimeRanges &cuts) const;
    double albumEncodeShare() const;
    void splitAlbum();
    void finishAlbum();
    QString title() const;
    QString fileBaseName() const;
    QStringList companionExtensions() const;
    void removeIntermediates();
    QString jobFile(const QString &name) const;
    QString privateFile(const QString &name);

    FormatPreset mPreset;
    PlaylistPosition mPosition;
    QString mFfmpeg;
    ChildProcess *mYtdlp = nullptr;
    ChildProcess *mCoverProcess = nullptr;
    ChildProcess *mProbe = nullptr;
    QByteArray mProbeOutput;
    bool mProbed = false;
    AudioEncoder *mEncoder = nullptr;
    // Encoding while the media downloads, where it can (see maybeStream).
    StreamingEncode *mStreaming = nullptr;
    bool mStreamDecided = false;
    bool mResumesPart = false; // a partial download was there when the job started
    bool mCoverSettled = false;
    bool mMediaSeen = false;   // yt-dlp reported the media's download
    qint64 mMediaBytes = -1;   // its size as yt-dlp knows it; -1: unknown
    bool mAwaitingLyrics = false;
    AlbumFinishing *mAlbum = nullptr; // the album's tracks being made
    QVector<AlbumTrack> mTracks; // empty: one file
    FormatPreset mMasterPreset;  // what the whole audio is encoded to before an album is cut
    QString mAlbumCover;
    QVector<QPair<QString, QString>> mAlbumTags;
    bool mAwaitingAlbumLyrics = false; // the album is cut once its tracks' look-ups are done
    ReplayGainWriter *mTagWriter = nullptr;
    TrackLoudness mLoudness;
    bool mLoudnessTagged = false;
    std::unique_ptr<QTemporaryDir> mPrivateDir; // FFmpeg's outputs, in a folder made only for them
    QJsonObject mInfo;
    MediaProbe mSource;
    QString mCoverPath;
    QString mLastError;
    QElapsedTimer mSinceProgress;
    QJsonObject mPendingProgress; // a sample the throttle held back, written shortly
    QTimer *mProgressFlush = nullptr;
    StallWatch *mStallWatch = nullptr;
    TrackLookups *mLookups = nullptr;
    bool mAwaitingLookups = false;
    QString mMp3Lyrics; // plain lyrics put into the MP3's tag once FFmpeg made it
    qint64 mFetchedBytes = 0;
    bool mStalled = false;
    bool mMediaComplete = false;
    bool mFetchDone = false;
    bool mEncodeDone = false;
    qint64 mEncodedMs = 0;
    int mKbps = 0;
};
