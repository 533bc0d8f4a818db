/*
 * Converts one local file in steps that hand over by signals: probe, encode, loudness tags,
 * placing. The probe is skipped when the facts sent with the job still match the file, and the tag
 * step when tags are not wanted or no complete loudness was measured. Until the last step the
 * result lives in a private folder inside the job's folder. The callbacks check for a stop before
 * they go on, and the job ends through fail or succeed.
 */
#include "tool/conversionjob.h"

#include "tool/audioencoder.h"
#include "tool/childprocess.h"
#include "tool/ffmpegcommand.h"
#include "tool/replaygainwriter.h"
#include "tool/resultfile.h"
#include "tool/resultmessage.h"
#include "tool/safefilename.h"
#include "tool/toollog.h"
#include "tool/toolpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

ConversionJob::ConversionJob(const ToolParams &params, QObject *parent)
    : Job(params, parent)
{
}

void ConversionJob::start()
{
    QString error;
    if (!mPreset.load(mParams.presetPath, &error))
        return fail(BadInput, error);
    mFfmpeg = ToolPaths::ffmpegProgram(mParams.ffmpegLocation, QStringLiteral("ffmpeg"));
    const QString ffprobe = ToolPaths::ffmpegProgram(mParams.ffmpegLocation, QStringLiteral("ffprobe"));
    if (mFfmpeg.isEmpty() || ffprobe.isEmpty())
        return fail(ConvertFailed, QStringLiteral("FFmpeg was not found."));
    // True means that convert has taken over, even if it failed, so nothing more may be started
    // here.
    if (takeSourceFacts())
        return;
    mProbe = new ChildProcess(this);
    connect(mProbe, &ChildProcess::outputLine, this, [this](const QByteArray &line) { mProbeOutput += line + '\n'; });
    connect(mProbe, &ChildProcess::ended, this, &ConversionJob::onProbed);
    mProbe->startProgram(ffprobe, MediaProbe::arguments(QFileInfo(mParams.inputFile).absoluteFilePath(),
                                                        FfmpegCommand::Input::LocalMedia));
}

// The steps follow one another, so at most one child runs at a time. Its end comes back through
// onProbed, onEncoded or the tag writer's signal, which report the failure; false means that no
// child was running.
bool ConversionJob::interruptChildren()
{
    if (mProbe && mProbe->isRunning()) {
        mProbe->interrupt();
        return true;
    }
    if (mEncoder && mEncoder->isRunning()) {
        mEncoder->interrupt();
        return true;
    }
    if (mTagWriter && mTagWriter->isRunning()) {
        mTagWriter->interrupt();
        return true;
    }
    return false;
}

bool ConversionJob::takeSourceFacts()
{
    // The application probed the file when it was added; while its size and time of change
    // are the same, those facts stand and a second probe would only cost time.
    const QJsonObject &facts = mParams.sourceFacts;
    const QFileInfo source(mParams.inputFile);
    // Size and time are compared as text, so a missing field counts as a mismatch and leads to a
    // fresh probe.
    if (facts.isEmpty() || facts.value(QLatin1String("file_size")).toString() != QString::number(source.size())
        || facts.value(QLatin1String("file_modified_ms")).toString()
               != QString::number(source.lastModified().toMSecsSinceEpoch()))
        return false;
    const MediaProbe probe = MediaProbe::fromReport(facts);
    // Facts without audio are not taken as final: ffprobe gets to look before the job fails.
    if (!probe.hasAudio)
        return false;
    ToolLog::write(QStringLiteral("source facts taken from the application's probe"));
    convert(probe);
    return true;
}

void ConversionJob::onProbed(int exitCode)
{
    // Asked first, because an interrupted probe can fail as well and would be reported as a file
    // without audio.
    if (isStopping())
        return fail(Stopped, QString());
    const MediaProbe probe = MediaProbe::fromReport(mProbeOutput);
    if (exitCode != 0 || !probe.hasAudio)
        return fail(ConvertFailed, noAudioException());
    convert(probe);
}

