/*
 * Runs one child program at a time and turns its output, input and end into signals from the event
 * loop. start makes the pipes and the child before it returns, while onStarted attaches the
 * notifiers in a later turn, so a caller can connect and queue input in between. Output gathers in
 * two buffers until the owner takes it, and input waits in mToWrite until the pipe has room. The
 * end is seen through a pidfd, or by polling where none could be opened; collect then empties the
 * pipes, closes them and emits ended last.
 */
#include "sdk/process/spawnedprocess.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// 1 MiB, or 16 full chunks of 64 KiB. The notifier fires again while data is left, so stopping
// early loses nothing.
constexpr qint64 kMostReadPerTurn = 1 << 20; // then the event loop gets its turn
constexpr int kEndPollMs = 20;

// argv and envp for the child, built before it exists: between fork and exec nothing may allocate.
class CStrings
{
public:
    explicit CStrings(const QList<QByteArray> &strings)
        : mBytes(strings)
    {
        mPointers.reserve(size_t(mBytes.size()) + 1);
        // data() gives pointers into this object's own copies, so the object must outlive the
        // spawn or exec that uses them.
        for (QByteArray &bytes : mBytes)
            mPointers.push_back(bytes.data());
        // exec finds the end of the list by this null pointer.
        mPointers.push_back(nullptr);
    }

    char **data() { return mPointers.data(); }

private:
    QList<QByteArray> mBytes;
    std::vector<char *> mPointers;
};

// The descriptor becomes readable when the process ends. A result of -1, as on a kernel without
// the call, makes onStarted fall back to polling.
int openPidfd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid)
    errno = ENOSYS;
    return -1;
#endif
}

// A write to a program that closed its input must fail, not end the application.
void ignoreBrokenPipes()
{
    // Only the default action is replaced; a handler that someone installed stays in place.
    struct sigaction current = {};
    ::sigaction(SIGPIPE, nullptr, &current);
    if (current.sa_handler == SIG_DFL)
        ::signal(SIGPIPE, SIG_IGN);
}

