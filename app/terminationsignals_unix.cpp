#include "app/terminationsignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int gSignalSocket[2] = {-1, -1};

// Only async-signal-safe calls here: the byte wakes the event loop.
void onTerminationSignal(int signal)
{
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(gSignalSocket[0], &number, 1);
}

} // namespace

void quitOnTerminationSignals(QCoreApplication *app)
{
    if (gSignalSocket[0] != -1)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalSocket) != 0) {
        qWarning() << "termination signals: no socket pair, signals end the application at once";
        return;
    }

    auto *notifier = new QSocketNotifier(gSignalSocket[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [app] {
        char number = 0;
        while (::read(gSignalSocket[1], &number, 1) == 1)
            qInfo() << "termination signal" << int(number) << "- quitting";
        app->quit();
    });

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // The handler is used once: a second signal takes its default course and ends the process.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
