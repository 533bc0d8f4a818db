#include "tool/audioencoder.h"

#include "tool/childprocess.h"
#include "tool/ffmpegcommand.h"
#include "tool/messagewriter.h"
#include "tool/toollog.h"

#include <QJsonObject>

namespace {
constexpr qint64 kReportIntervalMs = 250;
// Below this length a source's stated duration is too rough to compare with.
constexpr qint64 kShortSourceMs = 2000;
}

AudioEncoder::AudioEncoder(const QString &ffmpeg, QObject *parent)
    : QObject(parent)
    , mFfmpeg(ffmpeg)
{
}

void AudioEncoder::start(const QStringList &arguments, qint64 durationMs, const QString &workingDirectory)
{
    mDurationMs = durationMs > 0 ? durationMs : 0;
    mOutTimeMs = 0;
    mDurationEstimated = false;
    mLastError.clear();
    mProcess = new ChildProcess(this);
    if (!workingDirectory.isEmpty())
        mProcess->setWorkingDirectory(workingDirectory);
    connect(mProcess, &ChildProcess::outputLine, this, &AudioEncoder::onOutputLine);
    connect(mProcess, &ChildProcess::errorLine, this, &AudioEncoder::onErrorLine);
    connect(mProcess, &ChildProcess::started, this, [this] { reportProgress(true); });
    connect(mProcess, &ChildProcess::ended, this, &AudioEncoder::onEnded);
    ToolLog::write(QStringLiteral("ffmpeg ") + arguments.join(QLatin1Char(' ')));
    mProcess->startProgram(mFfmpeg, arguments);
}

void AudioEncoder::onEnded(int exitCode)
{
    ToolLog::write(QStringLiteral("ffmpeg ended: %1, %2 ms written").arg(exitCode).arg(mOutTimeMs));
    if (exitCode != 0) {
        const QString error = mLastError.isEmpty()
            ? QStringLiteral("FFmpeg could not convert the file (exit code %1).").arg(exitCode) : mLastError;
        emit ended(false, mOutTimeMs, error);
        return;
    }
    // FFmpeg succeeds on a damaged source too, with whatever little it could read.
    const QString incomplete = incompleteResult(mDurationEstimated ? 0 : mDurationMs, mOutTimeMs, mLastError);
    if (!incomplete.isEmpty())
        ToolLog::write(incomplete);
    emit ended(incomplete.isEmpty(), mOutTimeMs, incomplete);
}

QString AudioEncoder::incompleteResult(qint64 sourceMs, qint64 writtenMs, const QString &complaint)
{
    QString problem;
    if (writtenMs <= 0) {
        problem = QStringLiteral("No audio could be read from the source: it is damaged or incomplete.");
    } else if (sourceMs > kShortSourceMs && writtenMs < sourceMs / 2) {
        problem = QStringLiteral("Only %1 s of the source's %2 s could be read: it is damaged or incomplete.")
                      .arg(QString::number(writtenMs / 1000.0, 'f', 1), QString::number(sourceMs / 1000.0, 'f', 1));
    }
    if (problem.isEmpty() || complaint.isEmpty())
        return problem;
    return problem + QStringLiteral(" FFmpeg: ") + complaint;
}

void AudioEncoder::interrupt()
{
    if (mProcess)
        mProcess->interrupt();
}

bool AudioEncoder::isRunning() const
{
    return mProcess && mProcess->isRunning();
}

void AudioEncoder::onOutputLine(const QByteArray &line)
{
    bool atEnd = false;
    if (FfmpegCommand::parseProgressLine(line, &mOutTimeMs, &atEnd) && line.startsWith("progress"))
        reportProgress(atEnd);
}

void AudioEncoder::onErrorLine(const QByteArray &line)
{
    const qint64 duration = FfmpegCommand::durationFromLog(line);
    if (duration > 0 && mDurationMs == 0)
        mDurationMs = duration;
    if (FfmpegCommand::isEstimatedDuration(line))
        mDurationEstimated = true;
    const QString complaint = FfmpegCommand::complaintFromLog(line);
    if (!complaint.isEmpty())
        mLastError = complaint;
}

void AudioEncoder::reportProgress(bool force)
{
    if (!force && mSinceReport.isValid() && mSinceReport.elapsed() < kReportIntervalMs)
        return;
    mSinceReport.start();
    const double progress = mDurationMs > 0 ? qBound(0.0, double(mOutTimeMs) / double(mDurationMs), 1.0) : 0.0;
    MessageWriter::write(QStringLiteral("converting"),
                         {{QStringLiteral("progress"), progress},
                          {QStringLiteral("pid"), QString::number(mProcess->pid())}});
}
