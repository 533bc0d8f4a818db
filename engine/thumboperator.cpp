#include "engine/thumboperator.h"

#include "engine/myprocess.h"
#include "engine/snifftask.h"
#include "engine/taskid.h"
#include "engine/toolmessage.h"
#include "engine/jobparams.h"
#include "engine/toolprogram.h"

#include <QDebug>
#include <QDir>

ThumbOperator::ThumbOperator(SniffTask *task, QObject *parent)
    : QObject(parent)
    , mTask(task)
    , mUrl(task->mUrl)
    , mParamName(makeTaskId() + QLatin1String(".thumb.json"))
{
    mTask->mHasOperator = true;
    mTask->mThumbOperator = this;
}

ThumbOperator::~ThumbOperator()
{
    delete mProcess;
}

void ThumbOperator::start()
{
    mProcess = new MyProcess();
    QDir().mkpath(mTask->mTempDir);
    // The file stays in the task's folder and goes with it.
    const QString path = mTask->mTempDir + QLatin1Char('/') + mParamName;
    if (writeParamFile(path, sniffOnlyParams(mUrl), true))
        mParamPath = path;
    connect(mProcess, &MyProcess::lineReceived, this, &ThumbOperator::onReadyRead);
    connect(mProcess, &MyProcess::runEnded, this, &ThumbOperator::onFinished);
    mProcess->startTool(toolProgram(), path);
}

void ThumbOperator::forgetTask()
{
    if (mTask && mTask->mThumbOperator == this)
        mTask->mThumbOperator = nullptr;
    mTask = nullptr;
}

void ThumbOperator::onReadyRead(const QByteArray &line)
{
    if (!mTask || ToolMessage(line).msgType() != QLatin1String("sniff"))
        return;
    // Once a run works on the task, or has finished it, its own line is the better one: a late
    // line here would overwrite the path of the finished file.
    const int status = mTask->mStatus;
    if (status == Downloading || status == Converting || status == Finished)
        return;
    mTask->mSniffInfo = line;
    emit mTask->taskSniffed(mTask);
}

void ThumbOperator::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qDebug() << "exit code: " << exitCode << ", status: " << exitStatus;
    if (mTask && mTask->mThumbOperator == this)
        mTask->mThumbOperator = nullptr;
    mProcess->deleteLater();
    mProcess = nullptr;
    emit operatorFinished(this);
}
