#include "tool/childprocess.h"

ChildProcess::ChildProcess(QObject *parent)
    : MyProcess(parent)
{
    setGroup(Group::Parent);
    setErrorOutput(Output::Lines);
    connect(this, &MyProcess::lineReceived, this, &ChildProcess::outputLine);
    connect(this, &MyProcess::errorLineReceived, this, &ChildProcess::errorLine);
    connect(this, &MyProcess::runEnded, this, [this](int exitCode, QProcess::ExitStatus status) {
        emit ended(status == QProcess::NormalExit ? exitCode : -1);
    });
}

void ChildProcess::startProgram(const QString &program, const QStringList &arguments)
{
    start(program, arguments);
}