// write(2) to a pipe whose reader may be gone, without SIGPIPE whatever handler someone else
// installed for it (a crash reporter's, a test framework's): the signal is blocked for the
// write, and the one a broken pipe raised is taken back before it is unblocked.
ssize_t writeWithoutBrokenPipeSignal(int fd, const char *data, size_t size)
{
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    sigset_t pendingBefore;
    // A SIGPIPE that was already pending is not from this write and must stay pending.
    sigpending(&pendingBefore);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &previous);
    const ssize_t written = ::write(fd, data, size);
    const int error = errno;
    if (written < 0 && error == EPIPE && !sigismember(&pendingBefore, SIGPIPE)) {
        // A zero timeout takes the pending signal without waiting for another.
        const timespec now = {0, 0};
        while (sigtimedwait(&brokenPipe, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    // The signal calls above may change errno, and writePending decides by it.
    errno = error;
    return written;
}

bool makePipe(int fds[2])
{
    // Close-on-exec keeps these ends out of other children. A stray copy of a write end would hold
    // back the end of the stream for its reader.
    return ::pipe2(fds, O_CLOEXEC) == 0;
}

void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

QByteArray resolvedProgram(const QString &program)
{
    // As QProcess does: a bare name is looked up in our PATH, a relative path is ours.
    if (!program.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(program);
        return QFile::encodeName(found.isEmpty() ? program : found);
    }
    // Made absolute now, because the child changes to its working directory before the exec.
    return QFile::encodeName(QFileInfo(program).absoluteFilePath());
}

} // namespace

SpawnedProcess::SpawnedProcess(QObject *parent)
    : QObject(parent)
{
    static const int registered = qRegisterMetaType<ProcessOutcome>();
    Q_UNUSED(registered)
}

// Ends a running program without emitting ended. The loop below waits about 100 ms at most: 100
// tries, 1 ms apart.
SpawnedProcess::~SpawnedProcess()
{
    if (mState != QProcess::NotRunning && mPid > 0) {
        ::kill(pid_t(mPid), SIGKILL);
        // Collected if the kernel finishes it at once; never a wait on a process stuck in the kernel.
        for (int i = 0; i < 100; ++i) {
            const pid_t ended = ::waitpid(pid_t(mPid), nullptr, WNOHANG);
            // Either collected (the pid) or nothing left to collect (-1); 0 means that it still
            // runs.
            if (ended != 0)
                break;
            QThread::usleep(1000);
        }
    }
    closeAll();
}

// On success the process id is valid when this returns, while started follows from the event loop.
// A failure is reported through ended alone.
void SpawnedProcess::start(const QString &program, const QStringList &arguments)
{
    // A refused second start emits no ended, and the run in progress goes on untouched.
    if (mState != QProcess::NotRunning) {
        qWarning() << "SpawnedProcess: already running" << program;
        return;
    }
    mOutput.clear();
    mErrors.clear();
    mToWrite.clear();
    mCloseInputWhenWritten = false;
    mStartReported = false;
    mStopAsked = false;
    mStartError.clear();
    mPid = 0;

    // The first index is the child's descriptor (0 input, 1 output, 2 errors), the second the end
    // (0 read, 1 write). -1 marks a pipe that was not made, and closeFd skips it.
    int pipes[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
    bool ok = makePipe(pipes[0]);
    if (ok && !mDiscardOutput)
        ok = makePipe(pipes[1]);
    if (ok && !mDiscardErrors)
        ok = makePipe(pipes[2]);
    if (!ok)
        mStartError = QStringLiteral("no pipe: %1").arg(QString::fromLocal8Bit(::strerror(errno)));
    if (ok)
        ok = spawn(resolvedProgram(program), arguments, pipes);

    // The child's ends are the child's alone.
    for (int channel = 0; channel < 3; ++channel)
        closeFd(pipes[channel][channel == 0 ? 0 : 1]);
    // A discarded channel stays -1, which later keeps it without a notifier and unread.
    mInFd = pipes[0][1];
    mOutFd = pipes[1][0];
    mErrFd = pipes[2][0];
    if (!ok) {
        closeAll();
        const ProcessOutcome outcome = ProcessOutcome::failedToStart(
            QStringLiteral("%1: %2").arg(program, mStartError.isEmpty() ? QStringLiteral("unknown error") : mStartError));
        QTimer::singleShot(0, this, [this, outcome] { emit ended(outcome); });
        return;
    }
    // readChannel and writePending loop until EAGAIN and would block the event loop on a blocking
    // pipe. The child's ends are not affected by this flag.
    for (int fd : {mInFd, mOutFd, mErrFd}) {
        if (fd != -1)
            setNonBlocking(fd);
    }
    mState = QProcess::Running;
    QTimer::singleShot(0, this, &SpawnedProcess::onStarted);
}

// Session::Own uses posix_spawn. Session::Parent needs fork, since posix_spawn cannot ask for a
// signal on the parent's death. In both cases a program that cannot be executed gives false, with
// the reason in mStartError.
bool SpawnedProcess::spawn(const QByteArray &program, const QStringList &arguments, int pipes[3][2])
{
    QList<QByteArray> argv{program};
    for (const QString &argument : arguments)
        argv.append(argument.toLocal8Bit());
    CStrings args(argv);
    QList<QByteArray> env;
    if (!mEnvironment.isEmpty()) {
        for (const QString &entry : mEnvironment.toStringList())
            env.append(entry.toLocal8Bit());
    }
    CStrings envp(env);
    // An empty environment means that the child inherits ours, not that it gets none.
    char **environment = mEnvironment.isEmpty() ? environ : envp.data();
    const QByteArray folder = QFile::encodeName(mWorkingDirectory);
    static const char devNull[] = "/dev/null";

    pid_t pid = 0;
    if (mSession == Session::Own) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the child in this order, before the exec. dup2 clears close-on-exec
        // on the copy, so descriptors 0 to 2 survive while the pipe's original ends close.
        posix_spawn_file_actions_adddup2(&actions, pipes[0][0], 0);
        if (mDiscardOutput)
            posix_spawn_file_actions_addopen(&actions, 1, devNull, O_WRONLY, 0);
        else
            posix_spawn_file_actions_adddup2(&actions, pipes[1][1], 1);
        if (mDiscardErrors)
            posix_spawn_file_actions_addopen(&actions, 2, devNull, O_WRONLY, 0);
        else
            posix_spawn_file_actions_adddup2(&actions, pipes[2][1], 2);
        if (!folder.isEmpty())
            posix_spawn_file_actions_addchdir_np(&actions, folder.constData());

        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // A child inherits the signal mask of the thread that starts it; an empty mask lets stop
        // signals through.
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        // Stop signals and SIGPIPE take their default course, whatever we do with them.
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int signal : kStopSignals)
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // The attributes set above take effect only through these flags. SETSID makes the child
        // leader of a new session and group, so its pid is also the group id that MyProcess
        // signals.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

        // Returns the error number directly instead of setting errno.
        const int error = ::posix_spawn(&pid, program.constData(), &actions, &attributes, args.data(), environment);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (error != 0) {
            mStartError = QString::fromLocal8Bit(::strerror(error));
            qDebug() << "SpawnedProcess: cannot start" << program << mStartError;
            return false;
        }
        // The program has only just been loaded: the threads it makes later take this value too.
        if (mNiceness > 0)
            ::setpriority(PRIO_PROCESS, id_t(pid), ::getpriority(PRIO_PROCESS, 0) + mNiceness);
    } else {
        // The exec's failure comes back through this pipe; its success closes it.
        int report[2];
        // For a missing program the child writes ENOENT as one int, and the parent reads
        // sizeof(int) bytes. After a successful exec, close-on-exec shuts the write end and the
        // read returns 0.
        if (!makePipe(report)) {
            mStartError = QString::fromLocal8Bit(::strerror(errno));
            return false;
        }
        // Taken before the fork, so that the child can tell whether it already has another parent.
        // Linux ties the death signal requested below to the thread that forks, so that thread has
        // to live as long as the run.
        const pid_t parent = ::getpid();
        pid = ::fork();
        if (pid == 0) {
            // Until the exec the child may make only async-signal-safe calls: another thread may
            // have held a lock, such as the allocator's, at the moment of the fork.
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            // An ignored signal stays ignored across exec, and ignoreBrokenPipes may have set
            // SIGPIPE so.
            for (int signal : kStopSignals)
                ::signal(signal, SIG_DFL);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (mNiceness > 0 && ::nice(mNiceness) == -1) {
                // still runs, at our priority
            }
            // Checked after prctl: a parent that dies later triggers the signal, and one that died
            // earlier shows here.
            if (::getppid() != parent) // we died before it could be asked
                ::_exit(127);
            ::dup2(pipes[0][0], 0);
            const int out = mDiscardOutput ? ::open(devNull, O_WRONLY) : pipes[1][1];
            const int err = mDiscardErrors ? ::open(devNull, O_WRONLY) : pipes[2][1];
            ::dup2(out, 1);
            ::dup2(err, 2);
            // A failed chdir skips the exec, and its errno is reported the same way.
            if (folder.isEmpty() || ::chdir(folder.constData()) == 0)
                ::execve(program.constData(), args.data(), environment);
            const int error = errno;
            if (::write(report[1], &error, sizeof error) < 0) {
                // nothing more to do: the parent sees a start that failed either way
            }
            ::_exit(127);
        }
        ::close(report[1]);
        if (pid < 0) {
            mStartError = QString::fromLocal8Bit(::strerror(errno));
            ::close(report[0]);
            return false;
        }
        int error = 0;
        ssize_t got;
        // The read waits until the exec has succeeded or failed, so start knows the result. The
        // parent's copy of the write end had to be closed first, or the read would never see the
        // end.
        do
            got = ::read(report[0], &error, sizeof error);
        while (got < 0 && errno == EINTR);
        ::close(report[0]);
        // A whole int means that the program never ran. The child is exiting, so this wait is
        // short and leaves no zombie.
        if (got == sizeof error) {
            ::waitpid(pid, nullptr, 0);
            mStartError = QString::fromLocal8Bit(::strerror(error));
            qDebug() << "SpawnedProcess: cannot start" << program << mStartError;
            return false;
        }
    }
    mPid = pid;
    // The child has not been collected yet, so its pid cannot have passed to another process.
    mEndFd = openPidfd(pid);
    return true;
}

