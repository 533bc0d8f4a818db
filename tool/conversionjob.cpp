#include "tool/conversionjob.h"

#include "tool/audioencoder.h"
#include "tool/childprocess.h"
#include "tool/ffmpegcommand.h"
#include "tool/safefilename.h"
#include "tool/toollog.h"
#include "tool/toolpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {


// The first audio stream of ffprobe's report, or an empty object.
QJsonObject audioStream(const QJsonObject &report)
{
    const QJsonArray streams = report.value(QLatin1String("streams")).toArray();
    for (const QJsonValue &stream : streams) {
        if (stream.toObject().value(QLatin1String("codec_type")).toString() == QLatin1String("audio"))
            return stream.toObject();
    }
    return QJsonObject();
}

// The index of the source's embedded cover picture, or -1.
int coverStream(const QJsonObject &report)
{
    const QJsonArray streams = report.value(QLatin1String("streams")).toArray();
    for (const QJsonValue &value : streams) {
        const QJsonObject stream = value.toObject();
        if (stream.value(QLatin1String("codec_type")).toString() == QLatin1String("video")
            && stream.value(QLatin1String("disposition")).toObject().value(QLatin1String("attached_pic")).toInt() == 1)
            return stream.value(QLatin1String("index")).toInt(-1);
    }
    return -1;
}

} // namespace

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
    mProbe = new ChildProcess(this);
    connect(mProbe, &ChildProcess::outputLine, this, [this](const QByteArray &line) { mProbeOutput += line + '\n'; });
    connect(mProbe, &ChildProcess::ended, this, &ConversionJob::onProbed);
    mProbe->startProgram(ffprobe, QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
                                              QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams")}
                                      + FfmpegCommand::inputOptions(FfmpegCommand::Input::LocalMedia)
                                      + QStringList{FfmpegCommand::filePath(QFileInfo(mParams.inputFile).absoluteFilePath())});
}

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
    return false;
}

void ConversionJob::onProbed(int exitCode)
{
    if (isStopping())
        return fail(Stopped, QString());
    const QJsonObject report = QJsonDocument::fromJson(mProbeOutput).object();
    const QJsonObject audio = audioStream(report);
    if (exitCode != 0 || audio.isEmpty())
        return fail(ConvertFailed, noAudioException());

    const QJsonObject format = report.value(QLatin1String("format")).toObject();
    qint64 bitRate = audio.value(QLatin1String("bit_rate")).toString().toLongLong();
    if (bitRate <= 0)
        bitRate = format.value(QLatin1String("bit_rate")).toString().toLongLong();
    mKbps = mPreset.bitRateKbps(mParams.bitRate, int((bitRate + 500) / 1000));
    const qint64 durationMs = qint64(format.value(QLatin1String("duration")).toString().toDouble() * 1000);

    EncodeRequest request;
    request.input = QFileInfo(mParams.inputFile).absoluteFilePath();
    // Created exclusively under a random name: no file or link planted in the job's folder is
    // ever written through.
    mPrivateDir = std::make_unique<QTemporaryDir>(QDir(mParams.savePath).filePath(QStringLiteral(".work-XXXXXX")));
    if (!mPrivateDir->isValid())
        return fail(ConvertFailed, QStringLiteral("The job's folder cannot be written: ") + mParams.savePath);
    request.output = mPrivateDir->filePath(QStringLiteral("audio.part"));
    request.kbps = mKbps;
    request.keepSourceTags = true;
    request.inputCoverStream = coverStream(report);
    mEncoder = new AudioEncoder(mFfmpeg, this);
    connect(mEncoder, &AudioEncoder::ended, this, &ConversionJob::onEncoded);
    mEncoder->start(FfmpegCommand::encodeArguments(mPreset, request), durationMs);
}

void ConversionJob::onEncoded(bool ok, qint64 durationMs, const QString &error)
{
    const QString encoded = mPrivateDir->filePath(QStringLiteral("audio.part"));
    if (!ok || isStopping()) {
        mPrivateDir.reset();
        return fail(ConvertFailed, error);
    }
    const QString name = SafeFileName::fromTitle(QFileInfo(mParams.inputFile).completeBaseName());
    const QString target = SafeFileName::uniquePath(mParams.savePath, name, mPreset.extension());
    const bool renamed = QFile::rename(encoded, target);
    mPrivateDir.reset();
    if (!renamed)
        return fail(ConvertFailed, QStringLiteral("The converted file cannot be named ") + target);
    const qint64 size = QFileInfo(target).size();
    const int kbps = mKbps > 0 ? mKbps : (durationMs > 0 ? int(size * 8 / durationMs) : 0);
    succeed({{QStringLiteral("filepath"), target},
             {QStringLiteral("filetype"), mPreset.format()},
             {QStringLiteral("filesize"), size},
             {QStringLiteral("quality"), kbps > 0 ? QStringLiteral("%1Kb/s").arg(kbps) : QString()},
             {QStringLiteral("duration"), (durationMs + 500) / 1000}});
}
