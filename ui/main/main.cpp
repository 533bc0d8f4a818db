#include "app/appfolders.h"
#include "app/proxypasswordstore.h"
#include "app/settingsdefaults.h"
#include "app/singleinstanceguard.h"
#include "app/terminationsignals.h"
#include "app/version.h"
#include "sdk/log/applog.h"
#include "sdk/log/logsetup.h"
#include "ui/main/mainwindow.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    auto app = std::make_unique<QApplication>(argc, argv);
    quitOnTerminationSignals(app.get()); // early: a signal during start-up quits once the loop runs

    initSettingsDefaults();
    setupLogging(logDir() + QLatin1String("/app.txt"));
    appLog(QStringLiteral("AppLaunch"), QString());
    appLog(QStringLiteral("AppVersion"), kAppVersion);

    SingleInstanceGuard guard(QStringLiteral("Tunavo_start"));
    switch (guard.acquire()) {
    case SingleInstanceGuard::Result::AnotherInstance:
        return 0; // silently: the running instance is not disturbed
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
        window.show();
        exitCode = app->exec();
    }
    return exitCode;
}
