/*
 * Drives one FFmpeg process through signals. Its standard output moves the written time and
 * triggers progress messages, while its standard error supplies the loudness summary, the source's
 * length and the last complaint. When the process ends well, the written time is weighed against
 * the source's length; a doubtful result with a cover is first measured by ffprobe. Either way the
 * verdict leaves through the ended signal. start clears the results of the run before, so the
 * getters describe the latest run.
 */
#include "tool/audioencoder.h"

#include "tool/childprocess.h"
#include "tool/ffmpegcommand.h"
#include "tool/messagewriter.h"
#include "tool/toollog.h"
#include "tool/toolpaths.h"

#include <QJsonObject>

#include <memory>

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
    // 0 stands for an unknown length, which onErrorLine may fill in from FFmpeg's log and
    // reportProgress shows as no progress.
    mDurationMs = durationMs > 0 ? durationMs : 0;
    mOutTimeMs = 0;
    // FFmpeg 6.1 and later report the time of the output's slowest stream, which for a cover
    // is its one frame: the written length is then read from the result itself.
    mCoverMapped = arguments.contains(QStringLiteral("attached_pic"));
    // The output must be the last argument: measureResult hands this string to ffprobe as it
    // stands.
    mOutput = arguments.isEmpty() ? QString() : arguments.last();
    mWorkingDirectory = workingDirectory;
    mDurationEstimated = false;
    mLastError.clear();
    mLoudness = LoudnessSummary();
    mProcess = new ChildProcess(this);
    if (!workingDirectory.isEmpty())
        mProcess->setWorkingDirectory(workingDirectory);
    connect(mProcess, &ChildProcess::outputLine, this, &AudioEncoder::onOutputLine);
    connect(mProcess, &ChildProcess::errorLine, this, &AudioEncoder::onErrorLine);
    // Sent before any audio is written, so that the application learns the process number at once.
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
    // The reported time may be that of the cover's single frame, so a seeming failure is checked
    // against the file before it counts.
    if (!incomplete.isEmpty() && mCoverMapped)
        return measureResult();
    finish(incomplete);
}

void AudioEncoder::finish(const QString &incomplete)
{
    if (!incomplete.isEmpty())
        ToolLog::write(incomplete);
    emit ended(incomplete.isEmpty(), mOutTimeMs, incomplete);
}

void AudioEncoder::measureResult()
{
    // ffprobe from where this ffmpeg is, else from PATH.
    const QString ffprobe = ToolPaths::ffmpegProgram(mFfmpeg, QStringLiteral("ffprobe"));
    auto *probe = new ChildProcess(this);
    if (!mWorkingDirectory.isEmpty())
        probe->setWorkingDirectory(mWorkingDirectory);
    // Shared by both lambdas, which run after this function has returned.
    auto answer = std::make_shared<QByteArray>();
    connect(probe, &ChildProcess::outputLine, this, [answer](const QByteArray &line) { *answer += line.trimmed(); });
    connect(probe, &ChildProcess::ended, this, [this, probe, answer](int exitCode) {
        probe->deleteLater();
        bool ok = false;
        const double seconds = answer->toDouble(&ok);
        // A failed or unreadable answer leaves FFmpeg's own figure in place; "12.5" makes 12500
        // ms, and the larger of the two times wins.
        if (exitCode == 0 && ok && seconds > 0)
            mOutTimeMs = qMax(mOutTimeMs, qint64(seconds * 1000));
        ToolLog::write(QStringLiteral("result measured: %1 ms").arg(mOutTimeMs));
        finish(incompleteResult(mDurationEstimated ? 0 : mDurationMs, mOutTimeMs, mLastError));
    });
    probe->startProgram(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                  QStringLiteral("a:0"), QStringLiteral("-show_entries"),
                                  QStringLiteral("format=duration"), QStringLiteral("-of"),
                                  QStringLiteral("default=noprint_wrappers=1:nokey=1"), mOutput});
}

// With a 10000 ms source, 4999 ms written is a failure and 5000 ms passes. A source of 2000 ms or
// less, or of unknown length, fails only when nothing was written. A complaint alone is no
// failure; it only extends a reason found here.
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

void AudioEncoder::setProgressSpan(double from, double to)
{
    mProgressFrom = from;
    mProgressTo = to;
}

void AudioEncoder::holdProgress(bool hold)
{
    mProgressHeld = hold;
    if (!hold && isRunning())
        reportProgress(true);
}

void AudioEncoder::writeInput(const QByteArray &data)
{
    if (mProcess)
        mProcess->write(data);
}

void AudioEncoder::closeInput()
{
    if (mProcess)
        mProcess->closeWriteChannel();
}

qint64 AudioEncoder::inputBacklog() const
{
    return mProcess ? mProcess->pendingInput() : 0;
}

bool AudioEncoder::isRunning() const
{
    return mProcess && mProcess->isRunning();
}

void AudioEncoder::onOutputLine(const QByteArray &line)
{
    bool atEnd = false;
    // The other lines of a progress block only update the time; the "progress" line closes the
    // block, so one report per block is tried, and the last is forced.
    if (FfmpegCommand::parseProgressLine(line, &mOutTimeMs, &atEnd) && line.startsWith("progress"))
        reportProgress(atEnd);
}

void AudioEncoder::onErrorLine(const QByteArray &line)
{
    mLoudness.feed(line);
    const qint64 duration = FfmpegCommand::durationFromLog(line);
    // A length given to start wins, and the first one read from the log stands against later ones.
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
    // Holding back comes before force, so even the forced first report waits until holdProgress
    // lets go.
    if (mProgressHeld)
        return;
    if (!force && mSinceReport.isValid() && mSinceReport.elapsed() < kReportIntervalMs)
        return;
    mSinceReport.start();
    // Clamped because the written time can run past the stated length. With a span of 0.25 to 0.5,
    // half the source written gives 0.375.
    const double fraction = mDurationMs > 0 ? qBound(0.0, double(mOutTimeMs) / double(mDurationMs), 1.0) : 0.0;
    const double progress = mProgressFrom + (mProgressTo - mProgressFrom) * fraction;
    MessageWriter::write(QStringLiteral("converting"),
                         {{QStringLiteral("progress"), progress},
                          {QStringLiteral("pid"), QString::number(mProcess->pid())}});
}
