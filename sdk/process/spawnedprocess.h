#pragma once

#include "sdk/process/processoutcome.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QSocketNotifier;
class QTimer;

// One child process and its pipes, the part of QProcess that MyProcess needs. A program that
// leads a session of its own is started with posix_spawn, whose clone shares our memory until
// the program runs: Qt 5's QProcess forks, copying the page tables of the whole application,
// which in a large GUI process costs tens of milliseconds per start on the GUI thread. A
// program that must die with us is forked, as only a child of our own can ask for that before
// it runs the program (the downloader tool's children: the tool is small).
//
// Every signal comes from the event loop, never from inside start(): started, then the output,
// then ended; a failed start is reported by ended alone. The end is seen through a pidfd, so that no signal handler
// is needed; the child is collected by us alone.
class SpawnedProcess : public QObject
{
    Q_OBJECT

public:
    enum class Session { Own, Parent };

    explicit SpawnedProcess(QObject *parent = nullptr);
    // A running child is killed and, if it ends within a moment, collected.
    ~SpawnedProcess() override;

    void setSession(Session session) { mSession = session; }
    void setProcessEnvironment(const QProcessEnvironment &environment) { mEnvironment = environment; }
    void setWorkingDirectory(const QString &folder) { mWorkingDirectory = folder; }
    // Output that nobody reads goes to /dev/null: an unread pipe would fill up and stall the program.
    void setStandardOutputDiscarded(bool discard) { mDiscardOutput = discard; }
    void setStandardErrorDiscarded(bool discard) { mDiscardErrors = discard; }
    // A nice value above ours: the program yields the processor to us, so that work in the
    // background never keeps the window from answering.
    void setNiceness(int niceness) { mNiceness = niceness; }

    void start(const QString &program, const QStringList &arguments);

    QProcess::ProcessState state() const { return mState; }
    qint64 processId() const { return mPid; }
    QByteArray readAllStandardOutput();
    QByteArray readAllStandardError();
    // Standard input, written as the program reads it; closeWriteChannel closes it once all
    // that was written has gone.
    qint64 write(const QByteArray &data);
    void closeWriteChannel();
    // What was written and the program has not taken yet.
    qint64 pendingInput() const { return mToWrite.size(); }

    void terminate();
    void kill();

signals:
    void started();
    void readyReadStandardOutput();
    void readyReadStandardError();
    // Once per start, whatever way it ended: Finished, FailedToStart, Crashed, or Stopped when
    // terminate or kill ended it.
    void ended(const ProcessOutcome &outcome);

private:
    bool spawn(const QByteArray &program, const QStringList &arguments, int pipes[3][2]);
    void onStarted();
    void onEndReadable();
    void readChannel(int fd, QByteArray &buffer, QSocketNotifier *&notifier, bool errors);
    void writePending();
    void collect(int waitStatus);
    void closeFd(int &fd);
    void closeNotifier(QSocketNotifier *&notifier);
    void closeAll();

    Session mSession = Session::Own;
    QProcessEnvironment mEnvironment;
    QString mWorkingDirectory;
    bool mDiscardOutput = false;
    bool mDiscardErrors = false;
    int mNiceness = 0;

    QProcess::ProcessState mState = QProcess::NotRunning;
    qint64 mPid = 0;
    int mInFd = -1;
    int mOutFd = -1;
    int mErrFd = -1;
    int mEndFd = -1; // pidfd: readable once the program has ended
    QSocketNotifier *mInNotifier = nullptr;
    QSocketNotifier *mOutNotifier = nullptr;
    QSocketNotifier *mErrNotifier = nullptr;
    QSocketNotifier *mEndNotifier = nullptr;
    QTimer *mEndPoll = nullptr; // where the kernel has no pidfd
    QByteArray mOutput;
    QByteArray mErrors;
    QByteArray mToWrite;
    bool mCloseInputWhenWritten = false;
    bool mStartReported = false; // started was emitted: the pipes are watched
    bool mStopAsked = false;     // terminate or kill was called while it ran
    QString mStartError;         // why the last start failed
};
