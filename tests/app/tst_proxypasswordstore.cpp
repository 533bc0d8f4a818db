/*
 * Saves and loads the proxy password through the store's shared instance and checks the places it
 * may turn up: the keyring, the credentials in memory and the settings file. The setup starts a
 * bus, exports its address and then starts a keyring daemon on that bus, so the store has to be
 * used only after that. Answers come back as signals, which the helpers wait for with a spy. One
 * environment variable splits the cases into two runs, and each case skips itself in the run it is
 * not meant for.
 */
#include "app/proxycredentials.h"
#include "app/proxypasswordstore.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/operators/jobparams.h"
#include "tests/common/testenvironment.h"
#include "ui/main/preferencesdlg.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

// The proxy password in a real keyring: a private D-Bus session with its own gnome-keyring,
// unlocked with a test password. With TUNAVO_TEST_NO_KEYRING set, the same process runs
// without any session bus, as on a desktop without a keyring service.
class TestProxyPasswordStore : public QObject
{
    Q_OBJECT

    static bool withKeyring() { return qEnvironmentVariableIsEmpty("TUNAVO_TEST_NO_KEYRING"); }

    // The spy exists only from this call on, so a signal sent earlier is missed: the caller must
    // not run the event loop between starting the work and calling this. On a timeout the
    // arguments stay untouched.
    static bool waitFor(QObject *store, const char *signal, QList<QVariant> *arguments = nullptr)
    {
        QSignalSpy spy(store, signal);
        // A keyring that does not answer times out after about 25 s.
        if (!spy.wait(40000))
            return false;
        // Copied out because the spy and its records end with this function.
        if (arguments)
            *arguments = spy.first();
        return true;
    }

    // True needs both an answer in time and a true argument in it. False therefore covers a
    // refused save as well as no answer.
    bool saved(const QString &password)
    {
        QList<QVariant> arguments;
        // The spy is connected before the request goes out, and wait() then counts what arrives
        // while it runs.
        QSignalSpy spy(ProxyPasswordStore::instance(), &ProxyPasswordStore::saveFinished);
        ProxyPasswordStore::instance()->save(password);
        return spy.wait(40000) && spy.first().first().toBool();
    }

    // The marker put in memory first proves that the result came from this load. "not read" means
    // the load finished without setting a password, "no answer" that it never finished in time.
    QString loaded()
    {
        ProxyCredentials::setPassword(QStringLiteral("not read"));
        QSignalSpy spy(ProxyPasswordStore::instance(), &ProxyPasswordStore::loadFinished);
        ProxyPasswordStore::instance()->load();
        if (!spy.wait(40000))
            return QStringLiteral("no answer");
        return ProxyCredentials::password();
    }

