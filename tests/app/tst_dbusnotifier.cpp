/*
 * Starts a private D-Bus daemon and, where a test needs it, a mock notification service on it,
 * then drives a DBusNotifier against them. Outgoing notices are read back from the mock's call log
 * with notifyCalls(); clicks are played by having the mock emit signals through emitSignal(). The
 * daemon and the connection last for the whole run, while the service is started by a test with
 * the capabilities it wants and stopped after it, so the next test begins without one.
 */
#include "app/dbusnotifier.h"
#include "tests/common/testenvironment.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>

#include <memory>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// Global because a Qt message handler is a plain function and cannot carry state of its own.
int unavailableMessages = 0;

// Replaces the normal output while installed: other messages are dropped without being counted.
void countUnavailable(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("no notification service")))
        ++unavailableMessages;
}

// One Notify call as the service received it.
struct NotifyCall
{
    QString appName;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
};

} // namespace

// The notices of finished work against python3-dbusmock's notification service on a private
// session bus: what the service is sent, the user's clicks coming back, and no service at all.
class TestDBusNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // --nofork keeps the daemon our child, so that kill() reaches it. --print-address=1 makes
        // it write its address to standard output, where it is read below.
        mBusDaemon.start(QStringLiteral("dbus-daemon"),
                         {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        // A skip in initTestCase() skips the tests of the whole class.
        if (!mBusDaemon.waitForStarted() || !mBusDaemon.waitForReadyRead(10000))
            QSKIP("dbus-daemon is not installed");
        mAddress = QString::fromLatin1(mBusDaemon.readLine().trimmed());
        // The connection goes to the private daemon, so the user's own session bus sees nothing of
        // these tests.
        mBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(mAddress, QStringLiteral("session")));
        QVERIFY(mBus->isConnected());
    }

    void cleanup()
    {
        stopService();
    }

    void cleanupTestCase()
    {
        // The service goes before the bus, because stopService() asks the bus whether the name is
        // free. After a skip the service never ran, so it returns before it touches mBus, which is
        // still null then.
        stopService();
        mBusDaemon.kill();
        mBusDaemon.waitForFinished();
    }

    void theServiceGetsTheNotice_data()
    {
        QTest::addColumn<QString>("capabilities");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("body");
        // Actions are one flat list in which a key is followed by its button text.
        const QStringList both{QStringLiteral("default"), QStringLiteral("Open Tunavo"), QStringLiteral("show-folder"),
                               QStringLiteral("Show in Folder")};
        const QStringList clickOnly{QStringLiteral("default"), QStringLiteral("Open Tunavo")};
        // Only a service that announces body-markup gets the text escaped; for the others "&amp;"
        // would show up literally.
        QTest::newRow("buttons and markup") << "body body-markup actions" << "/music/Evening Song.mp3" << both
                                            << "Rock &amp; Roll\nSong &lt;2&gt;";
        // The "default" action stands for a click on the notice itself and is sent even without
        // the "actions" capability.
        QTest::newRow("no buttons") << "body" << "/music/Evening Song.mp3" << clickOnly << "Rock & Roll\nSong <2>";
        // Buttons are possible here, but with no file there is no folder to show.
        QTest::newRow("nothing to show") << "body actions" << "" << clickOnly << "Rock & Roll\nSong <2>";
    }

    void theServiceGetsTheNotice()
    {
        QFETCH(QString, capabilities);
        QFETCH(QString, file);
        QFETCH(QStringList, actions);
        QFETCH(QString, body);
        startService(capabilities);
        DBusNotifier notifier(*mBus, QStringLiteral("Tunavo"), QStringLiteral("com.brambleworks.Tunavo"));
        // The fields are the title, the text, the file and the category, as the checks below show.
        notifier.notify({QStringLiteral("2 songs downloaded"), QStringLiteral("Rock & Roll\nSong <2>"), file,
                         QStringLiteral("transfer.complete")});
        // Asks the mock again until the call is in its log.
        QTRY_COMPARE(notifyCalls().size(), 1);
        const NotifyCall call = notifyCalls().constFirst();
        QCOMPARE(call.appName, QStringLiteral("Tunavo"));
        QCOMPARE(call.icon, QStringLiteral("com.brambleworks.Tunavo"));
        QCOMPARE(call.summary, QStringLiteral("2 songs downloaded"));
        QCOMPARE(call.body, body);
        QCOMPARE(call.actions, actions);
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("com.brambleworks.Tunavo"));
        QCOMPARE(call.hints.value(QStringLiteral("category")).toString(), QStringLiteral("transfer.complete"));
    }

    void clicksOnOurNoticesComeBack()
    {
        startService(QStringLiteral("body actions"));
        DBusNotifier notifier(*mBus, QStringLiteral("Tunavo"), QStringLiteral("com.brambleworks.Tunavo"));
        QSignalSpy window(&notifier, &DesktopNotifier::windowWanted);
        QSignalSpy folder(&notifier, &DesktopNotifier::folderWanted);
        notifier.notify({QStringLiteral("Evening Song downloaded"), QString(), QStringLiteral("/music/Evening Song.mp3"),
                         QString()});
        QTRY_COMPARE(notifyCalls().size(), 1);
        QCoreApplication::processEvents(); // the service's answer, with the notice's id (the mock's first is 1)

        // The arguments must fit the D-Bus signature "us", an unsigned number and a string, hence
        // 1u.
        emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"), {1u, QStringLiteral("show-folder")});
        QTRY_COMPARE(folder.size(), 1);
        // The signal carries only the id and the action; the notifier has to remember which file
        // belongs to the notice.
        QCOMPARE(folder.at(0).at(0).toString(), QStringLiteral("/music/Evening Song.mp3"));
        emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"), {1u, QStringLiteral("default")});
        QTRY_COMPARE(window.size(), 1);

        // Another application's notice, and ours once closed, are none of our business.
        emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"), {7u, QStringLiteral("default")});
        // Must come before the next click: from here on id 1 no longer counts as ours.
        emitSignal(QStringLiteral("NotificationClosed"), QStringLiteral("uu"), {1u, 2u});
        emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"), {1u, QStringLiteral("default")});
        // That nothing happens can only be seen by waiting. The counts then still hold just the
        // two clicks from above.
        QTest::qWait(300);
        QCOMPARE(window.size(), 1);
        QCOMPARE(folder.size(), 1);
    }

    void withoutAServiceNothingHappensAndItIsSaidOnce()
    {
        // No socket exists at this path, so this connection never gets connected.
        const QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                                   QStringLiteral("none"));
        // Two ways to have no service: a working bus where nobody owns the name, and no bus at
        // all.
        for (const QDBusConnection &bus : {*mBus, none}) {
            // A new notifier for each bus: the message is expected once from each of them.
            DBusNotifier notifier(bus, QStringLiteral("Tunavo"), QStringLiteral("com.brambleworks.Tunavo"));
            unavailableMessages = 0;
            const QtMessageHandler previous = qInstallMessageHandler(countUnavailable);
            for (int i = 0; i < 3; ++i) {
                notifier.notify({QStringLiteral("Evening Song downloaded"), QString(), QString(), QString()});
                // Gives the failed call time to come back before the next notice is sent.
                QTest::qWait(200);
            }
            // Restored before the comparison, which returns from the test when it fails and would
            // leave the counting handler installed.
            qInstallMessageHandler(previous);
            QCOMPARE(unavailableMessages, 1);
        }
    }

    // A service that starts after the first notice still gets the next one.
    void aServiceThatComesLaterIsUsed()
    {
        DBusNotifier notifier(*mBus, QStringLiteral("Tunavo"), QStringLiteral("com.brambleworks.Tunavo"));
        // Nobody receives this one, and it must not be sent again later: the log below holds a
        // single call.
        notifier.notify({QStringLiteral("lost"), QString(), QString(), QString()});
        QTest::qWait(300);
        startService(QStringLiteral("body"));
        notifier.notify({QStringLiteral("Evening Song downloaded"), QString(), QString(), QString()});
        QTRY_COMPARE(notifyCalls().size(), 1);
        QCOMPARE(notifyCalls().constFirst().summary, QStringLiteral("Evening Song downloaded"));
    }

