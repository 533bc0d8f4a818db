#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

// Keeps the computer from suspending while jobs run. Tries, in order, the desktop portal's
// Inhibit (suspend and idle), logind's Inhibit("sleep") on the system bus, and the GNOME session
// manager; all calls are asynchronous, so the GUI thread never waits on D-Bus. The display may
// still turn off. Without any bus it does nothing and says so once in the debug output.
class SleepInhibitor : public QObject
{
    Q_OBJECT

public:
    explicit SleepInhibitor(QObject *parent = nullptr);
    SleepInhibitor(const QDBusConnection &sessionBus, const QDBusConnection &systemBus,
                   QObject *parent = nullptr);
    ~SleepInhibitor() override;

    // keepAwake(true) while jobs run, keepAwake(false) to return to normal.
    void keepAwake(bool awake);
    bool isHeld() const;

signals:
    void heldChanged(bool held);

private:
    enum class Method { Portal, Login, GnomeSession, None };

    void request(Method method);
    void onGranted(Method method, const QVariant &handle);
    void release();
    Method nextMethod(Method method) const;

    QDBusConnection mSessionBus;
    QDBusConnection mSystemBus;
    bool mWanted = false;
    bool mPending = false;
    bool mReportedUnavailable = false;
    Method mHeld = Method::None;
    QString mPortalRequest;
    QDBusUnixFileDescriptor mLoginLock;
    uint mGnomeCookie = 0;
};
