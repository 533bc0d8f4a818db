#include "tool/processcontrol.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProcessControl {

namespace {

int gSignalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
}

// Only a pipe or a socket tells that the application went away; a terminal or /dev/null
// (a run by hand) does not.
bool stdinIsApplicationPipe()
{
    struct stat info;
    if (::fstat(STDIN_FILENO, &info) != 0)
        return false;
    return S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
}

void watchSignals(const std::function<void()> &onStop)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [onStop] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(gSignalPipe[0], &byte, 1);
        onStop();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    // A vanished reader of our output must not kill us before the children are stopped.
    std::signal(SIGPIPE, SIG_IGN);
}

void watchStandardInput(const std::function<void()> &onStop)
{
    if (!stdinIsApplicationPipe())
        return;
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier, onStop] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            notifier->setEnabled(false);
            onStop();
        }
    });
}

} // namespace

void becomeGroupLeader()
{
    if (::getpgrp() != ::getpid())
        ::setpgid(0, 0);
}

void watchForStop(const std::function<void()> &onStop)
{
    watchSignals(onStop);
    watchStandardInput(onStop);
}

void prepareChild()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The child must not take the tool's signal handling or its pipe to the application.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
}

void interruptProcess(qint64 pid)
{
    if (pid > 0)
        ::kill(pid_t(pid), SIGINT);
}

void endOwnGroup()
{
    std::fflush(stdout);
    if (::getpgrp() == ::getpid())
        ::kill(0, SIGKILL);
}

} // namespace ProcessControl
