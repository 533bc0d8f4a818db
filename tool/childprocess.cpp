/*
 * Sets up the shared process class for the tool's children and passes its signals on under this
 * class's own names.
 */
#include "tool/childprocess.h"

ChildProcess::ChildProcess(QObject *parent)
    : MyProcess(parent)
{
    setGroup(Group::Parent);
    setErrorOutput(Output::Lines);
    connect(this, &MyProcess::lineReceived, this, &ChildProcess::outputLine);
    connect(this, &MyProcess::errorLineReceived, this, &ChildProcess::errorLine);
    // Reduces the outcome to its exit code.
    connect(this, &MyProcess::runEnded, this, [this](const ProcessOutcome &outcome) { emit ended(outcome.exitCode); });
}

void ChildProcess::startProgram(const QString &program, const QStringList &arguments)
{
    start(program, arguments);
}
