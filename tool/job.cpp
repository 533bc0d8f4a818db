/*
 * Sees to it that a run ends once: fail(), succeed() and endQuietly() return at once when mEnded
 * is set, so the first of them decides the message and the exit code. stop() leaves the ending to
 * the subclass if a child was interrupted, and otherwise fails the job itself.
 */
#include "tool/job.h"

#include "tool/messagewriter.h"
#include "tool/toollog.h"

Job::Job(const ToolParams &params, QObject *parent)
    : QObject(parent)
    , mParams(params)
{
}

void Job::stop()
{
    if (mStopping || mEnded)
        return;
    mStopping = true;
    ToolLog::write(QStringLiteral("stop requested"));
    if (!interruptChildren())
        fail(Stopped, QStringLiteral("Stopped"));
}

void Job::fail(RetCode retCode, const QString &exception)
{
    if (mEnded)
        return;
    mEnded = true;
    // An interrupted child often reports an error of its own; the stop hides it.
    const RetCode code = mStopping ? Stopped : retCode;
    const QString text = mStopping ? QStringLiteral("Stopped") : exception;
    ToolLog::write(QStringLiteral("failed %1: %2").arg(code).arg(text));
    MessageWriter::writeFailure(code, text);
    emit ended(code == BadInput ? 2 : 1);
}

void Job::succeed(const QJsonObject &finished)
{
    if (mEnded)
        return;
    mEnded = true;
    QJsonObject msg = finished;
    msg.insert(QStringLiteral("ret_code"), Success);
    MessageWriter::write(QStringLiteral("finished"), msg);
    ToolLog::write(QStringLiteral("finished"));
    emit ended(0);
}

void Job::endQuietly()
{
    if (mEnded)
        return;
    mEnded = true;
    emit ended(0);
}
