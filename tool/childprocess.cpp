#include "tool/childprocess.h"

#include "tool/processcontrol.h"

namespace {

void splitLines(QByteArray &buffer, const QByteArray &data, bool flush,
                const std::function<void(const QByteArray &)> &emitLine)
{
    buffer += data;
    int start = 0;
    for (int end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n', start)) {
        QByteArray line = buffer.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        emitLine(line);
        start = end + 1;
    }
    buffer.remove(0, start);
    if (flush && !buffer.isEmpty()) {
        emitLine(buffer);
        buffer.clear();
    }
}

} // namespace

ChildProcess::ChildProcess(QObject *parent)
    : QProcess(parent)
{
    setProcessChannelMode(QProcess::SeparateChannels);
    connect(this, &QProcess::readyReadStandardOutput, this, &ChildProcess::readOutput);
    connect(this, &QProcess::readyReadStandardError, this, &ChildProcess::readErrors);
    connect(this, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) {
                finish(status == QProcess::NormalExit ? exitCode : -1);
            });
    connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(-1);
    });
}

ChildProcess::~ChildProcess()
{
    blockSignals(true);
    if (isRunning())
        kill();
}

void ChildProcess::startProgram(const QString &program, const QStringList &arguments)
{
    mEnded = false;
    start(program, arguments, QIODevice::ReadWrite);
}

void ChildProcess::interrupt()
{
    if (isRunning())
        ProcessControl::interruptProcess(processId());
}

void ChildProcess::setupChildProcess()
{
    ProcessControl::prepareChild();
}

void ChildProcess::readOutput()
{
    splitLines(mOutput, readAllStandardOutput(), false,
               [this](const QByteArray &line) { emit outputLine(line); });
}

void ChildProcess::readErrors()
{
    splitLines(mErrors, readAllStandardError(), false,
               [this](const QByteArray &line) { emit errorLine(line); });
}

void ChildProcess::finish(int exitCode)
{
    if (mEnded)
        return;
    mEnded = true;
    splitLines(mOutput, readAllStandardOutput(), true,
               [this](const QByteArray &line) { emit outputLine(line); });
    splitLines(mErrors, readAllStandardError(), true,
               [this](const QByteArray &line) { emit errorLine(line); });
    emit ended(exitCode);
}
