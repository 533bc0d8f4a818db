/*
 * Makes the running instance reachable on the session bus. start exports the adaptor and then
 * claims the name, undoing the export if the claim fails; the destructor withdraws both only after
 * a complete start. Work that arrives goes to the adaptor, whose signals others connect to.
 */
#include "app/applicationservice.h"

#include "app/desktopapplicationadaptor.h"
#include "sdk/log/applog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

const QString ApplicationService::kBusName = QStringLiteral("com.brambleworks.Tunavo");
const QString ApplicationService::kObjectPath = QStringLiteral("/com/brambleworks/Tunavo");

ApplicationService::ApplicationService(QObject *parent)
    : QObject(parent)
    , mAdaptor(new DesktopApplicationAdaptor(this))
{
}

ApplicationService::~ApplicationService()
{
    // A failed start has left nothing registered.
    if (!mRegistered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The name goes first, the reverse of start, so that nobody finds the name without its object.
    bus.unregisterService(kBusName);
    bus.unregisterObject(kObjectPath);
}

bool ApplicationService::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        appLog(QStringLiteral("SessionBus"), QStringLiteral("not available: ") + bus.lastError().message());
        return false;
    }
    // The object first: a caller that sees the name finds the object behind it.
    if (!bus.registerObject(kObjectPath, mAdaptor, QDBusConnection::ExportAllSlots)) {
        appLog(QStringLiteral("SessionBus"), QStringLiteral("object not exported: ") + bus.lastError().message());
        return false;
    }
    // Queued owners would take the name over as soon as this instance ends: never wanted,
    // since only one instance runs.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        kBusName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    // A valid reply is not enough: when another process holds the name, the call succeeds but its
    // value is not ServiceRegistered.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        appLog(QStringLiteral("SessionBus"), QStringLiteral("name not owned: ") + reply.error().message());
        // Without the name the object must not stay exported, as the destructor skips its cleanup
        // while mRegistered is false.
        bus.unregisterObject(kObjectPath);
        return false;
    }
    mRegistered = true;
    return true;
}