private:
    void startService(const QString &capabilities)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The mock finds its bus through this variable; without it, it would go to the bus of the
        // user's session.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), mAddress);
        mService.setProcessEnvironment(env);
        // Passes the mock's output on to the output of the test, where a failed start can be read.
        mService.setProcessChannelMode(QProcess::ForwardedChannels);
        // The capabilities go in as JSON: "body actions" becomes {"capabilities": "body actions"}.
        mService.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                        QStringLiteral("notification_daemon"), QStringLiteral("--parameters"),
                        QStringLiteral("{\"capabilities\": \"%1\"}").arg(capabilities)});
        // A started process is not enough: the mock is ready to be called only once it owns the
        // name on the bus.
        QTRY_VERIFY_WITH_TIMEOUT(mBus->interface()->isServiceRegistered(kService), 20000);
    }

    void stopService()
    {
        if (mService.state() == QProcess::NotRunning)
            return;
        mService.terminate();
        mService.waitForFinished();
        // The bus may notice the lost connection a little after the process has ended, and the
        // next test relies on the name being free.
        QTRY_VERIFY(!mBus->interface()->isServiceRegistered(kService));
    }

    // Calls the mock's own control interface, which sits on the same object as the notification
    // service, and blocks until the reply.
    QDBusMessage mockCall(const QString &method, const QVariantList &arguments)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Mock"),
                                                           method);
        call.setArguments(arguments);
        return mBus->call(call);
    }

    void emitSignal(const QString &name, const QString &signature, const QVariantList &arguments)
    {
        // kService is passed as the interface of the signal, since both have the same name.
        // QVariant() keeps the argument list together as one fourth argument.
        const QDBusMessage reply = mockCall(QStringLiteral("EmitSignal"),
                                            {kService, name, signature, QVariant(arguments)});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

    QList<NotifyCall> notifyCalls()
    {
        const QDBusMessage reply = mockCall(QStringLiteral("GetMethodCalls"), {QStringLiteral("Notify")});
        QList<NotifyCall> calls;
        // An error gives an empty list, so a caller that polls simply tries again.
        if (reply.type() != QDBusMessage::ReplyMessage)
            return calls;
        // Being const, it selects the reading versions of beginArray() and beginStructure(); the
        // others are for writing.
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            qulonglong time = 0;
            QVariantList args;
            list.beginStructure();
            // Values come out in the order they were written, so the time has to be read to reach
            // the arguments, though it is not used.
            list >> time >> args;
            list.endStructure();
            NotifyCall call;
            call.appName = args.value(0).toString();
            // Index 1, the id of a notice to replace, is passed over.
            call.icon = args.value(2).toString();
            call.summary = args.value(3).toString();
            call.body = args.value(4).toString();
            call.actions = demarshalled<QStringList>(args.value(5));
            call.hints = demarshalled<QVariantMap>(args.value(6));
            calls += call;
        }
        list.endArray();
        return calls;
    }

    // What arrives inside a variant: plain Qt values for simple types, an argument to read for
    // the others.
    template <typename T>
    static T demarshalled(const QVariant &value)
    {
        // A map such as the hints arrives as a QDBusArgument and takes the path below; a value Qt
        // has already converted is cast here.
        if (value.userType() != qMetaTypeId<QDBusArgument>())
            return qvariant_cast<T>(value);
        T result;
        qvariant_cast<QDBusArgument>(value) >> result;
        return result;
    }

    QProcess mBusDaemon;
    QProcess mService;
    QString mAddress;
    // A pointer, because the connection can be made only once the daemon has printed its address.
    std::unique_ptr<QDBusConnection> mBus;
};

TUNAVO_TEST_MAIN_CORE(TestDBusNotifier)
#include "tst_dbusnotifier.moc"
