#pragma once

#include "tool/formatpreset.h"
#include "tool/job.h"
#include "tool/mediaprobe.h"
#include "tool/replaygain.h"

#include <QTemporaryDir>

#include <memory>

class AudioEncoder;
class ChildProcess;
class ReplayGainWriter;

// A local media file to the chosen format: ffprobe finds its audio and bit rate, one FFmpeg
// run converts it into the job's folder.
class ConversionJob : public Job
{
    Q_OBJECT

public:
    ConversionJob(const ToolParams &params, QObject *parent);
    void start() override;

    // The exception text the application shows as "Convert failed. ": no audio to decode.
    static QString noAudioException() { return QStringLiteral("2"); }

protected:
    bool interruptChildren() override;

private:
    bool takeSourceFacts();
    void onProbed(int exitCode);
    void convert(const MediaProbe &probe);
    void onEncoded(bool ok, qint64 durationMs, const QString &error);
    void placeResult(qint64 durationMs);

    FormatPreset mPreset;
    QString mFfmpeg;
    ChildProcess *mProbe = nullptr;
    AudioEncoder *mEncoder = nullptr;
    ReplayGainWriter *mTagWriter = nullptr;
    TrackLoudness mLoudness;
    bool mLoudnessTagged = false;
    std::unique_ptr<QTemporaryDir> mPrivateDir; // FFmpeg's output, in a folder made only for it
    QByteArray mProbeOutput;
    QString mOutput;
    int mKbps = 0;
};
