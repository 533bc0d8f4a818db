/*
 * Keeps the computer awake through D-Bus, asking the desktop portal first and the GNOME session
 * manager last, with logind as the other way. keepAwake records the wish and starts request, which
 * sends an asynchronous call and moves on to the next way when refused. onGranted stores the
 * handle that release needs to give the inhibitor back. mPending and mHeld keep a second request
 * from starting while one is under way or granted.
 */
#include "app/sleepinhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

namespace {

// Desktops show the reason beside the application name, so it follows the interface language.
const char *const kReason = QT_TRANSLATE_NOOP("SleepInhibitor", "Downloading or converting music");
const QString kAppId = QStringLiteral("Tunavo");

QString reason()
{
    return QCoreApplication::translate("SleepInhibitor", kReason);
}

// Flags shared by the portal and the GNOME session manager.
constexpr uint kInhibitSuspend = 4;
constexpr uint kInhibitIdle = 8;

QDBusMessage portalInhibit()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    call << QString() << (kInhibitSuspend | kInhibitIdle)
         << QVariantMap{{QStringLiteral("reason"), reason()}};
    return call;
}

QDBusMessage loginInhibit()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    // "block" holds sleep off until the lock is dropped, where logind's "delay" would only
    // postpone it. Unlike the other two ways, this one asks for sleep alone, not idle.
    call << QStringLiteral("sleep") << kAppId << reason() << QStringLiteral("block");
    return call;
}

QDBusMessage gnomeSessionCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.gnome.SessionManager"),
                                          QStringLiteral("/org/gnome/SessionManager"),
                                          QStringLiteral("org.gnome.SessionManager"), method);
}

QDBusMessage gnomeInhibit()
{
    QDBusMessage call = gnomeSessionCall(QStringLiteral("Inhibit"));
    // The D-Bus signature needs unsigned integers here: a plain 0 would go out as a signed int and
    // not match. The flags add up to 4 | 8 = 12.
    call << kAppId << uint(0) << reason() << (kInhibitSuspend | kInhibitIdle);
    return call;
}

} // namespace

SleepInhibitor::SleepInhibitor(QObject *parent)
    : SleepInhibitor(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), parent)
{
}

SleepInhibitor::SleepInhibitor(const QDBusConnection &sessionBus, const QDBusConnection &systemBus,
                               QObject *parent)
    : QObject(parent)
    , mSessionBus(sessionBus)
    , mSystemBus(systemBus)
{
}

SleepInhibitor::~SleepInhibitor()
{
    release();
}

void SleepInhibitor::keepAwake(bool awake)
{
    mWanted = awake;
    // Repeated calls with true send nothing new; a second grant would overwrite the first handle.
    // After false and then true during a pending call, mWanted is true again and the coming grant
    // is simply kept.
    if (awake && mHeld == Method::None && !mPending)
        request(Method::Portal);
    else if (!awake)
        release();
}

bool SleepInhibitor::isHeld() const
{
    return mHeld != Method::None;
}

SleepInhibitor::Method SleepInhibitor::nextMethod(Method method) const
{
    // The cast relies on the declaration order of Method, so GnomeSession has to stay the last
    // value.
    return method == Method::GnomeSession ? Method::None : Method(int(method) + 1);
}

void SleepInhibitor::request(Method method)
{
    // Skip the ways whose bus is not there.
    while (method != Method::None
           && !(method == Method::Login ? mSystemBus : mSessionBus).isConnected())
        method = nextMethod(method);

    if (method == Method::None) {
        // With mPending cleared, the next keepAwake(true) tries again from the portal; only the
        // debug message is limited to once.
        mPending = false;
        if (!mReportedUnavailable) {
            mReportedUnavailable = true;
            qDebug() << "keepAwake: no sleep inhibitor is available on D-Bus";
        }
        return;
    }

    mPending = true;
    QDBusConnection &bus = method == Method::Login ? mSystemBus : mSessionBus;
    const QDBusMessage call = method == Method::Portal  ? portalInhibit()
                              : method == Method::Login ? loginInhibit()
                                                        : gnomeInhibit();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        // A reply without arguments counts as a refusal, since constFirst below needs a handle.
        // mPending stays true during the move to the next way, so keepAwake cannot start a second
        // round.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            qDebug() << "keepAwake: inhibitor refused:" << reply.errorMessage();
            request(nextMethod(method));
            return;
        }
        mPending = false;
        onGranted(method, reply.arguments().constFirst());
    });
}

void SleepInhibitor::onGranted(Method method, const QVariant &handle)
{
    // Set before the release below, which picks its way of releasing by mHeld and would do nothing
    // on None.
    mHeld = method;
    if (method == Method::Portal)
        mPortalRequest = qvariant_cast<QDBusObjectPath>(handle).path();
    else if (method == Method::Login)
        mLoginLock = qvariant_cast<QDBusUnixFileDescriptor>(handle);
    else
        mGnomeCookie = handle.toUInt();
    emit heldChanged(true);

    // Jobs may have ended while the request was on its way.
    if (!mWanted)
        release();
}

void SleepInhibitor::release()
{
    switch (mHeld) {
    case Method::None:
        return; // a pending request is released when it is granted
    case Method::Portal:
        mSessionBus.asyncCall(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"), mPortalRequest,
            QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close")));
        mPortalRequest.clear();
        break;
    case Method::Login:
        // logind drops the lock when the last copy of its descriptor closes.
        mLoginLock = QDBusUnixFileDescriptor();
        break;
    case Method::GnomeSession: {
        QDBusMessage call = gnomeSessionCall(QStringLiteral("Uninhibit"));
        call << mGnomeCookie;
        mSessionBus.asyncCall(call);
        mGnomeCookie = 0;
        break;
    }
    }
    // Reset before the signal, so a slot that calls keepAwake(true) finds nothing held and can
    // start a new request.
    mHeld = Method::None;
    emit heldChanged(false);
}
