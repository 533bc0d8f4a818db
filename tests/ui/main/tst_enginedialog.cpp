/*
 * Drives the engine dialog through its labels, buttons and channel box, against yt-dlp and Deno
 * stores filled with small shell scripts. The settings hold the addresses of the release
 * documents: init() points them at a port without a listener, and a test that wants an answer
 * writes a JSON document into the directory of a local server and points the setting there. That
 * has to come before the dialog is built, because its constructor already starts looking. Answers
 * arrive through the event loop, so the tests wait for label texts with the QTRY macros before
 * they compare what the stores hold.
 */
#include "app/settingskeys.h"
#include "enginemgr/denorelease.h"
#include "enginemgr/denostore.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlpstore.h"
#include "tests/common/releaseserver.h"
#include "tests/common/testenvironment.h"
#include "ui/main/enginechannelrow.h"
#include "ui/main/enginedialog.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Lays down a shell script as the program of the given version: run, the one for 2025.01.01 prints
// "2025.01.01". This alone does not put the version in use; the callers do that with switchTo().
void installScript(const QString &version)
{
    const QString program = YtDlpStore().programPath(version);
    // QFile creates no directories, so the version's own directory must exist before open().
    QDir().mkpath(QFileInfo(program).path());
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho " + version.toUtf8() + "\n");
    // Without the execute bit the script could not be started as a program. Its buffered text
    // reaches the disk when file is destroyed on return.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

// The tests share one process, one set of settings and stores, and one server. init() resets the
// settings and the stores before each test, but not PATH: a test that replaces PATH puts the old
// value back itself.
class TestEngineDialog : public QObject
{
    Q_OBJECT

private:
    // Declared before mServer and therefore destroyed after it, so the directory outlives the
    // server that reads from it. Files published by one test stay here for the next until
    // something writes to the same name.
    QTemporaryDir mServed;
    ReleaseServer mServer;

    QString served(const QString &path) const { return mServer.url(path); }

    // A latest-release document on the release server, naming version, read through key.
    void publishLatest(const QString &version, const QString &file = QStringLiteral("latest.json"),
                       const QString &key = kEngine_ReleaseUrl)
    {
        QJsonArray assets;
        // Only the document names these files; none of them is written to mServed. A run that
        // merely compares versions succeeds, while one that goes on to download fails.
        for (const char *name : {"yt-dlp", "SHA2-256SUMS", "SHA2-256SUMS.sig"})
            assets.append(QJsonObject{{QStringLiteral("name"), QLatin1String(name)},
                                      {QStringLiteral("browser_download_url"), served(QLatin1String(name))}});
        QFile document(mServed.filePath(file));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write(QJsonDocument(QJsonObject{{QStringLiteral("tag_name"), version}, {QStringLiteral("assets"), assets}})
                           .toJson());
        // The key decides which channel is answered: the default serves the stable releases,
        // kEngine_NightlyReleaseUrl the nightly builds. init() overwrites both, so each test has
        // to publish again.
        QSettings().setValue(key, served(file));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mServed.isValid());
        QVERIFY(mServer.start(QStringLiteral(TUNAVO_RELEASESERVER_SCRIPT), mServed.path()));
    }

    void cleanupTestCase()
    {
        mServer.stop();
    }

    void init()
    {
        // Clearing comes first, as it would also wipe the addresses set below. It drops the
        // channel, the user's yt-dlp path and the document addresses that an earlier test stored.
        QSettings().clear();
        // Nothing listens there: the newest version stays unknown at once.
        QSettings().setValue(kEngine_ReleaseUrl, QStringLiteral("http://127.0.0.1:9/latest.json"));
        QSettings().setValue(kEngine_NightlyReleaseUrl, QStringLiteral("http://127.0.0.1:9/nightly.json"));
        // Versions and the in-use choice live on disk, so clearing the settings does not touch
        // them. Both stores are emptied before the scripts are installed, or the new scripts would
        // go as well.
        QDir(YtDlpStore().root()).removeRecursively();
        QDir(DenoStore().root()).removeRecursively();
        QSettings().setValue(kEngine_JsRuntimeReleaseUrl, QStringLiteral("http://127.0.0.1:9/latest.json"));
        installScript(QStringLiteral("2024.01.01"));
        installScript(QStringLiteral("2025.01.01"));
        QString error;
        // The order of the two switches builds the history that Roll back needs: 2025.01.01 ends
        // up in use, with 2024.01.01 as the one before it.
        QVERIFY(YtDlpStore().switchTo(QStringLiteral("2024.01.01"), &error));
        QVERIFY(YtDlpStore().switchTo(QStringLiteral("2025.01.01"), &error));
    }

    void managedVersionRollsBack()
    {
        EngineDialog dialog;
        QVERIFY(dialog.inUseLabel()->text().startsWith(QLatin1String("2025.01.01")));
        // With no release document to be had, the look ends in "unknown" rather than in an error
        // that locks the dialog: Update and Roll back both stay enabled.
        QTRY_COMPARE(dialog.latestLabel()->text(), QStringLiteral("unknown"));
        QVERIFY(dialog.updateButton()->isEnabled());
        QVERIFY(dialog.rollBackButton()->isEnabled());
        dialog.rollBackButton()->click();
        // The rollback is complete when click() returns, so the store and the labels are compared
        // without waiting.
        QCOMPARE(YtDlpStore().current(), QStringLiteral("2024.01.01"));
        QVERIFY(dialog.inUseLabel()->text().startsWith(QLatin1String("2024.01.01")));
        QVERIFY(dialog.statusLabel()->text().contains(QLatin1String("2024.01.01")));
    }

    // Pressed while the dialog still looks for the newest release, Update goes on with the
    // document that look brings.
    void updatePressedWhileLookingUpdates()
    {
        // The same version that init() put in use, so the update ends at the comparison and needs
        // none of the files the document names.
        publishLatest(QStringLiteral("2025.01.01"));
        EngineDialog dialog;
        // No event loop has run since the constructor, so the answer cannot have been handled yet.
        // This makes sure that the click below really falls into the look.
        QCOMPARE(dialog.latestLabel()->text(), QStringLiteral("looking..."));
        QVERIFY(dialog.updateButton()->isEnabled());
        dialog.updateButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.statusLabel()->text().contains(QLatin1String("2025.01.01 is up to date")), 20000);
        QCOMPARE(dialog.latestLabel()->text(), QStringLiteral("2025.01.01"));
        QVERIFY(dialog.updateButton()->isEnabled());
    }

    // From the only managed version, Roll back returns to the system's yt-dlp and says so.
    void onlyManagedVersionRollsBackToTheSystem()
    {
        const QString system = YtDlpChoice::systemProgram();
        // The test depends on the machine: it needs a real yt-dlp on PATH and fails with this
        // message when there is none.
        QVERIFY2(!system.isEmpty(), "no yt-dlp on PATH");
        // Takes away the two versions init() installed, so that 2025.01.01 has no managed version
        // before it to go back to.
        QDir(YtDlpStore().root()).removeRecursively();
        installScript(QStringLiteral("2025.01.01"));
        QString error;
        QVERIFY(YtDlpStore().switchTo(QStringLiteral("2025.01.01"), &error));
        EngineDialog dialog;
        QTRY_COMPARE(dialog.latestLabel()->text(), QStringLiteral("unknown"));
        QVERIFY(dialog.rollBackButton()->isEnabled());
        dialog.rollBackButton()->click();
        // An empty current version means that no managed one is in use, which is when the system's
        // program takes over.
        QVERIFY(YtDlpStore().current().isEmpty());
        QVERIFY2(dialog.statusLabel()->text().contains(system), qPrintable(dialog.statusLabel()->text()));
        QVERIFY2(dialog.inUseLabel()->text().contains(QLatin1String("the system's: ") + system),
                 qPrintable(dialog.inUseLabel()->text()));
        // Nothing managed is left to leave, so a second rollback must not be offered.
        QVERIFY(!dialog.rollBackButton()->isEnabled());
        // The system's yt-dlp is asked its version.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.inUseLabel()->text().startsWith(QLatin1String("version unknown")), 30000);
    }

    // Chosen while the look for the newest stable release still runs, nightly builds are kept
    // and their newest is looked for at once.
    void nightlyChoiceLooksAtTheNightlyBuilds()
    {
        publishLatest(QStringLiteral("2025.01.01"));
        publishLatest(QStringLiteral("2025.02.01.232735"), QStringLiteral("nightly.json"), kEngine_NightlyReleaseUrl);
        EngineDialog dialog;
        QComboBox *channel = dialog.channelRow()->channelBox();
        // Index 0 stands for the stable releases and 1 for the nightly builds. With the settings
        // cleared, the box starts on stable.
        QCOMPARE(channel->currentIndex(), 0);
        channel->setCurrentIndex(1);
        // The choice is stored as soon as the box changes, with no need to close or confirm the
        // dialog.
        QCOMPARE(QSettings().value(kEngine_Channel).toString(), QStringLiteral("nightly"));
        // Against 2025.01.01 in use, the nightly 2025.02.01.232735 is the later date. The text
        // also shows that the answer to the stable look still under way did not end up in the
        // label.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.latestLabel()->text(),
                                  QStringLiteral("2025.02.01.232735, newer than the one in use"), 20000);
        QVERIFY2(dialog.statusLabel()->text().contains(QLatin1String("nightly builds")),
                 qPrintable(dialog.statusLabel()->text()));
        // isHidden() is used because the dialog is never shown: isVisible() would be false for
        // every child, while isHidden() is true only for one hidden explicitly.
        QVERIFY(dialog.channelRow()->installStableButton()->isHidden());
    }

    // Back on stable releases, a nightly build newer than the newest stable release stays in
    // use, Update included, until the user presses the button for the stable release.
    void backToStableKeepsTheNightlyBuildUntilAsked()
    {
        const QString nightly = QStringLiteral("2025.02.01.232735");
        installScript(nightly);
        QString error;
        QVERIFY(YtDlpStore().switchTo(nightly, &error));
        // Stored before the dialog is built, so that it opens on the nightly channel, checked
        // below as index 1.
        QSettings().setValue(kEngine_Channel, QStringLiteral("nightly"));
        publishLatest(QStringLiteral("2025.01.01"));
        publishLatest(nightly, QStringLiteral("nightly.json"), kEngine_NightlyReleaseUrl);
        EngineDialog dialog;
        QComboBox *channel = dialog.channelRow()->channelBox();
        QPushButton *installStable = dialog.channelRow()->installStableButton();
        QCOMPARE(channel->currentIndex(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.latestLabel()->text(), nightly, 20000);
        QVERIFY(installStable->isHidden());

        channel->setCurrentIndex(0);
        // Changing the channel starts a new look; the button can appear only once that has brought
        // the stable version its text names.
        QTRY_VERIFY_WITH_TIMEOUT(!installStable->isHidden(), 20000);
        QCOMPARE(installStable->text(), QStringLiteral("Install stable 2025.01.01"));
        QVERIFY2(dialog.statusLabel()->text().contains(nightly + QLatin1String(" stays in use until")),
                 qPrintable(dialog.statusLabel()->text()));

        dialog.updateButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.statusLabel()->text().contains(
                                     QLatin1String("stays in use: it is newer than the newest release, 2025.01.01")),
                                 20000);
        // 2025.02.01.232735 is newer than 2025.01.01, so an ordinary update must not step back to
        // the older stable release.
        QCOMPARE(YtDlpStore().current(), nightly);
        QVERIFY(!installStable->isHidden());

        // The stable release's files are not served here: the run that goes for it ends at
        // its checksums, past the comparison that kept the nightly build.
        installStable->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.statusLabel()->text().contains(
                                     QLatin1String("not updated, ") + nightly + QLatin1String(" stays in use")),
                                 20000);
        // The failed run must leave the store as it was: the version in use changes only after a
        // successful download.
        QCOMPARE(YtDlpStore().current(), nightly);
    }

    void userSetYtDlpOnlyInforms()
    {
        // A path set by the user puts yt-dlp outside the dialog's control. It still names the
        // program, but both buttons stay off even though init() left two managed versions in the
        // store.
        QSettings().setValue(kTool_YtDlpPath, QStringLiteral("/opt/yt-dlp/yt-dlp"));
        EngineDialog dialog;
        QVERIFY(dialog.inUseLabel()->text().contains(QLatin1String("/opt/yt-dlp/yt-dlp")));
        QVERIFY(!dialog.updateButton()->isEnabled());
        QVERIFY(!dialog.rollBackButton()->isEnabled());
    }

    void missingRuntimeNamesTheChoices()
    {
        const QByteArray path = qgetenv("PATH");
        // Hides every runtime the machine may have, so that the search is sure to find nothing.
        // The variable belongs to the whole process and has to be restored.
        qputenv("PATH", "/nonexistent");
        EngineDialog dialog;
        // A text ending in "..." means that the search is still running. PATH goes back only after
        // that, and before the checks, so that a failing check does not leave the next test
        // without it.
        QTRY_VERIFY(!dialog.runtimeLabel()->text().endsWith(QLatin1String("...")));
        qputenv("PATH", path);
        const QString hint = dialog.runtimeLabel()->text();
        for (const char *name : {"deno", "node", "qjs"})
            QVERIFY2(hint.contains(QLatin1String(name)), qPrintable(hint));
    }

    // A node that yt-dlp refuses is named with the reason; "Get JavaScript runtime" installs
    // Deno from the release server, and the dialog then names it as the runtime in use.
    void refusedRuntimeOffersDeno()
    {
        const QString bin = mServed.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QFile node(bin + QLatin1String("/node"));
        QVERIFY(node.open(QIODevice::WriteOnly));
        node.write("#!/bin/sh\necho v18.19.0\n");
        node.setPermissions(node.permissions() | QFileDevice::ExeOwner);
        // Closing writes out the buffered script before the dialog tries to run it.
        node.close();
        // Published while PATH is still whole and before the dialog is built. From the next lines
        // on, PATH holds only bin, so the old node is the one runtime to be found there; the
        // scripts still run, as they name /bin/sh by its full path and use shell built-ins.
        publishDeno(QStringLiteral("2.4.0"));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin));
        EngineDialog dialog;
        QTRY_VERIFY(!dialog.runtimeLabel()->text().endsWith(QLatin1String("...")));
        QVERIFY2(dialog.runtimeLabel()->text().contains(QLatin1String("node 18.19.0 found; yt-dlp needs 22 or later")),
                 qPrintable(dialog.runtimeLabel()->text()));
        QVERIFY(!dialog.getRuntimeButton()->isHidden());
        dialog.getRuntimeButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.statusLabel()->text().contains(QLatin1String("Deno 2.4.0 is installed")), 30000);
        QTRY_VERIFY(dialog.runtimeLabel()->text().startsWith(QLatin1String("deno 2.4.0, installed by Tunavo")));
        qputenv("PATH", path);
        // The refused node stays on PATH, so the label has to name both: Deno as the runtime in
        // use and node as passed over.
        QVERIFY2(dialog.runtimeLabel()->text().contains(QLatin1String("Passed over: node 18.19.0 found")),
                 qPrintable(dialog.runtimeLabel()->text()));
        QVERIFY(dialog.getRuntimeButton()->isHidden());
        QCOMPARE(DenoStore().current(), QStringLiteral("2.4.0"));
    }

