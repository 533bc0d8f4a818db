/*
 * Hands work to the running instance over the session bus in three steps: connect, wait until the
 * bus name has an owner, then call Open and wait for the reply. Each step that fails writes its
 * own text to error, which therefore must not be null, and ends the attempt. The calling thread is
 * blocked throughout, by default for about 20 s in the wait for the name and up to 15 s in the
 * call.
 */
#include "app/instancehandover.h"

#include "app/applicationservice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QThread>
#include <QVariantMap>

namespace {

// The instance holds the single-instance lock before it owns its name; a start in that gap
// waits for it. No activation: a started service would meet the lock and end.
bool waitForOwner(QDBusConnection &bus, int waitMs)
{
    QDeadlineTimer deadline(waitMs);
    while (true) {
        // A failed query counts as "not owned yet" and is repeated until the deadline.
        const QDBusReply<bool> owned = bus.interface()->isServiceRegistered(ApplicationService::kBusName);
        if (owned.isValid() && owned.value())
            return true;
        // Tested after the query, so even a wait of 0 ms asks the bus once.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

} // namespace

bool InstanceHandover::open(const QStringList &uris, QString *error, int waitForOwnerMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        *error = QStringLiteral("no session bus to reach the running Tunavo: ") + bus.lastError().message();
        return false;
    }
    if (!waitForOwner(bus, waitForOwnerMs)) {
        *error = QStringLiteral("the running Tunavo does not answer on the session bus");
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(ApplicationService::kBusName, ApplicationService::kObjectPath,
                                                       QStringLiteral("org.freedesktop.Application"),
                                                       QStringLiteral("Open"));
    // The owner may have gone since the wait; without this the call itself could make the bus
    // start a service.
    call.setAutoStartService(false);
    QVariantMap platformData;
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    if (!startupId.isEmpty())
        platformData.insert(QStringLiteral("desktop-startup-id"), QString::fromUtf8(startupId));
    call << uris << platformData;
    // A timeout comes back as an error message, not as a reply, so it is reported as a failure
    // below.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 15000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        *error = QStringLiteral("the running Tunavo did not take the work: ") + reply.errorMessage();
        return false;
    }
    return true;
}
