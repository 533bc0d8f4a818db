/*
 * Checks which published versions count as newer than the running one, and what the main window
 * and UpgradeDlg then show or open. Test rows build a JSON answer with document(), publish() puts
 * it on the local server, and the window or dialog fetches it from the address that initTestCase()
 * stored in the settings. The running version must be at least 2.6.0 and below 2.6.1 for the
 * expected results to hold. The server and the settings are shared by the tests, so a test that
 * fetches publishes its own answer first.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "tests/common/testenvironment.h"
#include "tests/ui/main/modalwatcher.h"
#include "tests/ui/main/urlcatcher.h"
#include "tests/ui/widgets/localhttpserver.h"
#include "ui/main/appmenu.h"
#include "ui/main/mainwindow.h"
#include "ui/main/updateinfo.h"
#include "ui/main/upgradedlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>

// The update check against a server on 127.0.0.1 that publishes the document.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

    static QByteArray document(const QString &version, const QString &downloadUrl = QStringLiteral("https://brambleworks.org/get"))
    {
        QJsonObject object{{QStringLiteral("Version"), version},
                           {QStringLiteral("Size"), QStringLiteral("31 MB")},
                           {QStringLiteral("Release Date"), QStringLiteral("2026-12-01")},
                           {QStringLiteral("What's New"), QStringLiteral("Faster playlists.")}};
        // A null address leaves the key out of the document, while an empty but non-null string
        // would still be written as a key with an empty value.
        if (!downloadUrl.isNull())
            object.insert(QStringLiteral("Download URL"), downloadUrl);
        return QJsonDocument(object).toJson();
    }

    void publish(const QByteArray &body, int status = 200)
    {
        // Inserting under the same path replaces the previous answer, so a row never sees the
        // reply of the row before it.
        mServer.set("/update.json", {status, body, "application/json"});
    }

    // Runs the automatic check of a fresh window; returns how many update dialogs it opened.
    int automaticCheck(bool manualFirst)
    {
        MainWindow window;
        ModalWatcher<UpgradeDlg> watcher([](UpgradeDlg *dialog) { dialog->reject(); });
        if (manualFirst)
            window.findChild<AppMenu *>()->action(QStringLiteral("Check for updates"))->trigger();
        // Counting starts after the manual trigger, so a dialog already counted by then is left
        // out of the result.
        const int before = watcher.count();
        // The slot runs inside this call because the window lives in the same thread. The spy can
        // be set up afterwards, since a reply finishes through the event loop, which wait() runs.
        QMetaObject::invokeMethod(&window, "onUpdateTimer");
        auto *manager = window.findChild<QNetworkAccessManager *>();
        QSignalSpy finished(manager, &QNetworkAccessManager::finished);
        // No row expects -1, so a check without a finished request fails instead of passing as "no
        // dialog".
        if (!finished.wait(10000))
            return -1;
        return watcher.count() - before;
    }

    // Listens from construction on, so its port is known when initTestCase() stores the address
    // and stays the same for the whole run.
    LocalHttpServer mServer;

private slots:
    void initTestCase()
    {
        initSettingsDefaults();
        QSettings().setValue(kFirstLaunch, true);
        QSettings().setValue(kUpdate_InfoUrl, mServer.url(QStringLiteral("/update.json")));
        // Nothing listens there: the window's one-time JavaScript runtime install fails at once.
        QSettings().setValue(kEngine_JsRuntimeReleaseUrl, QStringLiteral("http://127.0.0.1:9/latest.json"));
        // A window with no managed yt-dlp would ask yt-dlp's release server at once.
        QSettings().setValue(kEngine_AutoUpdate, false);
    }

    void versionRule_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("newer");
        QTest::newRow("2.6.1") << "2.6.1" << true;
        // Parts compare as numbers: 10 is greater than 6, although "2.10.0" sorts before "2.6.0"
        // as text.
        QTest::newRow("2.10.0") << "2.10.0" << true;
        // A version with fewer parts is still comparable; the leading 3 against 2 decides.
        QTest::newRow("3") << "3" << true;
        QTest::newRow("2.6.0") << "2.6.0" << false;
        QTest::newRow("2.5.9") << "2.5.9" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("not a version") << "latest" << false;
    }

    void versionRule()
    {
        QFETCH(QString, published);
        QFETCH(bool, newer);
        QCOMPARE(UpdateInfo::isNewer({{QStringLiteral("Version"), published}}), newer);
    }

    void onlyWebAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://brambleworks.org/get" << true;
        QTest::newRow("http") << "http://brambleworks.org/get" << true;
        QTest::newRow("local file") << "file:///usr/bin/xterm" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("other scheme") << "smb://host/share/setup.exe" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyWebAddressesAreOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        UrlCatcher catcher;
        UpgradeDlg dialog(QVariantMap{{QStringLiteral("Version"), QStringLiteral("2.7.0")},
                                      {QStringLiteral("Download URL"), address}});
        // The dialog is not shown here, so isVisible() would be false for its children; isHidden()
        // tells whether they were hidden explicitly.
        QVERIFY(!dialog.buttonBox()->isHidden());
        QCOMPARE(dialog.upgradeButton()->isEnabled(), opened);
        // click() does nothing on a disabled button. Enabling it by force lets the click through,
        // so the "local file" row shows that the click handler refuses the address as well;
        // UrlCatcher would have recorded a file URL.
        dialog.upgradeButton()->setEnabled(true);
        dialog.upgradeButton()->click();
        QCOMPARE(catcher.urls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(catcher.urls.first(), QUrl(address));
    }

    void automaticCheckOpensTheDialogOnlyForNewerVersions_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("2.6.1") << document(QStringLiteral("2.6.1")) << 200 << 1;
        QTest::newRow("2.10.0") << document(QStringLiteral("2.10.0")) << 200 << 1;
        QTest::newRow("2.6.0") << document(QStringLiteral("2.6.0")) << 200 << 0;
        QTest::newRow("2.5.9") << document(QStringLiteral("2.5.9")) << 200 << 0;
        // The body announces 9.0.0, which would open a dialog with status 200, so the status alone
        // must stop it.
        QTest::newRow("404") << document(QStringLiteral("9.0.0")) << 404 << 0;
        QByteArray huge = document(QStringLiteral("9.0.0"));
        // The spaces go in right after the opening brace, where JSON allows whitespace. The
        // document stays valid and still announces 9.0.0, leaving its size of over 1048576 bytes
        // as the reason for no dialog.
        huge.insert(1, QByteArray(1024 * 1024, ' '));
        QTest::newRow("1 MB reply") << huge << 200 << 0;
        QTest::newRow("not JSON") << QByteArray("<html>9.0.0</html>") << 200 << 0;
    }

    void automaticCheckOpensTheDialogOnlyForNewerVersions()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, dialogs);
        publish(body, status);
        QCOMPARE(automaticCheck(false), dialogs);
    }

    void manualCheckFirstSuppressesTheAutomaticResult()
    {
        // The same answer opens one dialog when no manual check came first, so the 0 below is due
        // to the earlier trigger.
        publish(document(QStringLiteral("2.6.1")));
        QCOMPARE(automaticCheck(true), 0);
    }

    void manualCheckReportsWhatItFound_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("newer") << document(QStringLiteral("2.6.1")) << 200 << "A new version is available!" << true;
        QTest::newRow("same") << document(QStringLiteral("2.6.0")) << 200 << "Current version is up to date." << false;
        QTest::newRow("404") << QByteArray() << 404 << "Fetch update info failed. Please retry later." << false;
    }

    void manualCheckReportsWhatItFound()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(bool, buttons);
        publish(body, status);
        UpgradeDlg dialog;
        // The event loop has not run since the dialog was constructed, so no reply can have
        // replaced the waiting text yet.
        QCOMPARE(dialog.statusLabel()->text(), UpgradeDlg::tr("Waiting for checking..."));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.fetchDone(), 10000);
        // Looks the text up in the dialog's own translation context, so the comparison also holds
        // with a translation loaded.
        QCOMPARE(dialog.statusLabel()->text(), UpgradeDlg::tr(qPrintable(text)));
        QCOMPARE(!dialog.buttonBox()->isHidden(), buttons);
        QCOMPARE(!dialog.notesLabel()->isHidden(), buttons);
        // Just the "newer" row gets here, so the version can be fixed at 2.6.1; the other values
        // are those document() fills in.
        if (buttons) {
            QCOMPARE(dialog.infoLabel()->text(), QStringLiteral("Version: 2.6.1 | Size: 31 MB | Release Date: 2026-12-01"));
            QCOMPARE(dialog.notesLabel()->text(), QStringLiteral("Faster playlists."));
        }
    }

    void documentWithoutDownloadAddressDisablesUpgrade()
    {
        // QString() is null, so document() omits "Download URL" altogether, unlike the "empty" row
        // above, where the key exists with an empty value.
        UpgradeDlg dialog(QJsonDocument::fromJson(document(QStringLiteral("2.6.1"), QString())).object().toVariantMap());
        QVERIFY(!dialog.buttonBox()->isHidden());
        QVERIFY(!dialog.upgradeButton()->isEnabled());
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestUpdateCheck)
#include "tst_updatecheck.moc"