private:
    // A Deno release of a script that answers as Deno of version does, zipped as Deno's are.
    void publishDeno(const QString &version)
    {
        const QString archive = DenoRelease::archiveName();
        const QString program = mServed.filePath(QStringLiteral("deno-program"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Answers two calls. For 2.4.0, --version prints "deno 2.4.0 (stable)" and eval prints 30
        // whatever code it is given; anything else exits with 2, so an unexpected call shows up as
        // a failure.
        file.write("#!/bin/sh\n[ \"$1\" = --version ] && echo 'deno " + version.toUtf8()
                   + " (stable)' && exit 0\n[ \"$1\" = eval ] && echo 30 && exit 0\nexit 2\n");
        // Python reads this file from another process, so the buffered text must be on disk first.
        file.close();
        const QString zip = mServed.filePath(archive);
        QProcess python;
        // Qt has no public class for writing zip files, hence Python. The entry is called deno,
        // and the upper 16 bits of external_attr carry its Unix mode, here 0755, so that an
        // unpacker which honours it yields an executable file.
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, zipfile\n"
                                     "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                                     "i = zipfile.ZipInfo('deno'); i.external_attr = 0o755 << 16\n"
                                     "z.writestr(i, open(sys.argv[2], 'rb').read()); z.close()\n"),
                      zip, program});
        QVERIFY(python.waitForFinished(30000) && python.exitCode() == 0);
        QFile zipped(zip);
        QVERIFY(zipped.open(QIODevice::ReadOnly));
        QFile sum(zip + QLatin1String(".sha256sum"));
        QVERIFY(sum.open(QIODevice::WriteOnly));
        // The sum is taken from the finished archive as it lies on disk, and written the way
        // sha256sum prints it: hex digest, two spaces, file name.
        sum.write(QCryptographicHash::hash(zipped.readAll(), QCryptographicHash::Sha256).toHex() + "  "
                  + archive.toUtf8() + "\n");
        sum.close();
        const QString sumName = archive + QLatin1String(".sha256sum");
        const QJsonArray assets{
            QJsonObject{{QStringLiteral("name"), archive}, {QStringLiteral("browser_download_url"), served(archive)}},
            QJsonObject{{QStringLiteral("name"), sumName}, {QStringLiteral("browser_download_url"), served(sumName)}}};
        // The tag carries a leading v, as in v2.4.0, while the dialog and the store are expected
        // to say 2.4.0.
        const QString tag = QStringLiteral("v") + version;
        QFile document(mServed.filePath(QStringLiteral("deno.json")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write(QJsonDocument(QJsonObject{{QStringLiteral("tag_name"), tag}, {QStringLiteral("assets"), assets}})
                           .toJson());
        QSettings().setValue(kEngine_JsRuntimeReleaseUrl, served(QStringLiteral("deno.json")));
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestEngineDialog)
#include "tst_enginedialog.moc"
