#pragma once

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

signals:
    // durationMs: how much FFmpeg wrote; error: FFmpeg's last complaint.
    void ended(bool ok, qint64 durationMs, const QString &error);

private:
    void onOutputLine(const QByteArray &line);
    void onErrorLine(const QByteArray &line);
    void reportProgress(bool force);

    QString mFfmpeg;
    ChildProcess *mProcess = nullptr;
    qint64 mDurationMs = 0;
    qint64 mOutTimeMs = 0;
    QString mLastError;
    QElapsedTimer mSinceReport;
};
