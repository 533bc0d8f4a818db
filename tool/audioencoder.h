#pragma once

#include "tool/loudnesssummary.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

class ChildProcess;

// Runs FFmpeg once and reports its progress as "converting" lines with FFmpeg's process
// number, so that the application can end the conversion's process group.
class AudioEncoder : public QObject
{
    Q_OBJECT

public:
    AudioEncoder(const QString &ffmpeg, QObject *parent);

    // durationMs: the source's length when known already, else FFmpeg's own reading counts.
    void start(const QStringList &arguments, qint64 durationMs, const QString &workingDirectory = QString());
    void interrupt();
    bool isRunning() const;
    // The part of the job's progress this run covers: an album's runs share one bar.
    void setProgressSpan(double from, double to);
    // Keeps the "converting" lines back while FFmpeg reads media that still downloads: the row
    // shows the download meanwhile. Letting go reports at once.
    void holdProgress(bool hold);

    // Standard input, for a run that reads its media from it.
    void writeInput(const QByteArray &data);
    void closeInput();
    qint64 inputBacklog() const;

    // Why a result FFmpeg reported as made is not the source's audio: nothing written, or
    // less than half of a source longer than a couple of seconds (sourceMs 0: unknown). Empty
    // when the result stands; FFmpeg's last complaint is added to the reason.
    // What the ebur128 filter of a measuring run reported, once the run has ended.
    const LoudnessSummary &loudness() const { return mLoudness; }
    // How much of the result FFmpeg has written so far.
    qint64 writtenMs() const { return mOutTimeMs; }

    static QString incompleteResult(qint64 sourceMs, qint64 writtenMs, const QString &complaint);

signals:
    // durationMs: how much FFmpeg wrote; error: why there is no usable result.
    void ended(bool ok, qint64 durationMs, const QString &error);

private:
    void onEnded(int exitCode);
    // Reads the written length from the result, where FFmpeg's own report cannot tell it.
    void measureResult();
    void finish(const QString &incomplete);
    void onOutputLine(const QByteArray &line);
    void onErrorLine(const QByteArray &line);
    void reportProgress(bool force);

    QString mFfmpeg;
    ChildProcess *mProcess = nullptr;
    qint64 mDurationMs = 0;
    qint64 mOutTimeMs = 0;
    bool mDurationEstimated = false; // FFmpeg guessed the source's length from its bit rate
    bool mCoverMapped = false;
    QString mOutput; // FFmpeg's output argument ("file:/...")
    QString mWorkingDirectory;
    QString mLastError;
    QElapsedTimer mSinceReport;
    double mProgressFrom = 0;
    double mProgressTo = 1;
    bool mProgressHeld = false;
    LoudnessSummary mLoudness;
};
