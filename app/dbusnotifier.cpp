/*
 * Turns notices into asynchronous calls to the desktop's notification service and its signals back
 * into windowWanted and folderWanted. The first notice triggers a question for the service's
 * capabilities, and notices wait in mWaiting until the answer decides their form. Each shown
 * notice is remembered in mShown under the id the service returned, which is how later clicks are
 * matched to files. A failed call forgets that the capabilities are known, so the next notice
 * starts over.
 */
#include "app/dbusnotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage notificationsCall(const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

const QString DBusNotifier::kDefaultAction = QStringLiteral("default");
const QString DBusNotifier::kFolderAction = QStringLiteral("show-folder");

DBusNotifier::DBusNotifier(const QDBusConnection &bus, const QString &appName,
                           const QString &desktopEntry, QObject *parent)
    : DesktopNotifier(parent)
    , mBus(bus)
    , mAppName(appName)
    , mDesktopEntry(desktopEntry)
{
    // Nothing to listen to; notify reports the missing bus when it is first needed.
    if (!mBus.isConnected())
        return;
    // Every client hears these signals; ids that are not ours are ignored.
    mBus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    mBus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onNotificationClosed(uint, uint)));
}

void DBusNotifier::notify(const DesktopNotice &notice)
{
    if (!mBus.isConnected()) {
        reportUnavailable(QStringLiteral("no session bus"));
        return;
    }
    if (mCapabilitiesKnown) {
        send(notice);
        return;
    }
    // Stored before asking, because the answer sends whatever is waiting by then.
    mWaiting += notice;
    askCapabilities();
}

void DBusNotifier::askCapabilities()
{
    // One question serves all: notices arriving meanwhile only join the waiting list.
    if (mAsking)
        return;
    mAsking = true;
    auto *watcher = new QDBusPendingCallWatcher(mBus.asyncCall(notificationsCall(QStringLiteral("GetCapabilities"))), this);
    // With this as context, the handler is not called once the notifier is gone.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        // Cleared before the error check, or a failed question would block asking for good.
        mAsking = false;
        const QDBusPendingReply<QStringList> reply = *watcher;
        // Empties the list on either outcome; after an error the waiting notices are dropped, not
        // shown late.
        const QList<DesktopNotice> waiting = std::exchange(mWaiting, {});
        if (reply.isError()) {
            reportUnavailable(reply.error().message());
            return;
        }
        mCapabilities = reply.value();
        // Set before any waiting notice is sent, since a failing send later resets it.
        mCapabilitiesKnown = true;
        for (const DesktopNotice &notice : waiting)
            send(notice);
    });
}

void DBusNotifier::send(const DesktopNotice &notice)
{
    // The list is flat, alternating key and label: "default", its label, "show-folder", its label.
    QStringList actions{kDefaultAction, tr("Open Tunavo")};
    const bool offerFolder = !notice.file.isEmpty() && mCapabilities.contains(QLatin1String("actions"));
    if (offerFolder)
        actions << kFolderAction << tr("Show in Folder");
    QVariantMap hints{{QStringLiteral("desktop-entry"), mDesktopEntry}};
    if (!notice.category.isEmpty())
        hints.insert(QStringLiteral("category"), notice.category);
    // Titles come from web pages: a service that reads markup must see them as plain text.
    const QString body = mCapabilities.contains(QLatin1String("body-markup")) ? notice.body.toHtmlEscaped()
                                                                              : notice.body;

    QDBusMessage call = notificationsCall(QStringLiteral("Notify"));
    // The service expects these arguments in exactly this order and with these D-Bus types, hence
    // the explicit uint and int. The 0 means a new notice instead of replacing one, and -1 leaves
    // the display time to the service.
    call << mAppName << uint(0) << mDesktopEntry << notice.summary << body << actions << hints
         << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(mBus.asyncCall(call), this);
    // Stays empty when the button was not offered, so that no folder is ever shown for this
    // notice.
    const QString file = offerFolder ? notice.file : QString();
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, file] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            // The service went away: ask anew next time.
            mCapabilitiesKnown = false;
            reportUnavailable(reply.error().message());
            return;
        }
        // The id exists only from this reply on; until then, signals for the notice find no entry
        // and are ignored.
        mShown.insert(reply.value(), file);
    });
}

void DBusNotifier::onActionInvoked(uint id, const QString &action)
{
    // Looked up with find because an entry with an empty file is still ours and must answer the
    // default action.
    const auto shown = mShown.constFind(id);
    if (shown == mShown.constEnd())
        return;
    if (action == kDefaultAction)
        emit windowWanted();
    else if (action == kFolderAction && !shown.value().isEmpty())
        emit folderWanted(shown.value());
}

void DBusNotifier::onNotificationClosed(uint id, uint)
{
    // Runs for other programs' notices too; removing an unknown id does nothing.
    mShown.remove(id);
}

void DBusNotifier::reportUnavailable(const QString &error)
{
    // The flag is never reset, so later outages stay silent as well.
    if (mReportedUnavailable)
        return;
    mReportedUnavailable = true;
    qDebug() << "notify: no notification service:" << error;
}
