#pragma once

#include "sdk/process/processoutcome.h"
#include "sdk/process/toolrun.h"

#include <QJsonObject>
#include <QObject>

class SniffTask;

// Runs the downloader tool for one task, a download or a conversion: writes the job's parameter
// file, follows the tool's lines into the task and, after success, moves the produced file into
// the output folder. Reports the end of every run, whatever its outcome, with operatorFinished.
class SniffOperator : public QObject
{
    Q_OBJECT

public:
    SniffOperator(SniffTask *task, QObject *parent);

    SniffTask *task() const { return mTask; }
    bool hasTask(const SniffTask *task) const { return mTask == task; }
    bool isIdle() const { return mRun == nullptr; }
    // The process group of the running tool, 0 when idle: the tool and the FFmpeg it started.
    qint64 processGroup() const;

    void startDownload();
    void startConvert();
    // Ends the run with everything it started; no line is handled afterwards.
    void kill();

    // After success: move the result (and its lyrics) out of the task's folder. False when the
    // tool's file is not in the task's own folder or cannot be moved; the task then failed.
    bool finishDownload();
    bool finishConvert();

    QString prepareTempDir();
    void removeTempDir();

    static QString playlistNameOf(const QString &url);

signals:
    void operatorFinished(SniffOperator *op);

private slots:
    void onReadyRead(const QByteArray &line);
    void onFinished(const ProcessOutcome &outcome);

private:
    void startRun(const QJsonObject &params, ToolRun::Launch launch);
    bool finishInto(const QString &root, const QString &playlistName);

    SniffTask *mTask;
    ToolRun *mRun = nullptr; // a child: deleting the operator ends a run still going
    bool mKilled = false;
    QString mParamPath;
};