void ConversionJob::convert(const MediaProbe &probe)
{
    EncodeRequest request;
    request.input = QFileInfo(mParams.inputFile).absoluteFilePath();
    request.copyAudio = mPreset.copiesAudio(probe.audioCodec, mParams.bitRate, probe.audioKbps);
    // A copied stream keeps the source's rate, and the result says so.
    mKbps = request.copyAudio ? (mPreset.isLossless() ? 0 : probe.audioKbps)
                              : mPreset.bitRateKbps(mParams.bitRate, probe.audioKbps);
    request.kbps = mKbps;
    request.keepSourceTags = true;
    request.inputCoverStream = probe.coverStream;
    // Measured only when the container can hold the tags, since the figures serve nothing else
    // here.
    request.measureLoudness = mParams.loudnessTags && ReplayGainWriter::canTag(mPreset.container());
    const qint64 durationMs = probe.durationMs;
    // Created exclusively under a random name: no file or link planted in the job's folder is
    // ever written through.
    mPrivateDir = std::make_unique<QTemporaryDir>(QDir(mParams.savePath).filePath(QStringLiteral(".work-XXXXXX")));
    if (!mPrivateDir->isValid())
        return fail(ConvertFailed, QStringLiteral("The job's folder cannot be written: ") + mParams.savePath);
    request.output = mPrivateDir->filePath(QStringLiteral("audio.part"));
    mEncoder = new AudioEncoder(mFfmpeg, this);
    connect(mEncoder, &AudioEncoder::ended, this, &ConversionJob::onEncoded);
    mEncoder->start(FfmpegCommand::encodeArguments(mPreset, request), durationMs);
}

void ConversionJob::onEncoded(bool ok, qint64 durationMs, const QString &error)
{
    if (!ok || isStopping()) {
        // Removes the folder with the encoder's output before the failure is reported.
        mPrivateDir.reset();
        return fail(ConvertFailed, error);
    }
    if (!mParams.loudnessTags || !mEncoder->loudness().isComplete())
        return placeResult(durationMs);
    // The track tags go in before the file leaves its private folder.
    mLoudness = ReplayGain::fromSummary(mEncoder->loudness(), durationMs);
    mTagWriter = new ReplayGainWriter(mFfmpeg, this);
    // A file that could not be tagged is still placed; the flag only keeps the loudness out of the
    // final message.
    connect(mTagWriter, &ReplayGainWriter::written, this, [this, durationMs](bool written) {
        mLoudnessTagged = written;
        if (isStopping()) {
            mPrivateDir.reset();
            return fail(Stopped, QString());
        }
        placeResult(durationMs);
    });
    mTagWriter->write(mPrivateDir->filePath(QStringLiteral("audio.part")), mPreset.container(), ReplayGain::trackTags(mLoudness));
}

void ConversionJob::placeResult(qint64 durationMs)
{
    const QString encoded = mPrivateDir->filePath(QStringLiteral("audio.part"));
    const QString name = SafeFileName::fromTitle(QFileInfo(mParams.inputFile).completeBaseName());
    QString placeError;
    const QString target = ResultFile::placeUnderFreeName(encoded, mParams.savePath, name, mPreset.extension(), {}, &placeError);
    // Only after the placing, which reads from this folder, and before the check, so that the
    // folder goes in both cases.
    mPrivateDir.reset();
    if (target.isEmpty())
        return fail(ConvertFailed, placeError);
    // The size is read from the placed file, so it includes the tags written after encoding.
    QJsonObject finished = ResultMessage::finished(target, mPreset.format(), QFileInfo(target).size(), mKbps, durationMs);
    if (mLoudnessTagged)
        finished.insert(QStringLiteral("loudness"), ReplayGain::toMessage(mLoudness));
    succeed(finished);
}
