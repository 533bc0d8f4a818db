#include "engine/operators/thumboperator.h"

#include "app/appfolders.h"
#include "engine/operators/jobparams.h"
#include "engine/operators/toolprogram.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/taskid.h"
#include "engine/tasks/toolmessage.h"
#include "sdk/process/toolrun.h"

#include <QDebug>

ThumbOperator::ThumbOperator(SniffTask *task, QObject *parent)
    : QObject(parent)
    , mTask(task)
    , mUrl(task->mUrl)
    , mParamName(makeTaskId() + QLatin1String(".thumb.json"))
{
    mTask->mHasOperator = true;
    mTask->mThumbOperator = this;
}

void ThumbOperator::start()
{
    mRun = new ToolRun(this);
    connect(mRun, &ToolRun::lineReceived, this, &ThumbOperator::onReadyRead);
    connect(mRun, &ToolRun::runEnded, this, &ThumbOperator::onFinished);
    // A record without a folder of its own writes into the temporary root, never into "/".
    const QString folder = mTask->mTempDir.isEmpty() ? tempRoot(true) : mTask->mTempDir + QLatin1Char('/');
    const QString path = folder + mParamName;
    mRun->start(toolProgram(), path, paramFileBytes(sniffOnlyParams(mUrl), true));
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

void ThumbOperator::onFinished(const ProcessOutcome &outcome)
{
    qDebug() << "thumbnail run:" << outcome.toString();
    if (mTask && mTask->mThumbOperator == this)
        mTask->mThumbOperator = nullptr;
    mRun->deleteLater();
    mRun = nullptr;
    emit operatorFinished(this);
}
