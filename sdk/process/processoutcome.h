#pragma once

#include <QMetaType>
#include <QString>

// How a run ended, as the one end report of the process layer says it: callers switch on the
// result and never work it out from exit codes and exit statuses themselves.
enum class ProcessResult {
    Finished,      // the program exited by itself; exitCode is its code, 0 or not
    FailedToStart, // the program never ran; reason says why
    Crashed,       // a signal that we did not send ended it
    Stopped,       // ended because we asked it to (killTree, the kill-all broadcast)
    TimedOut,      // ended by us because its time limit ran out
};

struct ProcessOutcome
{
    ProcessResult result = ProcessResult::FailedToStart;
    // The program's own exit code when it exited (also when it obeyed a stop), else -1.
    int exitCode = -1;
    // The signal that ended it, 0 when it exited or never ran.
    int signal = 0;
    // Why it could not start; empty otherwise.
    QString reason;

    bool succeeded() const { return result == ProcessResult::Finished && exitCode == 0; }
    // A few words for the log: "exit code 3", "crashed (signal 11)", "could not start: ...".
    QString toString() const;

    static ProcessOutcome failedToStart(const QString &reason);
};

Q_DECLARE_METATYPE(ProcessOutcome)
