/*
 * Checks which service is asked to keep the computer awake, and that the request is given back.
 * Two private bus daemons play the system and the session bus; a mock logind sits on the first,
 * and a fake portal is put on the second for one case only. Grants arrive asynchronously, so the
 * cases poll the inhibitor and then ask the service itself what it holds. One case has no bus at
 * all and counts the messages instead.
 */
#include "app/sleepinhibitor.h"
#include "tests/common/testenvironment.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>

#include <memory>

// Stands in for the desktop portal: Inhibit hands out a request object that Close ends.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    // One entry per call, so the list shows how often Inhibit was called as well as with what.
    QList<uint> flags;
    int closed = 0;

public slots:
    QDBusObjectPath Inhibit(const QString &window, uint inhibitFlags, const QVariantMap &options)
    {
        Q_UNUSED(window)
        Q_UNUSED(options)
        flags += inhibitFlags;
        // Must be the path under which the request object is registered, or Close would reach
        // nothing.
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t"));
    }
};

// A separate object because Close is called on the path that Inhibit returned. It counts into the
// portal, which it does not own, so the portal has to live longer.
class FakePortalRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    explicit FakePortalRequest(FakePortal *portal) : mPortal(portal) {}

public slots:
    void Close() { ++mPortal->closed; }

private:
    FakePortal *mPortal;
};

namespace {

// Global because a Qt message handler is a plain function without an object to keep the count in.
int unavailableMessages = 0;

// While installed it replaces the normal output, so messages other than the counted one are
// dropped.
void countUnavailable(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("no sleep inhibitor")))
        ++unavailableMessages;
}

} // namespace

class TestSleepInhibitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both daemons are started alike; only the use made of them below gives one the part of
        // the system bus.
        const QString system = startBus(mSystemBusDaemon);
        const QString session = startBus(mSessionBusDaemon);
        if (system.isEmpty() || session.isEmpty())
            QSKIP("dbus-daemon is not installed");
        mSystemBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(system, QStringLiteral("system")));
        mSessionBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(session, QStringLiteral("session")));
        QVERIFY(mSystemBus->isConnected());
        QVERIFY(mSessionBus->isConnected());

        // python3-dbusmock's logind template, on the private bus that plays the system bus.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set for the child alone: it sends the mock's --system to the private bus and leaves this
        // process's environment unchanged.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), system);
        mLogind.setProcessEnvironment(env);
        mLogind.setProcessChannelMode(QProcess::ForwardedChannels);
        mLogind.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                       QStringLiteral("--template"), QStringLiteral("logind")});
        // The mock is ready only when it owns the name; a case that began earlier would find no
        // logind.
        QTRY_VERIFY_WITH_TIMEOUT(
            mSystemBus->interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1")), 20000);
    }

    void cleanupTestCase()
    {
        for (QProcess *process : {&mLogind, &mSystemBusDaemon, &mSessionBusDaemon}) {
            // Killing a daemon that never started does nothing, so this also works after a skipped
            // setup.
            process->kill();
            process->waitForFinished();
        }
    }

    void withoutAnyBusItDoesNothingAndSaysSoOnce()
    {
        // No socket exists at this path, so the connection object is there but not connected. It
        // is passed for both buses.
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
        SleepInhibitor inhibitor(none, none);
        unavailableMessages = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countUnavailable);
        inhibitor.keepAwake(true);
        inhibitor.keepAwake(false);
        inhibitor.keepAwake(true);
        // Put back before the checks, so that a failure is reported normally and the handler does
        // not stay for later cases.
        qInstallMessageHandler(previous);
        QVERIFY(!inhibitor.isHeld());
        // Two requests to stay awake, but one message: a queue that starts and stops must not fill
        // the log.
        QCOMPARE(unavailableMessages, 1);
    }

    void logindHoldsASleepLockWhileJobsRun()
    {
        // No portal and no GNOME session on this session bus: logind is next.
        auto inhibitor = std::make_unique<SleepInhibitor>(*mSessionBus, *mSystemBus);
        inhibitor->keepAwake(true);
        QTRY_VERIFY_WITH_TIMEOUT(inhibitor->isHeld(), 10000);
        // The mock's own list is asked as well, since isHeld() is only the inhibitor's view of
        // itself.
        QTRY_COMPARE(loginInhibitors(), QStringList{QStringLiteral("sleep Tunavo block")});

        inhibitor->keepAwake(false);
        // Must be false at once, without polling. The mock learns of the release a little later,
        // hence the polling in the next check.
        QVERIFY(!inhibitor->isHeld());
        QTRY_COMPARE(loginInhibitors(), QStringList());

        // Quitting with jobs running releases the lock too.
        inhibitor->keepAwake(true);
        QTRY_VERIFY_WITH_TIMEOUT(inhibitor->isHeld(), 10000);
        QTRY_COMPARE(loginInhibitors().size(), 1);
        // Destroys the inhibitor without a keepAwake(false), so the destructor has to release the
        // lock.
        inhibitor.reset();
        QTRY_COMPARE(loginInhibitors(), QStringList());
    }

    void jobsThatEndBeforeTheGrantLeaveNothingHeld()
    {
        SleepInhibitor inhibitor(*mSessionBus, *mSystemBus);
        QSignalSpy held(&inhibitor, &SleepInhibitor::heldChanged);
        inhibitor.keepAwake(true);
        // No event loop has run since the request, so its answer cannot have been handled yet. The
        // late grant must then be given up again.
        inhibitor.keepAwake(false);
        // Two changes are expected, the grant that still arrives and its release; the second
        // carries false.
        QTRY_COMPARE_WITH_TIMEOUT(held.size(), 2, 10000);
        QCOMPARE(held.at(1).at(0).toBool(), false);
        QVERIFY(!inhibitor.isHeld());
        QTRY_COMPARE(loginInhibitors(), QStringList());
    }

    void thePortalIsPreferred()
    {
        FakePortal portal;
        FakePortalRequest request(&portal);
        QVERIFY(mSessionBus->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                            QDBusConnection::ExportAllSlots));
        QVERIFY(mSessionBus->registerObject(QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t"),
                                            &request, QDBusConnection::ExportAllSlots));
        // The name comes last, so that whoever sees the service also finds both objects behind it.
        QVERIFY(mSessionBus->registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

        SleepInhibitor inhibitor(*mSessionBus, *mSystemBus);
        inhibitor.keepAwake(true);
        QTRY_VERIFY_WITH_TIMEOUT(inhibitor.isHeld(), 10000);
        // One call with both bits set, 4 | 8 = 12.
        QCOMPARE(portal.flags, QList<uint>{4 | 8}); // suspend and idle
        // With the portal's grant in hand, logind must not hold a second lock.
        QCOMPARE(loginInhibitors(), QStringList());
        inhibitor.keepAwake(false);
        QTRY_COMPARE(portal.closed, 1);

        // The fakes are local objects while the connection is shared, so name and paths are
        // withdrawn before they go out of scope. Otherwise a later user of this bus would still be
        // offered the portal.
        mSessionBus->unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        mSessionBus->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        mSessionBus->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t"));
    }

private:
    // The daemon prints its address once it is listening, so reading that line also waits for it
    // to be ready. An empty string means that it did not start or did not answer in 10 s.
    static QString startBus(QProcess &daemon)
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted() || !daemon.waitForReadyRead(10000))
            return QString();
        return QString::fromLatin1(daemon.readLine().trimmed());
    }

    // "what who mode" of every inhibitor the mock holds.
    QStringList loginInhibitors() const
    {
        const QDBusMessage reply = mSystemBus->call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors")));
        QStringList result;
        // An error becomes a list entry of its own, so a comparison fails with the reason in view
        // instead of passing as an empty list.
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {QStringLiteral("error: ") + reply.errorMessage()};
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint uid = 0, pid = 0;
            list.beginStructure();
            // All six fields have to be read in the order they were sent, although only three are
            // used.
            list >> what >> who >> why >> mode >> uid >> pid;
            list.endStructure();
            // The lock of a running job gives "sleep Tunavo block".
            result += what + QLatin1Char(' ') + who + QLatin1Char(' ') + mode;
        }
        list.endArray();
        return result;
    }

    QProcess mSystemBusDaemon;
    QProcess mSessionBusDaemon;
    QProcess mLogind;
    // Pointers because QDBusConnection has no default constructor and the addresses are known only
    // after the daemons have started.
    std::unique_ptr<QDBusConnection> mSystemBus;
    std::unique_ptr<QDBusConnection> mSessionBus;
};

TUNAVO_TEST_MAIN_CORE(TestSleepInhibitor)
#include "tst_sleepinhibitor.moc"