// The end is watched from here on and not earlier, so started comes before ended even for a
// program that exits at once.
void SpawnedProcess::onStarted()
{
    if (mState != QProcess::Running)
        return;
    if (mOutFd != -1) {
        mOutNotifier = new QSocketNotifier(mOutFd, QSocketNotifier::Read, this);
        connect(mOutNotifier, &QSocketNotifier::activated, this,
                [this] { readChannel(mOutFd, mOutput, mOutNotifier, false); });
    }
    if (mErrFd != -1) {
        mErrNotifier = new QSocketNotifier(mErrFd, QSocketNotifier::Read, this);
        connect(mErrNotifier, &QSocketNotifier::activated, this,
                [this] { readChannel(mErrFd, mErrors, mErrNotifier, true); });
    }
    if (mEndFd != -1) {
        mEndNotifier = new QSocketNotifier(mEndFd, QSocketNotifier::Read, this);
        connect(mEndNotifier, &QSocketNotifier::activated, this, &SpawnedProcess::onEndReadable);
    } else {
        mEndPoll = new QTimer(this);
        connect(mEndPoll, &QTimer::timeout, this, &SpawnedProcess::onEndReadable);
        mEndPoll->start(kEndPollMs);
    }
    // Set before writePending, which sends what was queued since start; from now on write sends
    // directly.
    mStartReported = true;
    writePending();
    emit started();
}

