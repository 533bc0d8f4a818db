#pragma once

#include "app/desktopnotifier.h"

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QStringList>

// Sends notices to the desktop's notification service (org.freedesktop.Notifications) on the
// session bus, with the application's name and icon. The service's capabilities are asked once:
// the "Show in folder" button is offered only where it can show buttons, and bodies are escaped
// where it reads markup. Every call is asynchronous. A missing service is said once in the
// debug output, and asked again with the next notice, as one may start later.
class DBusNotifier : public DesktopNotifier
{
    Q_OBJECT

public:
    // desktopEntry names the desktop file without ".desktop"; it is also the icon's name.
    DBusNotifier(const QDBusConnection &bus, const QString &appName, const QString &desktopEntry,
                 QObject *parent = nullptr);

    void notify(const DesktopNotice &notice) override;

    // The keys of the actions notices carry.
    static const QString kDefaultAction;
    static const QString kFolderAction;

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);

private:
    void askCapabilities();
    void send(const DesktopNotice &notice);
    void reportUnavailable(const QString &error);

    QDBusConnection mBus;
    const QString mAppName;
    const QString mDesktopEntry;
    bool mCapabilitiesKnown = false;
    bool mAsking = false;
    bool mReportedUnavailable = false;
    QStringList mCapabilities;
    QList<DesktopNotice> mWaiting; // until the capabilities are known
    QHash<uint, QString> mShown;   // our notices on screen, with the file each offers
};
