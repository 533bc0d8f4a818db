#include "sdk/process/myprocess.h"

#include "sdk/process/myprocesshelper.h"
#include "sdk/process/processgroup.h"
#include "sdk/process/spawnedprocess.h"

#include <QTimer>

MyProcess::MyProcess(QObject *parent, Output output)
    : QObject(parent)
    , mProcess(new SpawnedProcess(this))
    , mOutput(output)
{
    connect(mProcess, &SpawnedProcess::started, this, &MyProcess::onStarted);
    connect(mProcess, &SpawnedProcess::readyReadStandardOutput, this, &MyProcess::onReadyRead);
    connect(mProcess, &SpawnedProcess::readyReadStandardError, this, &MyProcess::onReadyReadErrors);
    // A failed start is reported from the event loop too, so that the caller never sees the end
    // of a run from inside its own start call.
    connect(mProcess, &SpawnedProcess::ended, this, &MyProcess::onProcessEnded);
    connect(MyProcessHelper::instance(), &MyProcessHelper::killAll, this, &MyProcess::onKillAll);
}

MyProcess::~MyProcess()
{
    if (mProcess->state() == QProcess::NotRunning)
        return;
    // Killed without a word: its end must not reach us, half destroyed, or our owner. The helper
    // collects it when it has ended, so that nobody waits here.
    mProcess->disconnect();
    if (mGroup == Group::Own)
        killProcessGroup(mPid);
    mProcess->kill();
    MyProcessHelper::instance()->adopt(mProcess, mGroup == Group::Own ? mPid : 0, mRegistered);
}

void MyProcess::setProcessEnvironment(const QProcessEnvironment &environment)
{
    mProcess->setProcessEnvironment(environment);
}

void MyProcess::setWorkingDirectory(const QString &folder)
{
    mProcess->setWorkingDirectory(folder);
}

void MyProcess::start(const QString &program, const QStringList &arguments)
{
    mKilled = false;
    mTimedOut = false;
    mEnded = false;
    mPid = 0;
    mLines = LineSplitter();
    mErrorLines = LineSplitter();
    mProcess->setSession(mGroup == Group::Own ? SpawnedProcess::Session::Own : SpawnedProcess::Session::Parent);
    mProcess->setStandardOutputDiscarded(mOutput == Output::Discard);
    mProcess->setStandardErrorDiscarded(mErrorOutput == Output::Discard);
    mProcess->setNiceness(mPriority == Priority::Background ? kBackgroundNiceness : 0);
    mProcess->start(program, arguments);
    mPid = mProcess->processId();
    if (mTimeLimitMs > 0 && isRunning()) {
        if (!mTimeLimit) {
            mTimeLimit = new QTimer(this);
            mTimeLimit->setSingleShot(true);
            connect(mTimeLimit, &QTimer::timeout, this, &MyProcess::onTimeLimit);
        }
        mTimeLimit->start(mTimeLimitMs);
    }
}

void MyProcess::onTimeLimit()
{
    if (!isRunning() || mKilled)
        return;
    mTimedOut = true;
    killTree();
}

void MyProcess::onStarted()
{
    // Counted only once the program runs: a failed start has no end to wait for.
    mRegistered = true;
    MyProcessHelper::instance()->runStarted(mGroup == Group::Own ? mPid : 0);
    if (!mKilled)
        emit started();
}

void MyProcess::startTool(const QString &program, const QString &paramPath)
{
    start(program, {paramPath});
}

void MyProcess::killTree()
{
    const bool running = isRunning() && !mKilled;
    mKilled = true;
    // The program runs once start has returned: it leads its group already and can be ended.
    if (running)
        endRun();
}

void MyProcess::endRun()
{
    if (mGroup == Group::Own)
        MyProcessHelper::instance()->endGroup(mPid);
    // The program itself too, for a run that shares our group.
    mProcess->terminate();
    QTimer::singleShot(kGraceMs, this, [this] {
        if (isRunning())
            mProcess->kill();
    });
}

qint64 MyProcess::write(const QByteArray &data)
{
    return mProcess->write(data);
}

qint64 MyProcess::pendingInput() const
{
    return mProcess->pendingInput();
}

void MyProcess::closeWriteChannel()
{
    mProcess->closeWriteChannel();
}

void MyProcess::interrupt()
{
    if (isRunning())
        interruptProcess(mPid);
}

bool MyProcess::isRunning() const
{
    return mProcess->state() != QProcess::NotRunning;
}

QProcess::ProcessState MyProcess::state() const
{
    return mProcess->state();
}

qint64 MyProcess::processId() const
{
    return mProcess->processId();
}

QByteArray MyProcess::readAllStandardOutput()
{
    return mProcess->readAllStandardOutput();
}

void MyProcess::onKillAll()
{
    killTree();
}

void MyProcess::onReadyRead()
{
    if (mOutput != Output::Lines)
        return;
    const QByteArray piece = mProcess->readAllStandardOutput();
    if (!mKilled)
        deliver(mLines.append(piece), false);
}

void MyProcess::onReadyReadErrors()
{
    const QByteArray piece = mProcess->readAllStandardError();
    if (mErrorOutput == Output::Lines && !mKilled)
        deliver(mErrorLines.append(piece), true);
}

void MyProcess::onProcessEnded(const ProcessOutcome &outcome)
{
    if (outcome.result == ProcessResult::FailedToStart) {
        reportEnd(outcome);
        return;
    }
    if (mOutput == Output::Lines) {
        const QByteArray rest = mProcess->readAllStandardOutput();
        if (!mKilled) {
            deliver(mLines.append(rest), false);
            // The program has ended: an unterminated last line is complete.
            deliver(mLines.finish(), false);
        }
    }
    if (mErrorOutput == Output::Lines) {
        const QByteArray rest = mProcess->readAllStandardError();
        if (!mKilled) {
            deliver(mErrorLines.append(rest), true);
            deliver(mErrorLines.finish(), true);
        }
    }
    if (mRegistered)
        MyProcessHelper::instance()->runFinished(mGroup == Group::Own ? mPid : 0, mKilled);
    mRegistered = false;
    reportEnd(outcome);
}

void MyProcess::deliver(const QList<QByteArray> &lines, bool errors)
{
    for (const QByteArray &line : lines) {
        if (mKilled) // a receiver may kill the run in the middle of a piece
            return;
        if (errors)
            emit errorLineReceived(line);
        else
            emit lineReceived(line);
    }
}

void MyProcess::reportEnd(ProcessOutcome outcome)
{
    if (mEnded)
        return;
    mEnded = true;
    if (mTimeLimit)
        mTimeLimit->stop();
    // Whatever way a run we ended went, it ended because we asked.
    if (outcome.result != ProcessResult::FailedToStart && (mKilled || mTimedOut))
        outcome.result = mTimedOut ? ProcessResult::TimedOut : ProcessResult::Stopped;
    emit runEnded(outcome);
}