void SpawnedProcess::onEndReadable()
{
    int status = 0;
    pid_t ended;
    do
        ended = ::waitpid(pid_t(mPid), &status, WNOHANG);
    while (ended < 0 && errno == EINTR);
    // Still running, the usual answer when polling.
    if (ended == 0)
        return;
    // Read as a wait status, the plain number 9 means "ended by signal 9", so collect reports a
    // crash, or a stop if one was asked for.
    if (ended < 0) // collected by someone else: its end is unknown
        status = SIGKILL;
    collect(status);
}

void SpawnedProcess::collect(int waitStatus)
{
    // The watch on the end goes first, so that it cannot fire again for a process already
    // collected.
    closeNotifier(mEndNotifier);
    closeFd(mEndFd);
    if (mEndPoll) {
        mEndPoll->deleteLater();
        mEndPoll = nullptr;
    }
    // What the program wrote before it ended is still in the pipes.
    QPointer<SpawnedProcess> guard(this);
    // Reading emits signals, and a receiver may delete this object; the guard is checked before
    // members are used again.
    if (mOutFd != -1)
        readChannel(mOutFd, mOutput, mOutNotifier, false);
    if (guard && mErrFd != -1)
        readChannel(mErrFd, mErrors, mErrNotifier, true);
    if (!guard)
        return;
    closeNotifier(mInNotifier);
    closeNotifier(mOutNotifier);
    closeNotifier(mErrNotifier);
    closeFd(mInFd);
    closeFd(mOutFd);
    closeFd(mErrFd);
    // Set before ended is emitted, so that a receiver may call start again from its slot.
    mState = QProcess::NotRunning;
    ProcessOutcome outcome;
    // An exit with code 3 arrives as status 0x0300, and WEXITSTATUS gives 3. The code is kept for
    // a stopped run too.
    if (WIFEXITED(waitStatus)) {
        outcome.exitCode = WEXITSTATUS(waitStatus);
        outcome.result = mStopAsked ? ProcessResult::Stopped : ProcessResult::Finished;
    } else {
        outcome.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : SIGKILL;
        outcome.result = mStopAsked ? ProcessResult::Stopped : ProcessResult::Crashed;
    }
    // Nothing may use the object after this line, as a receiver may have deleted or restarted it.
    emit ended(outcome);
}

