#pragma once

#include <QObject>
#include <QStringList>

class AudioEncoder;
class GrowingFileFeed;

// FFmpeg encoding media while yt-dlp still downloads it: the partial file is passed to FFmpeg's
// standard input as it grows, so that the song is ready a moment after its last byte. Any doubt
// (a container FFmpeg cannot read from its start, a partial file cut short or replaced, a
// finished file that is not what was read, FFmpeg failing) ends it without a result, and the job
// encodes the finished file as it would have without.
class StreamingEncode : public QObject
{
    Q_OBJECT

public:
    StreamingEncode(const QString &ffmpeg, const QString &partialPath, QObject *parent);

    // arguments read the media from standard input; FFmpeg starts once the first bytes show a
    // container it can read that way.
    void start(const QStringList &arguments, qint64 expectedMs, const QString &workingDirectory);
    // The download is complete under finalPath.
    void inputComplete(const QString &finalPath);
    void interrupt();
    bool isRunning() const;
    // The run that made the result, once ended reported success.
    AudioEncoder *encoder() const { return mEncoder; }

signals:
    // ok: the result is the whole download encoded. Otherwise why not; reported once.
    void ended(bool ok, qint64 durationMs, const QString &why);

private:
    void onHeadGrew();
    void startEncoder();
    void onDrained(bool whole, const QString &why);
    void onEncoded(bool ok, qint64 durationMs, const QString &error);
    void giveUp(const QString &why);

    QString mFfmpeg;
    GrowingFileFeed *mFeed;
    AudioEncoder *mEncoder = nullptr;
    QStringList mArguments;
    qint64 mExpectedMs = 0;
    QString mWorkingDirectory;
    bool mInputComplete = false;
    bool mInputWhole = false;
    bool mEnded = false;
};
