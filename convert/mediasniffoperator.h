#pragma once

#include "sdk/process/processoutcome.h"

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QSize>

class MyProcess;
class QTimer;
class SniffTask;

// Probes one local file added for conversion: a still frame (or the embedded cover) with ffmpeg,
// the streams and container facts with ffprobe, condensed into the task's media-info message.
// Every run is asynchronous, in a fixed order: first still frame, probe, second still frame;
// the picture is then read, scaled and encoded on the thread pool, never on the GUI thread.
// The task ends Preprocessed or PreprocessFailed; operatorFinished follows exactly once.
class MediaSniffOperator : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStillFrameTimeoutMs = 30000;

    MediaSniffOperator(SniffTask *task, QObject *parent);
    ~MediaSniffOperator() override;

    // The size the record's picture is stored at; invalid keeps the probe's frame (200x120).
    void setCoverSize(const QSize &size) { mCoverSize = size; }
    void start();
    // Stops the probe; the task fails and operatorFinished still follows.
    void kill();
    SniffTask *task() const { return mTask; }
    bool isIdle() const { return mProcess == nullptr && mStage != Stage::Describing; }

signals:
    void operatorFinished(MediaSniffOperator *op);

public slots:
    void onFinished(const ProcessOutcome &outcome);

private:
    enum class Stage { FirstFrame, Probe, SecondFrame, Describing, Done };

    void runStillFrame(const QStringList &arguments);
    void onStillFrameEnded();
    void startProbe();
    QStringList secondFrameArguments() const;
    void finish();
    void describe();
    void onDescribed(const QByteArray &mediaInfo);
    void releaseProcess();

    SniffTask *mTask;
    MyProcess *mProcess = nullptr;
    QString mTempPngPath;
    QTimer *mStillFrameTimer;
    Stage mStage = Stage::FirstFrame;
    bool mKilled = false;
    QJsonObject mProbe;
    bool mProbeParsed = false;
    QSize mCoverSize;
};