    // Reads the raw file rather than a key, so a password would be found under whatever key it was
    // written. A file that cannot be opened gives empty text.
    static QString settingsFileText()
    {
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Members, because both daemons must outlive initTestCase() and serve all the cases.
    QProcess mBus;
    QProcess mKeyring;

private slots:
    void initTestCase()
    {
        // QSettings() without arguments finds the right store only once the organization and
        // application names are set, which happens in here.
        initSettingsDefaults();
        if (!withKeyring())
            return;
        // A skip during the setup skips all the cases of the class.
        if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            QSKIP("gnome-keyring-daemon is not installed");
        // --nofork keeps the daemon our own child, so cleanupTestCase() can end it, and the
        // address comes on standard output, where readLine() picks it up.
        mBus.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(mBus.waitForReadyRead(10000));
        const QByteArray address = mBus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Must come before the keyring starts, which inherits this environment, and before this
        // process first opens its session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        mKeyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mKeyring.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--unlock"), QStringLiteral("--replace"), QStringLiteral("--foreground"),
                        QStringLiteral("--components=secrets")});
        QVERIFY(mKeyring.waitForStarted());
        // The daemon reads the unlock password from standard input up to its end, so the channel
        // has to be closed after writing.
        mKeyring.write("pw\n");
        mKeyring.closeWriteChannel();
        // A started process has not yet claimed its bus name. A separate named connection polls
        // for the name, so no case begins before the service can answer.
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("probe"));
        QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")),
                                 20000);
    }

    void cleanupTestCase()
    {
        // The keyring goes first, while the bus it is connected to still runs.
        for (QProcess *process : {&mKeyring, &mBus}) {
            // Neither daemon was started in the run without a keyring.
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    // Runs before each case, so clear text left by an earlier one is not picked up by the next
    // load. The keyring and the password in memory are not reset here.
    void init()
    {
        QSettings().remove(kProxy_Setting_Password);
    }

    void passwordGoesToTheKeyringNeverTheFile()
    {
        if (!withKeyring())
            QSKIP("runs with a keyring");
        QVERIFY(saved(QStringLiteral("s3cret pass")));
        QCOMPARE(ProxyCredentials::storage(), ProxyCredentials::Storage::Keyring);
        QVERIFY(!settingsFileText().contains(QLatin1String("s3cret")));
        QCOMPARE(loaded(), QStringLiteral("s3cret pass"));

        QVERIFY(saved(QString())); // an empty password removes the entry
        // An empty result instead of the marker "not read" shows that the load replaced the
        // password in memory even though no entry was left.
        QCOMPARE(loaded(), QString());
        QCOMPARE(ProxyCredentials::storage(), ProxyCredentials::Storage::Keyring);
    }

    void clearTextOfOlderSettingsMovesIntoTheKeyring()
    {
        if (!withKeyring())
            QSKIP("runs with a keyring");
        // Plants the clear text as older settings held it; load() has to find it there.
        QSettings().setValue(kProxy_Setting_Password, QStringLiteral("from the file"));
        QList<QVariant> arguments;
        // No event loop runs between this call and the next check, so the password from the file
        // must be in memory when load() returns.
        ProxyPasswordStore::instance()->load();
        QCOMPARE(ProxyCredentials::password(), QStringLiteral("from the file")); // usable at once
        // The save was started by load() itself, and its answer arrives once the event loop runs
        // in here.
        QVERIFY(waitFor(ProxyPasswordStore::instance(), SIGNAL(saveFinished(bool)), &arguments));
        QVERIFY(arguments.first().toBool());
        QVERIFY(!QSettings().contains(kProxy_Setting_Password));
        QVERIFY(!settingsFileText().contains(QLatin1String("from the file")));
        // The key is gone from the settings by now, so this second load can only be answered from
        // the keyring.
        QCOMPARE(loaded(), QStringLiteral("from the file"));
    }

    // The jobs take the password the keyring gave; the dialog writes it there.
    void jobsAndDialogUseTheKeyringPassword()
    {
        if (!withKeyring())
            QSKIP("runs with a keyring");
        QSettings settings;
        settings.setValue(kProxy_Setting_Enable, true);
        settings.setValue(kProxy_Setting_Authorization, true);
        settings.setValue(kProxy_Setting_Http, QStringLiteral("127.0.0.1"));
        settings.setValue(kProxy_Setting_Port, QStringLiteral("3128"));
        settings.setValue(kProxy_Setting_Login, QStringLiteral("me"));
        {
            PreferencesDlg dialog;
            auto *password = dialog.findChild<QLabel *>(QStringLiteral("passwordNote"));
            // isHidden() reports an explicit hide. isVisible() would be false for any child here,
            // since the dialog is never shown.
            QVERIFY(password && password->isHidden());
            const auto edits = dialog.findChildren<QLineEdit *>();
            for (QLineEdit *edit : edits) {
                if (edit->accessibleName() == QLatin1String("Password"))
                    edit->setText(QStringLiteral("typed in"));
            }
            // Applying starts the save, so the spy has to listen before the click.
            QSignalSpy spy(ProxyPasswordStore::instance(), &ProxyPasswordStore::saveFinished);
            dialog.buttonBox()->button(QDialogButtonBox::Apply)->click();
            QVERIFY(spy.wait(40000));
            QVERIFY(spy.first().first().toBool());
        }
        // The dialog is already destroyed, and loaded() overwrites the password in memory first,
        // so the typed text must have reached the keyring.
        QCOMPARE(loaded(), QStringLiteral("typed in"));
        // The job parameters are read after loaded() has filled the credentials.
        QCOMPARE(proxyParams().value(QLatin1String("password")).toString(), QStringLiteral("typed in"));
        QVERIFY(!settingsFileText().contains(QLatin1String("typed in")));
    }

    void dialogShowsAPasswordThatArrivesLate()
    {
        if (!withKeyring())
            QSKIP("runs with a keyring");
        QVERIFY(saved(QStringLiteral("arrives late")));
        // Empties only the memory. The keyring keeps its entry, which is the state of a start
        // whose load has not been answered yet.
        ProxyCredentials::setPassword(QString());
        PreferencesDlg dialog;
        QLineEdit *password = nullptr;
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
            if (edit->accessibleName() == QLatin1String("Password"))
                password = edit;
        }
        QVERIFY(password && password->text().isEmpty());
        QSignalSpy spy(ProxyPasswordStore::instance(), &ProxyPasswordStore::loadFinished);
        ProxyPasswordStore::instance()->load();
        QVERIFY(spy.wait(40000));
        // The same dialog is still open, so its field must have been updated when the load
        // finished.
        QCOMPARE(password->text(), QStringLiteral("arrives late"));
    }

    void withoutKeyringThePasswordLastsTheRun()
    {
        if (withKeyring())
            QSKIP("runs without a keyring");
        // The save must not report success, yet the password stays usable in memory for the checks
        // below.
        QVERIFY(!saved(QStringLiteral("run only")));
        QCOMPARE(ProxyCredentials::storage(), ProxyCredentials::Storage::RunOnly);
        QCOMPARE(ProxyCredentials::password(), QStringLiteral("run only"));
        QVERIFY(!QSettings().contains(kProxy_Setting_Password));
        PreferencesDlg dialog;
        auto *note = dialog.findChild<QLabel *>(QStringLiteral("passwordNote"));
        QVERIFY(note && !note->isHidden());
        QVERIFY(note->text().contains(QLatin1String("until you quit")));
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestProxyPasswordStore)
#include "tst_proxypasswordstore.moc"
