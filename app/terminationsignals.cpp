#include "app/terminationsignals.h"

#include "sdk/process/stopsignals.h"

#include <QCoreApplication>
#include <QDebug>

void quitOnTerminationSignals(QCoreApplication *app)
{
    // Once: a second signal takes its default course and ends the process at once.
    auto *watcher = new StopSignals(StopSignals::Repeat::Once, app);
    if (!watcher->isWatching()) {
        qWarning() << "termination signals: no socket pair, signals end the application at once";
        return;
    }
    QObject::connect(watcher, &StopSignals::stopRequested, app, [app](int signal) {
        qInfo() << "termination signal" << signal << "- quitting";
        app->quit();
    });
}
