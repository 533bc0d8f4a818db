/*
 * Puts the end of a run into words, and builds the outcome of a run that never started.
 */
#include "sdk/process/processoutcome.h"

namespace {

// The signal goes first: 15 gives "signal 15", while 0 with exit code 3 gives "exit code 3".
QString endedBy(const ProcessOutcome &outcome)
{
    return outcome.signal != 0 ? QStringLiteral("signal %1").arg(outcome.signal)
                               : QStringLiteral("exit code %1").arg(outcome.exitCode);
}

} // namespace

QString ProcessOutcome::toString() const
{
    switch (result) {
    case ProcessResult::Finished:
        return QStringLiteral("exit code %1").arg(exitCode);
    case ProcessResult::FailedToStart:
        return QStringLiteral("could not start: %1").arg(reason);
    case ProcessResult::Crashed:
        return QStringLiteral("crashed (%1)").arg(endedBy(*this));
    case ProcessResult::Stopped:
        return QStringLiteral("stopped (%1)").arg(endedBy(*this));
    case ProcessResult::TimedOut:
        return QStringLiteral("timed out (%1)").arg(endedBy(*this));
    }
    // Without a default label above, the compiler can warn about a result that has no case.
    return QString();
}

ProcessOutcome ProcessOutcome::failedToStart(const QString &reason)
{
    ProcessOutcome outcome;
    outcome.result = ProcessResult::FailedToStart;
    outcome.reason = reason;
    return outcome;
}
