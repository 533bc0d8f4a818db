#include "ui/main/enginewiring.h"

#include "analytics/analyticsscreen.h"
#include "analytics/trackevent.h"
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/usageevents.h"
#include "enginemgr/jsruntime.h"
#include "enginemgr/ytdlpautoupdate.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlpupdater.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <memory>
#include <utility>

void connectEngineToApplication()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    YtDlpChoice::installAsJobEngine();
    // A missing format means a missing runtime only once the search has found none usable.
    SniffMgr::instance()->setJsRuntimeCheck([] { return !JsRuntime::hasSearched() || !JsRuntime::found().isEmpty(); });
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setAnalyticsScreenSize(screen->size());
    QObject::connect(UsageEvents::instance(), &UsageEvents::reported,
                     [](const QString &category, const QString &action, const QString &label) {
                         trackEvent(category, action, label);
                     });
}

void connectUpdaterToDownloads(YtDlpUpdater *updater, SniffMgr *mgr)
{
    struct Run
    {
        bool started = false; // this updater's run installs; a check or a refused start does not
        bool installed = false;
    };
    auto run = std::make_shared<Run>();
    QObject::connect(updater, &YtDlpUpdater::stepChanged, mgr, [updater, mgr, run] {
        if (run->started || updater->isChecking())
            return;
        run->started = true;
        mgr->engineUpdateStarted();
    });
    QObject::connect(updater, &YtDlpUpdater::installed, mgr, [run] { run->installed = true; });
    QObject::connect(updater, &YtDlpUpdater::finished, mgr, [mgr, run] {
        const Run ended = std::exchange(*run, Run());
        if (ended.started)
            mgr->engineUpdateEnded(ended.installed);
    });
}

void updateEngineWhenDownloadsNeedIt(YtDlpAutoUpdate *updates, SniffMgr *mgr)
{
    QObject::connect(mgr, &SniffMgr::engineUpdateWanted, updates, [updates] {
        const QSettings settings;
        if (!settings.value(kEngine_AutoUpdate, kEngine_AutoUpdate_Standard).toBool())
            return;
        if (YtDlpChoice::current().origin != YtDlpChoice::Origin::Managed)
            return;
        if (updates->updater()->isRunning() && !updates->updater()->isChecking())
            return;
        // A site that refuses every request would otherwise send each of its failures to the
        // release server, which limits how often it answers; the row still offers the update.
        const QDateTime last = QDateTime::fromString(settings.value(kEngine_LastCheck).toString(), Qt::ISODate);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (last.isValid() && last <= now && last.secsTo(now) < kWantedUpdateGapSeconds)
            return;
        updates->updater()->update(true);
    });
}
