#pragma once

#include "sdk/process/linesplitter.h"
#include "sdk/process/processoutcome.h"

#include <QObject>
#include <QProcess>

class QTimer;
class SpawnedProcess;

// One external run, started from an argument list, never through a shell. Standard output (and,
// when asked, standard error) is delivered as whole lines, blank lines left out; every run,
// whatever way it ends (exit, crash, stop, time-out, failed start), is reported exactly once by
// runEnded with its ProcessOutcome, always from the event loop. Ending a run never blocks:
// killTree asks it to end and kills it after a grace time. Deleting a running process kills it without a report and leaves
// its collection to MyProcessHelper, so that no signal reaches an owner being destroyed.
// Every process listens to the kill-all broadcast of MyProcessHelper.
class MyProcess : public QObject
{
    Q_OBJECT

public:
    static constexpr int kGraceMs = 2000;

    // Lines: lineReceived; Raw: kept for readAllStandardOutput; Discard: never read.
    enum class Output { Lines, Raw, Discard };
    // Own: the program leads a process group of its own and killTree ends the group (the
    // application's tool runs). Parent: the program stays in our group and dies with us (the
    // tool's children, which the tool ends with its own group).
    enum class Group { Own, Parent };
    // Background: the program gives way to the application (and to everything else the user
    // runs) when processors are short, as probing files for a list is not what the user waits on.
    enum class Priority { Normal, Background };
    static constexpr int kBackgroundNiceness = 10;

    explicit MyProcess(QObject *parent = nullptr, Output output = Output::Lines);
    ~MyProcess() override;

    void setGroup(Group group) { mGroup = group; }
    void setErrorOutput(Output output) { mErrorOutput = output; }
    void setPriority(Priority priority) { mPriority = priority; }
    void setProcessEnvironment(const QProcessEnvironment &environment);
    void setWorkingDirectory(const QString &folder);
    // Ends a run still going after ms as killTree does; it then ends as TimedOut. 0: no limit.
    void setTimeLimit(int ms) { mTimeLimitMs = ms; }

    void start(const QString &program, const QStringList &arguments);
    // Starts the program with the parameter file as its one argument.
    void startTool(const QString &program, const QString &paramPath);

    // Ends the run (its group, for Group::Own): SIGTERM, then SIGKILL after the grace time.
    // No line is delivered afterwards; runEnded follows when the program has ended.
    void killTree();
    // SIGINT to the program alone, as Ctrl+C would.
    void interrupt();

    bool isKilled() const { return mKilled; }
    bool isRunning() const;
    QProcess::ProcessState state() const;
    qint64 processId() const;
    QByteArray readAllStandardOutput();
    // Standard input: what the program reads instead of taking it from its command line.
    qint64 write(const QByteArray &data);
    void closeWriteChannel();
    // What was written and the program has not taken yet.
    qint64 pendingInput() const;

signals:
    void started();
    void lineReceived(const QByteArray &line);
    void errorLineReceived(const QByteArray &line);
    void runEnded(const ProcessOutcome &outcome);

public slots:
    void onKillAll();

private:
    void onStarted();
    void onReadyRead();
    void onReadyReadErrors();
    void onProcessEnded(const ProcessOutcome &outcome);
    void onTimeLimit();
    void deliver(const QList<QByteArray> &lines, bool errors);
    void reportEnd(ProcessOutcome outcome);
    void endRun();

    SpawnedProcess *mProcess;
    Output mOutput;
    Output mErrorOutput = Output::Discard;
    Group mGroup = Group::Own;
    Priority mPriority = Priority::Normal;
    LineSplitter mLines;
    LineSplitter mErrorLines;
    qint64 mPid = 0;
    QTimer *mTimeLimit = nullptr;
    int mTimeLimitMs = 0;
    bool mKilled = false;
    bool mTimedOut = false;
    bool mEnded = false;
    bool mRegistered = false; // counted by the helper as running
};
