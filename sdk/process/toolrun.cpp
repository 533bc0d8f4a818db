/*
 * Runs the tool through a MyProcess and stands between its signals and the caller. start() writes
 * the parameter file before it hands the path to the process; lines then pass through onLine() and
 * the end through onEnded(), and either may remove the file. The remembered path and bytes are
 * what a removal is checked against, so they must stay as written until then.
 */
#include "sdk/process/toolrun.h"

#include "sdk/process/myprocess.h"
#include "sdk/process/paramfile.h"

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
    removeParamFile();
}

void ToolRun::start(const QString &program, const QString &paramPath, const QByteArray &paramBytes)
{
    mParamPath = paramPath;
    mParamBytes = paramBytes;
    if (const int error = writeParamFile(paramPath, paramBytes)) {
        mParamPath.clear();
        failWithoutStart(paramFileError(error, paramPath));
        return;
    }
    mProcess->startTool(program, paramPath);
}

void ToolRun::kill()
{
    // Set before the kill so that lines arriving during it are already dropped; nothing resets it.
    mKilled = true;
    mProcess->killTree();
}

bool ToolRun::isRunning() const
{
    return mProcess->isRunning();
}

qint64 ToolRun::processGroup() const
{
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
