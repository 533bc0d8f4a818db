#include "sdk/process/stopsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int gSocket[2] = {-1, -1};

// Only async-signal-safe calls here. Non-blocking: a flood of signals never stalls the handler.
void onStopSignal(int signal)
{
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(gSocket[0], &number, 1);
}

} // namespace

StopSignals::StopSignals(Repeat repeat, QObject *parent)
    : QObject(parent)
{
    if (gSocket[0] != -1)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSocket) != 0)
        return;
    mWatching = true;
    auto *notifier = new QSocketNotifier(gSocket[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &StopSignals::onReadable);

    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | (repeat == Repeat::Once ? SA_RESETHAND : 0);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    // A vanished reader of our output must not kill us before we have ended in order.
    std::signal(SIGPIPE, SIG_IGN);
}

StopSignals::~StopSignals()
{
    if (!mWatching)
        return;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    ::close(gSocket[0]);
    ::close(gSocket[1]);
    gSocket[0] = gSocket[1] = -1;
}

void StopSignals::onReadable()
{
    char number = 0;
    while (::read(gSocket[1], &number, 1) == 1)
        emit stopRequested(int(number));
}
