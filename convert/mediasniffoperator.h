#pragma once

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QProcess>

class MyProcess;
class QTimer;
class SniffTask;

// Probes one local file added for conversion: a still frame (or the embedded cover) with ffmpeg,
// the streams and container facts with ffprobe, condensed into the task's media-info message.
// Every run is asynchronous, in a fixed order: first still frame, probe, second still frame.
// The task ends Preprocessed or PreprocessFailed; operatorFinished follows exactly once.
class MediaSniffOperator : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStillFrameTimeoutMs = 30000;

    MediaSniffOperator(SniffTask *task, QObject *parent);
    ~MediaSniffOperator() override;

    void start();
    // Stops the probe; the task fails and operatorFinished still follows.
    void kill();
    SniffTask *task() const { return mTask; }
    bool isIdle() const { return mProcess == nullptr; }

signals:
    void operatorFinished(MediaSniffOperator *op);

public slots:
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    enum class Stage { FirstFrame, Probe, SecondFrame, Done };

    void runStillFrame(const QStringList &arguments);
    void onStillFrameEnded();
    void startProbe();
    void parseProbe(const QByteArray &output);
    QStringList secondFrameArguments() const;
    void finish();
    void releaseProcess();

    SniffTask *mTask;
    MyProcess *mProcess = nullptr;
    QString mTempPngPath;
    QTimer *mStillFrameTimer;
    Stage mStage = Stage::FirstFrame;
    bool mKilled = false;
    QJsonObject mProbe;
    bool mProbeParsed = false;
};
