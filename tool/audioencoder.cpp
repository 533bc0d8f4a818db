#include "tool/audioencoder.h"

#include "tool/childprocess.h"
#include "tool/ffmpegcommand.h"
#include "tool/messagewriter.h"
#include "tool/toollog.h"

#include <QJsonObject>

namespace {
constexpr qint64 kReportIntervalMs = 250;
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
    mProcess = new ChildProcess(this);
    if (!workingDirectory.isEmpty())
        mProcess->setWorkingDirectory(workingDirectory);
    connect(mProcess, &ChildProcess::outputLine, this, &AudioEncoder::onOutputLine);
    connect(mProcess, &ChildProcess::errorLine, this, &AudioEncoder::onErrorLine);
    connect(mProcess, &ChildProcess::started, this, [this] { reportProgress(true); });
    connect(mProcess, &ChildProcess::ended, this, [this](int exitCode) {
        if (exitCode != 0 && mLastError.isEmpty())
            mLastError = QStringLiteral("FFmpeg could not convert the file (exit code %1).").arg(exitCode);
        ToolLog::write(QStringLiteral("ffmpeg ended: %1").arg(exitCode));
        emit ended(exitCode == 0, mOutTimeMs, mLastError);
    });
    ToolLog::write(QStringLiteral("ffmpeg ") + arguments.join(QLatin1Char(' ')));
    mProcess->startProgram(mFfmpeg, arguments);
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
    // With "-loglevel level+info" every line names its level.
    for (const char *level : {"[error] ", "[fatal] "}) {
        if (line.startsWith(level))
            mLastError = QString::fromUtf8(line.mid(int(qstrlen(level)))).trimmed();
    }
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
