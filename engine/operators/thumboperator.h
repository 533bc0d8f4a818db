#pragma once

#include "sdk/process/processoutcome.h"

#include <QObject>

class SniffTask;
class ToolRun;

// Fetches the title and cover of a waiting task before its download starts: runs the tool in
// "sniff_only" mode and stores its sniff line in the task. Never changes the task's status.
class ThumbOperator : public QObject
{
    Q_OBJECT

public:
    ThumbOperator(SniffTask *task, QObject *parent);

    void start();
    SniffTask *task() const { return mTask; }
    // The task was removed: the job ends without touching it.
    void forgetTask();

signals:
    void operatorFinished(ThumbOperator *op);

private slots:
    void onReadyRead(const QByteArray &line);
    void onFinished(const ProcessOutcome &outcome);

private:
    SniffTask *mTask;
    ToolRun *mRun = nullptr; // a child: deleting the operator ends a run still going
    QString mUrl;
    QString mParamName;
};
