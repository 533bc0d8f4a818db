/*
 * Feeds all events of a run through one client, created on the first call; its timer and replies
 * need an event loop in that call's thread.
 */
#include "analytics/trackevent.h"

#include "analytics/ganalytics.h"
#include "app/settingskeys.h"
#include "app/version.h"

#include <QSettings>

namespace {

GAnalytics *createClient()
{
    auto *client = new GAnalytics(QSettings().value(kAnalytics_TrackingId).toString());
    // Shortens the client's initial interval of 30 seconds to 2.
    client->setSendInterval(2000);
    client->sendSystemInfo();
    client->sendEvent(QStringLiteral("Product"), kAppVersion);
    return client;
}

} // namespace

void trackEvent(const QString &category, const QString &action, const QString &label,
                const QVariant &value, const QVariantMap &customValues)
{
    static GAnalytics *client = createClient(); // lives until the process ends
    client->sendEvent(category, action, label, value, customValues);
}
