#include "engine/myprocess.h"

#include "engine/myprocesshelper.h"
#include "engine/processgroup.h"

#include <QDebug>
#include <QTimer>

MyProcess::MyProcess(Output output)
    : mOutput(output)
{
    // Nobody reads the tool's diagnostics; an unread pipe would fill up and stall it.
    setStandardErrorFile(QProcess::nullDevice());
    connect(this, &QProcess::stateChanged, this, &MyProcess::onStateChanged);
    if (mOutput == Output::Lines)
        connect(this, &QProcess::readyReadStandardOutput, this, &MyProcess::onReadyRead);
    connect(this, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &MyProcess::onProcessFinished);
    connect(this, &QProcess::errorOccurred, this, &MyProcess::onErrorOccurred);
    connect(MyProcessHelper::instance(), &MyProcessHelper::killAll, this, &MyProcess::onKillAll);
}

MyProcess::~MyProcess()
{
    if (state() == NotRunning)
        return;
    // A process deleted while running ends silently, with all it started: QProcess alone
    // would kill only the program, and would report its end to a half-destroyed object.
    blockSignals(true);
    killProcessGroup(processId());
    kill();
    waitForFinished(5000);
}

void MyProcess::startTool(const QString &program, const QString &paramPath)
{
    start(program, {paramPath}, QIODevice::ReadWrite);
}

void MyProcess::killTree()
{
    const bool running = state() != NotRunning && !mKilled;
    mKilled = true;
    if (!running)
        return;
    MyProcessHelper::instance()->endGroup(processId());
    // The program itself too: it may not have made its own group yet.
    terminate();
    QTimer::singleShot(MyProcessHelper::kGraceMs, this, [this] {
        if (state() != NotRunning)
            kill();
    });
}

void MyProcess::onKillAll()
{
    qDebug() << "onKillAll...";
    killTree();
}

void MyProcess::setupChildProcess()
{
    becomeGroupLeader();
}

void MyProcess::onStateChanged(QProcess::ProcessState state)
{
    if (state != Starting)
        return;
    mKilled = false;
    mEnded = false;
    mLines = LineSplitter();
}

void MyProcess::onReadyRead()
{
    const QByteArray piece = readAllStandardOutput();
    if (!mKilled)
        deliver(mLines.append(piece));
}

void MyProcess::onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (mOutput == Output::Lines) {
        const QByteArray rest = readAllStandardOutput();
        if (!mKilled) {
            deliver(mLines.append(rest));
            // The program has ended: an unterminated last line is complete.
            deliver(mLines.finish());
        }
    }
    reportEnd(exitCode, exitStatus);
}

void MyProcess::onErrorOccurred(QProcess::ProcessError error)
{
    // Only a failed start goes without a finished signal. Reported from the event loop, so
    // that the caller never sees the end of a run from inside its own start call.
    if (error == FailedToStart)
        QTimer::singleShot(0, this, [this] { reportEnd(-1, CrashExit); });
}

void MyProcess::deliver(const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines) {
        if (mKilled) // a receiver may kill the run in the middle of a piece
            return;
        emit lineReceived(line);
    }
}

void MyProcess::reportEnd(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (mEnded)
        return;
    mEnded = true;
    emit runEnded(exitCode, exitStatus);
}
