#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "app/systemhelpers.h"
#include "tests/common/testenvironment.h"
#include "ui/widgets/desktophelpers.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QSettings>
#include <QUrl>

// Stands in for the desktop's file manager on a private session bus.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;

public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        shown += uris;
    }
};

// Receives what would otherwise go to xdg-open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened += url; }
};

class TestSystemHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initSettingsDefaults();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &mCatcher, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        if (mBus.state() != QProcess::NotRunning) {
            mBus.kill();
            mBus.waitForFinished();
        }
    }

    void mapsLyricLanguages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("en");
        QTest::newRow("simplified") << QStringLiteral("Chinese(Simplified)") << QStringLiteral("zh-Hans");
        QTest::newRow("traditional") << QStringLiteral("Chinese(Traditional)") << QStringLiteral("zh-Hant");
        QTest::newRow("Turkey") << QStringLiteral("Turkey") << QStringLiteral("tr");
        QTest::newRow("bare code") << QStringLiteral("fil") << QStringLiteral("fil");
        QTest::newRow("bare iw") << QStringLiteral("iw") << QStringLiteral("iw");
        QTest::newRow("lower case name") << QStringLiteral("german") << QStringLiteral("en");
        QTest::newRow("empty") << QString() << QStringLiteral("en");
        QTest::newRow("unknown") << QStringLiteral("Klingon") << QStringLiteral("en");
    }

    void mapsLyricLanguages()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(subtitleLanguageCode(name), code);
    }

    void readsTheEnvironmentProxy_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("proxy");
        QTest::newRow("none") << QByteArray() << QByteArray() << QString();
        QTest::newRow("host and port") << QByteArray("http_proxy") << QByteArray("10.1.2.3:3128")
                                       << QStringLiteral("10.1.2.3:3128");
        QTest::newRow("url with login") << QByteArray("HTTPS_PROXY")
                                        << QByteArray("http://me:secret@proxy.lan:8080/")
                                        << QStringLiteral("proxy.lan:8080");
        QTest::newRow("socks in all_proxy") << QByteArray("all_proxy")
                                            << QByteArray("socks5://127.0.0.1:1080")
                                            << QStringLiteral("127.0.0.1:1080");
        QTest::newRow("no port") << QByteArray("HTTP_PROXY") << QByteArray("proxy.lan")
                                 << QStringLiteral("proxy.lan");
    }

    void readsTheEnvironmentProxy()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, proxy);
        for (const char *name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                 "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
        if (!variable.isEmpty())
            qputenv(variable.constData(), value);
        QCOMPARE(systemProxy(), proxy);
        if (!variable.isEmpty())
            qunsetenv(variable.constData());
    }

    void checksTheOutputFolders()
    {
        QStringList messages;
        setFolderProblemHandler([&messages](const QString &message) { messages += message; });

        // The factory default passes even when it is missing from the disk.
        QSettings().setValue(kLocation_DownloadDir, defaultDownloadDir());
        QVERIFY(!QDir(defaultDownloadDir()).exists());
        QVERIFY(checkDownloadDir());

        const QString chosen = QDir::homePath() + QLatin1String("/My Music");
        QDir().mkpath(chosen);
        QSettings().setValue(kLocation_ConvertDir, chosen);
        QVERIFY(checkConvertDir());
        QVERIFY(messages.isEmpty());

        QDir(chosen).removeRecursively();
        QVERIFY(!checkConvertDir());
        QCOMPARE(messages, QStringList{QLatin1Char('"') + chosen
                                       + QLatin1String("\" does not exist, please change the save directory")});
        setFolderProblemHandler(nullptr);
    }

    void showsAFileThroughTheFileManager()
    {
        if (!startPrivateBus())
            QSKIP("dbus-daemon is not installed");
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        FakeFileManager manager;
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

        const QString file = QDir::homePath() + QString::fromUtf8("/My Music/Été #1.mp3");
        showInFolder(file);
        QTRY_COMPARE(manager.shown.size(), 1);
        QCOMPARE(manager.shown.first(),
                 QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
        QVERIFY(manager.shown.first().contains(QLatin1String("%C3%89t%C3%A9%20%231.mp3")));
        QVERIFY(mCatcher.opened.isEmpty());

        // No file manager on the bus: the containing folder opens instead.
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        showInFolder(file);
        QTRY_COMPARE(mCatcher.opened.size(), 1);
        QCOMPARE(mCatcher.opened.first(), QUrl::fromLocalFile(QDir::homePath() + QLatin1String("/My Music")));
    }

private:
    bool startPrivateBus()
    {
        mBus.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
        if (!mBus.waitForStarted() || !mBus.waitForReadyRead(10000))
            return false;
        qputenv("DBUS_SESSION_BUS_ADDRESS", mBus.readLine().trimmed());
        return true;
    }

    UrlCatcher mCatcher;
    QProcess mBus;
};

TUNAVO_TEST_MAIN_GUI(TestSystemHelpers)
#include "tst_systemhelpers.moc"