// The notifier is passed by reference so that closing it also clears the member. A turn emits at
// most one signal, as the last step, because its receiver may delete this object.
void SpawnedProcess::readChannel(int fd, QByteArray &buffer, QSocketNotifier *&notifier, bool errors)
{
    const int before = buffer.size();
    bool ended = false;
    char chunk[65536];
    while (buffer.size() - before < kMostReadPerTurn) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            buffer.append(chunk, int(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // 0 means that all writers have closed the pipe; EAGAIN means that it is empty for now.
        ended = got == 0 || errno != EAGAIN;
        break;
    }
    // At the end of the stream the notifier would fire for ever; the pipe closes with the run.
    if (ended)
        closeNotifier(notifier);
    if (buffer.size() > before) {
        if (errors)
            emit readyReadStandardError();
        else
            emit readyReadStandardOutput();
    }
}

QByteArray SpawnedProcess::readAllStandardOutput()
{
    // The swap hands over the bytes and leaves the buffer empty, so they are delivered once.
    QByteArray all;
    all.swap(mOutput);
    return all;
}

QByteArray SpawnedProcess::readAllStandardError()
{
    QByteArray all;
    all.swap(mErrors);
    return all;
}

// Queues the data and returns its full size, even when the pipe has not taken it yet; -1 means
// that the input is closed or closing.
qint64 SpawnedProcess::write(const QByteArray &data)
{
    if (mInFd == -1 || mCloseInputWhenWritten)
        return -1;
    mToWrite.append(data);
    if (mStartReported)
        writePending();
    return data.size();
}

void SpawnedProcess::closeWriteChannel()
{
    // With data still queued, writePending closes the pipe after the last byte, so the program
    // reads everything before the end of its input.
    mCloseInputWhenWritten = true;
    if (mToWrite.isEmpty()) {
        closeNotifier(mInNotifier);
        closeFd(mInFd);
    }
}

void SpawnedProcess::writePending()
{
    ignoreBrokenPipes();
    while (!mToWrite.isEmpty() && mInFd != -1) {
        const ssize_t written = writeWithoutBrokenPipeSignal(mInFd, mToWrite.constData(), size_t(mToWrite.size()));
        if (written > 0) {
            // A pipe may take a part: of 100000 bytes, an empty 64 KiB pipe takes 65536, and the
            // other 34464 wait for the notifier.
            mToWrite.remove(0, int(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN) {
            if (!mInNotifier) {
                mInNotifier = new QSocketNotifier(mInFd, QSocketNotifier::Write, this);
                connect(mInNotifier, &QSocketNotifier::activated, this, &SpawnedProcess::writePending);
            }
            mInNotifier->setEnabled(true);
            return;
        }
        // The program closed its input: what it did not read is dropped.
        mToWrite.clear();
        break;
    }
    // A pipe with room is always ready for writing, so an enabled notifier would fire without
    // pause when nothing is queued.
    if (mInNotifier)
        mInNotifier->setEnabled(false);
    if (mCloseInputWhenWritten) {
        closeNotifier(mInNotifier);
        closeFd(mInFd);
    }
}

void SpawnedProcess::terminate()
{
    // The state check matters because mPid keeps its value after the end, when the number may
    // belong to another process.
    if (mState != QProcess::NotRunning && mPid > 1) {
        // Set before the signal, so that collect reports Stopped even if the program catches
        // SIGTERM and exits with code 0.
        mStopAsked = true;
        ::kill(pid_t(mPid), SIGTERM);
    }
}

void SpawnedProcess::kill()
{
    if (mState != QProcess::NotRunning && mPid > 1) {
        mStopAsked = true;
        ::kill(pid_t(mPid), SIGKILL);
    }
}

void SpawnedProcess::closeFd(int &fd)
{
    if (fd != -1)
        ::close(fd);
    // -1 makes a second call harmless; otherwise it could close a descriptor that has since been
    // given the same number.
    fd = -1;
}

void SpawnedProcess::closeNotifier(QSocketNotifier *&notifier)
{
    if (!notifier)
        return;
    notifier->setEnabled(false);
    // Deleted later because this often runs inside the notifier's own activated signal.
    notifier->deleteLater();
    notifier = nullptr;
}

void SpawnedProcess::closeAll()
{
    // Notifiers go before the descriptors, so that none watches a closed number. No signal is
    // emitted here.
    for (QSocketNotifier **notifier : {&mInNotifier, &mOutNotifier, &mErrNotifier, &mEndNotifier})
        closeNotifier(*notifier);
    for (int *fd : {&mInFd, &mOutFd, &mErrFd, &mEndFd})
        closeFd(*fd);
    if (mEndPoll) {
        mEndPoll->deleteLater();
        mEndPoll = nullptr;
    }
    mState = QProcess::NotRunning;
}
