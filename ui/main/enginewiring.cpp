#include "ui/main/enginewiring.h"

#include "analytics/analyticsscreen.h"
#include "analytics/trackevent.h"
#include "engine/tasks/usageevents.h"
#include "enginemgr/ytdlpchoice.h"

#include <QGuiApplication>
#include <QScreen>

void connectEngineToApplication()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    YtDlpChoice::installAsJobEngine();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setAnalyticsScreenSize(screen->size());
    QObject::connect(UsageEvents::instance(), &UsageEvents::reported,
                     [](const QString &category, const QString &action, const QString &label) {
                         trackEvent(category, action, label);
                     });
}
