#include "app/appfolders.h"
#include "app/applicationservice.h"
#include "app/desktopapplicationadaptor.h"
#include "app/instancehandover.h"
#include "app/intakesorter.h"
#include "app/proxypasswordstore.h"
#include "app/settingsdefaults.h"
#include "app/singleinstanceguard.h"
#include "app/terminationsignals.h"
#include "app/version.h"
#include "sdk/log/applog.h"
#include "sdk/log/logsetup.h"
#include "ui/main/incomingwork.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Exit codes of a start that was given work.
constexpr int kSomeArgumentsRefused = 2;
constexpr int kHandOverFailed = 1;

// Addresses and files the start was given (Qt has taken its own options out already).
IntakeSorter::Result workOfArguments(const QStringList &arguments)
{
    IntakeSorter::Result work = IntakeSorter::sort(arguments, QDir::currentPath());
    IntakeSorter::refuseMissing(&work);
    for (const IntakeSorter::Refused &refused : qAsConst(work.refused))
        std::fprintf(stderr, "tunavo: %s: %s\n", qPrintable(refused.item), qPrintable(refused.reason));
    if (!arguments.isEmpty())
        appLog(QStringLiteral("StartArguments"), QStringLiteral("%1 address(es), %2 file(s), %3 refused")
                                                     .arg(work.addresses.size())
                                                     .arg(work.paths.size())
                                                     .arg(work.refused.size()));
    return work;
}

// A start while another instance runs: its work goes to that instance, and it ends at once.
int handOver(const IntakeSorter::Result &work)
{
    const int done = work.refused.isEmpty() ? 0 : kSomeArgumentsRefused;
    if (work.isEmpty())
        return done; // nothing to hand over: silently, the running instance is not disturbed
    QString error;
    if (!InstanceHandover::open(IntakeSorter::toUris(work), &error)) {
        std::fprintf(stderr, "tunavo: %s\n", qPrintable(error));
        appLog(QStringLiteral("HandOver"), error);
        return kHandOverFailed;
    }
    return done;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    auto app = std::make_unique<QApplication>(argc, argv);
    quitOnTerminationSignals(app.get()); // early: a signal during start-up quits once the loop runs

    initSettingsDefaults();
    setupLogging(logDir() + QLatin1String("/app.txt"));
    appLog(QStringLiteral("AppLaunch"), QString());
    appLog(QStringLiteral("AppVersion"), kAppVersion);

    const IntakeSorter::Result work = workOfArguments(QCoreApplication::arguments().mid(1));

    SingleInstanceGuard guard(QStringLiteral("Tunavo_start"));
    switch (guard.acquire()) {
    case SingleInstanceGuard::Result::AnotherInstance:
        return handOver(work);
    case SingleInstanceGuard::Result::Failed:
        appLog(QStringLiteral("AppExit"), QStringLiteral("single instance guard unavailable"));
        return 1;
    case SingleInstanceGuard::Result::Acquired:
        break;
    }

    // Asynchronous: a keyring that is slow to answer never holds up the window.
    ProxyPasswordStore::instance()->load();

    int exitCode = 0;
    {
        MainWindow window;
        IncomingWork *incoming = window.incomingWork();
        // On the bus once the window can take what comes: a desktop that started the
        // application by D-Bus activation sends its Open call as soon as the name is owned.
        ApplicationService service;
        QObject::connect(service.adaptor(), &DesktopApplicationAdaptor::openRequested, incoming,
                         &IncomingWork::takeUris);
        QObject::connect(service.adaptor(), &DesktopApplicationAdaptor::activationRequested, incoming,
                         &IncomingWork::raiseWindow);
        service.start();
        window.show();
        if (!work.isEmpty())
            QTimer::singleShot(0, incoming, [incoming, work] { incoming->take(work); });
        exitCode = app->exec();
    }
    return exitCode;
}
