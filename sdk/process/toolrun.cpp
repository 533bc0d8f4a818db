#include "sdk/process/toolrun.h"

#include "sdk/process/myprocess.h"
#include "sdk/process/paramfile.h"
#include "sdk/process/toolserver.h"
#include "sdk/process/toolserverpool.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

bool isParamLine(const QByteArray &line)
{
    // The substring test spares ordinary lines the JSON parse. {"type":"log","msg":"param"} passes
    // it but fails the second test.
    return line.contains("\"param\"")
           && QJsonDocument::fromJson(line).object().value(QLatin1String("type")).toString()
                  == QLatin1String("param");
}

} // namespace

ToolRun::ToolRun(QObject *parent)
    : QObject(parent)
    , mProcess(new MyProcess(this))
{
    connect(mProcess, &MyProcess::lineReceived, this, &ToolRun::onLine);
    connect(mProcess, &MyProcess::runEnded, this, &ToolRun::onEnded);
}

ToolRun::~ToolRun()
{
    // A served job still going ends with its server, as a run of its own would with its process.
    if (mServer) {
        mServer->disconnect(this);
        mServer->kill();
    }
    removeParamFile();
}

void ToolRun::start(const QString &program, const QString &paramPath, const QByteArray &paramBytes,
                    Launch launch)
{
    mParamPath = paramPath;
    mParamBytes = paramBytes;
    if (const int error = writeParamFile(paramPath, paramBytes)) {
        mParamPath.clear();
        failWithoutStart(paramFileError(error, paramPath));
        return;
    }
    // A server reads one path a line: a folder whose name holds a line break gets a tool run
    // of its own, which takes the path as its argument.
    if (launch == Launch::OwnProcess || paramPath.contains(QLatin1Char('\n'))) {
        mProcess->startTool(program, paramPath);
        return;
    }
    mServer = ToolServerPool::instance()->take(program);
    connect(mServer, &ToolServer::lineReceived, this, &ToolRun::onLine);
    connect(mServer, &ToolServer::jobEnded, this, &ToolRun::onServedJobEnded);
    mServer->run(paramPath);
}

void ToolRun::kill()
{
    mKilled = true;
    if (mServer)
        mServer->kill(); // its job's end comes when the server has gone
    else
        mProcess->killTree();
}

bool ToolRun::isRunning() const
{
    return mServer ? mServer->isBusy() : mProcess->isRunning();
}

qint64 ToolRun::processGroup() const
{
    if (mServer)
        return mServer->processGroup();
    return mProcess->isRunning() ? mProcess->processId() : 0;
}

void ToolRun::onLine(const QByteArray &line)
{
    if (mKilled)
        return;
    // The tool has read its job: the file may hold proxy credentials.
    if (isParamLine(line))
        removeParamFile();
    emit lineReceived(line);
}

void ToolRun::onEnded(const ProcessOutcome &outcome)
{
    removeParamFile();
    emit runEnded(outcome);
}

void ToolRun::onServedJobEnded(const ProcessOutcome &outcome)
{
    ToolServer *server = mServer;
    mServer = nullptr;
    server->disconnect(this);
    ProcessOutcome ended = outcome;
    if (!mKilled)
        ToolServerPool::instance()->giveBack(server);
    else if (ended.result != ProcessResult::FailedToStart)
        ended.result = ProcessResult::Stopped; // ended because we asked, however the server went
    removeParamFile();
    emit runEnded(ended);
}

void ToolRun::failWithoutStart(const QString &reason)
{
    const QJsonObject finished{
        {QStringLiteral("type"), QStringLiteral("finished")},
        {QStringLiteral("msg"), QJsonObject{{QStringLiteral("ret_code"), 2},
                                            {QStringLiteral("exception"), reason}}}};
    const QByteArray line = QJsonDocument(finished).toJson(QJsonDocument::Compact);
    // The end is reported even after a kill. If this object goes first, the timer's context
    // cancels both signals.
    QTimer::singleShot(0, this, [this, line, reason] {
        if (!mKilled)
            emit lineReceived(line);
        emit runEnded(ProcessOutcome::failedToStart(reason));
    });
}

void ToolRun::removeParamFile()
{
    removeParamFileIfUnchanged(mParamPath, mParamBytes);
    mParamPath.clear();
}
