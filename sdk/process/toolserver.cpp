/*
 * Feeds one long-running tool process a parameter file path per line and splits its output back
 * into jobs. mBusy spans a job from run to its served line or the process's end, whichever comes
 * first, so the job ends once. Call start first, then run again only after jobEnded.
 */
#include "sdk/process/toolserver.h"

#include "sdk/process/myprocess.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// {"msg":{"exit_code":N},"type":"served"}: the exit code, or -1 for any other line.
int servedExitCode(const QByteArray &line)
{
    // Each line of a job passes here, so this cheap search spares most of them the JSON parse.
    if (!line.contains("\"served\""))
        return -1;
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    if (object.value(QLatin1String("type")).toString() != QLatin1String("served"))
        return -1;
    return object.value(QLatin1String("msg")).toObject().value(QLatin1String("exit_code")).toInt(-1);
}

} // namespace

ToolServer::ToolServer(const QString &program, QObject *parent)
    : QObject(parent)
    , mProcess(new MyProcess(this))
    , mProgram(program)
    , mEnvironment(QProcessEnvironment::systemEnvironment())
{
    connect(mProcess, &MyProcess::lineReceived, this, &ToolServer::onLine);
    connect(mProcess, &MyProcess::runEnded, this, &ToolServer::onProcessEnded);
}

ToolServer::~ToolServer() = default;

void ToolServer::start()
{
    mProcess->start(mProgram, {QStringLiteral("--serve")});
}

bool ToolServer::isAlive() const
{
    // close makes this false at once, though the process may still be running.
    return !mGone && !mClosed && !mProcess->isKilled();
}

qint64 ToolServer::processGroup() const
{
    return mProcess->isRunning() ? mProcess->processId() : 0;
}

void ToolServer::run(const QString &paramPath)
{
    mBusy = true;
    // A process that failed to start takes nothing; its end, from the event loop, ends the job.
    mProcess->write(paramPath.toUtf8() + '\n');
}

void ToolServer::kill()
{
    mProcess->killTree();
}

void ToolServer::close()
{
    mClosed = true;
    mProcess->closeWriteChannel();
}

void ToolServer::onLine(const QByteArray &line)
{
    if (!mBusy)
        return; // nothing of a job: nobody asked
    const int exitCode = servedExitCode(line);
    if (exitCode < 0) {
        emit lineReceived(line);
        return;
    }
    // Cleared before the signal: ToolRun's slot gives the server back at once, and the pool would
    // kill one still busy.
    mBusy = false;
    ProcessOutcome outcome;
    outcome.result = ProcessResult::Finished;
    outcome.exitCode = exitCode;
    emit jobEnded(outcome);
}

void ToolServer::onProcessEnded(const ProcessOutcome &outcome)
{
    // Set before jobEnded, so that giveBack finds the server dead and doesn't keep it as idle.
    mGone = true;
    if (mBusy) {
        mBusy = false;
        emit jobEnded(outcome);
    }
    emit gone();
}
