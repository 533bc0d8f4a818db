#include "tool/processcontrol.h"

#include "sdk/process/stopsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProcessControl {

namespace {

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
    // Also ignores SIGPIPE: a vanished reader of our output must not kill us before the
    // children are stopped.
    auto *watcher = new StopSignals(StopSignals::Repeat::Always, qApp);
    QObject::connect(watcher, &StopSignals::stopRequested, qApp, [onStop] { onStop(); });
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

void watchForStopSignals(const std::function<void()> &onStop)
{
    watchSignals(onStop);
}

void endOwnGroup()
{
    std::fflush(stdout);
    if (::getpgrp() == ::getpid())
        ::kill(0, SIGKILL);
}

} // namespace ProcessControl
