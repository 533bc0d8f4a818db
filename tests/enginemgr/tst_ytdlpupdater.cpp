/*
 * Tests updates of yt-dlp, their roll back, the automatic looks and the choice of yt-dlp and
 * JavaScript runtime. initTestCase() makes a signing key and two programs that pass as a stable
 * and a nightly release. publish() signs and serves one of them, spoilt on request, and points the
 * settings at it; runUpdate() waits for the outcome, and the slots check the store and what the
 * next job would get. init() returns settings and store to kOld before each slot, but a runtime
 * once found stays known to the process, which is why jsRuntimeRule() runs late.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/operators/jobparams.h"
#include "engine/operators/toolprogram.h"
#include "enginemgr/denorelease.h"
#include "enginemgr/jsruntime.h"
#include "enginemgr/ytdlpautoupdate.h"
#include "enginemgr/ytdlpchannel.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlprelease.h"
#include "enginemgr/ytdlpstore.h"
#include "enginemgr/ytdlpupdateevents.h"
#include "enginemgr/ytdlpupdater.h"
#include "enginemgr/ytdlpusage.h"
#include "enginemgr/ytdlpversionprobe.h"
#include "sdk/process/paramfile.h"
#include "tests/common/releaseserver.h"
#include "tests/common/testenvironment.h"
#include "tests/common/testfiles.h"
#include "tests/sdk/process/processprobe.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>

#include <csignal>

using namespace TestFiles;

namespace {

// The two lie far apart on purpose: kOld is old enough to count as stale at start-up, and kNew is
// later than the yt-dlp releases a system could have.
const QString kOld = QStringLiteral("2024.01.01");
const QString kNew = QStringLiteral("2099.01.01");
// A nightly build of the same day, made in the evening: newer than the stable release.
const QString kNightly = QStringLiteral("2099.01.01.232735");

// A release zipapp that calls itself kNew and hands everything else to the system's yt-dlp:
// a real yt-dlp for the self-test, newer than anything installed, whatever yt-dlp the system
// ships. The JavaScript runtime that a release this new is given is not passed on, as the
// system's yt-dlp may be older than that option. Padded to a release's size, so that the
// limit on the program's size has work to do.
const char kMakeZipapp[] = R"(
import os, sys, zipfile
path, version, system = sys.argv[1:4]
main = ('import os, sys\n'
        'if "--version" in sys.argv[1:]:\n'
        '    print(%r)\n'
        '    sys.exit(0)\n'
        'args = sys.argv[1:]\n'
        'if "--js-runtimes" in args:\n'
        '    at = args.index("--js-runtimes")\n'
        '    del args[at:at + 2]\n'
        'os.execv(%r, [%r] + args)\n') % (version, system, system)
with open(path, 'wb') as out:
    out.write(b'#!/usr/bin/python3\n')
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_STORED) as z:
        z.writestr('__main__.py', main)
        z.writestr('padding.bin', os.urandom(3 * 1024 * 1024))
os.chmod(path, 0o755)
)";

// Every file and folder below the store, relative, sorted: shows stray partial files.
QStringList storeListing()
{
    const QString root = YtDlpStore().root();
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    // Sorted as plain text, so a version's folder comes before its program and state.json follows
    // the digits. The expected lists in the slots are written in that order.
    entries.sort();
    return entries;
}

// A managed version that is a small script: it answers --version, and with --hold stays
// running like a job would.
void installScript(const QString &version)
{
    // Whatever the arguments, other than a leading --hold, the script prints its version and
    // succeeds. That is enough for the store and the version checks, but it downloads nothing.
    writeFile(YtDlpStore().programPath(version),
              "#!/bin/sh\nif [ \"$1\" = --hold ]; then sleep 30; exit 0; fi\necho " + version.toUtf8() + "\n", true);
}

// The version switched away from becomes the previous one, so the order of calls decides what a
// roll back returns to and what prune() keeps.
void makeCurrent(const QString &version)
{
    QString error;
    QVERIFY2(YtDlpStore().switchTo(version, &error), qPrintable(error));
}

} // namespace

class TestYtDlpUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The self-test of an update and toolPassesTheRuntime() run the real command-line tool,
        // taken from the build and not from an installed copy.
        setToolProgram(qEnvironmentVariable("TUNAVO_BIN_DIR") + QLatin1String("/vidoray-dl"));
        YtDlpChoice::installAsJobEngine(); // as the window does at start
        QVERIFY(mWork.isValid());
        mGpgHome = mWork.filePath(QStringLiteral("gnupg"));
        QDir().mkpath(mGpgHome);
        // gpg complains about a home folder that others can read, so it is closed to all but the
        // owner.
        QFile::setPermissions(mGpgHome, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The empty passphrase lets gpg sign in batch mode without asking. The key can only sign
        // and does not expire.
        run(QStringLiteral("gpg"), gpgArguments({QStringLiteral("--passphrase"), QString(), QStringLiteral("--quick-gen-key"),
                                                 QStringLiteral("Tunavo test <test@example.invalid>"),
                                                 QStringLiteral("ed25519"), QStringLiteral("sign"), QStringLiteral("never")}));
        mKeyFile = mWork.filePath(QStringLiteral("test.key"));
        QVERIFY(writeFile(mKeyFile, run(QStringLiteral("gpg"), gpgArguments({QStringLiteral("--armor"), QStringLiteral("--export")}))));
        // A gpg run that failed would leave this file empty; noticing it here spares each later
        // slot a puzzling signature error.
        QVERIFY(QFileInfo(mKeyFile).size() > 100);

        mServed = mWork.filePath(QStringLiteral("served"));
        QDir().mkpath(mServed);
        mZipapp = mServed + QLatin1String("/yt-dlp");
        // The test's releases hand their real work to this program, so the self-test of an update
        // cannot pass without one.
        mSystemYtDlp = YtDlpChoice::systemProgram();
        QVERIFY2(!mSystemYtDlp.isEmpty(), "no yt-dlp on PATH");
        run(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QString::fromLatin1(kMakeZipapp), mZipapp, kNew, mSystemYtDlp});
        // The "oversize" fault sets a limit of 1 MiB. The padding alone is 3 MiB, so the program
        // is above it.
        QVERIFY(QFileInfo(mZipapp).size() > 1024 * 1024);
        // Started directly, which also proves the first line and the executable bit. --version is
        // not the first argument here, so it has to be found anywhere in the list.
        QCOMPARE(run(mZipapp, {QStringLiteral("--ignore-config"), QStringLiteral("--version")}).trimmed(), kNew.toUtf8());
        // Served under its own file name next to the stable program, since publish() takes the
        // address from that name.
        mNightlyZipapp = mServed + QLatin1String("/nightly-yt-dlp");
        run(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QString::fromLatin1(kMakeZipapp), mNightlyZipapp, kNightly, mSystemYtDlp});
        QCOMPARE(run(mNightlyZipapp, {QStringLiteral("--version")}).trimmed(), kNightly.toUtf8());

        QVERIFY(mServer.start(QStringLiteral(TUNAVO_RELEASESERVER_SCRIPT), mServed));
    }

    void cleanupTestCase()
    {
        mServer.stop();
        // gpg leaves its agent running in the background for this home folder; it has to end
        // before the folder is deleted.
        run(QStringLiteral("gpgconf"), {QStringLiteral("--homedir"), mGpgHome, QStringLiteral("--kill"), QStringLiteral("all")});
    }

    void init()
    {
        QSettings().clear();
        initSettingsDefaults();
        // The runtime's own upkeep starts with the daily look: nothing listens there, and the
        // first start's Deno counts as had, so only yt-dlp's look speaks.
        QSettings().setValue(kEngine_JsRuntimeReleaseUrl, QStringLiteral("http://127.0.0.1:9/deno.json"));
        QSettings().setValue(kEngine_JsRuntimeAutoInstalled, true);
        // userSetYtDlpWins() sets this variable, and the machine may have it set too; left in
        // place it would override the managed yt-dlp in the later slots.
        qunsetenv("TUNAVO_YTDLP");
        QDir(YtDlpStore().root()).removeRecursively();
        // Each slot thus begins with kOld as the current version and no previous one, which the
        // expected listings build on.
        installScript(kOld);
        makeCurrent(kOld);
    }

    void onlyHttpsOrLoopbackIsFollowed_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://github.com/yt-dlp/yt-dlp/releases/download/x/yt-dlp" << true;
        QTest::newRow("http elsewhere") << "http://github.com/yt-dlp" << false;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/yt-dlp" << true;
        QTest::newRow("http localhost") << "http://localhost/yt-dlp" << true;
        // QUrl gives this host as "::1", without the brackets, so that is the form to compare.
        QTest::newRow("http loopback v6") << "http://[::1]/yt-dlp" << true;
        // The name begins like the loopback address but belongs to another host: the host has to
        // be compared as a whole.
        QTest::newRow("loopback lookalike") << "http://127.0.0.1.example.org/yt-dlp" << false;
        QTest::newRow("file") << "file:///usr/bin/yt-dlp" << false;
        // The exception for loopback covers http alone, not other schemes.
        QTest::newRow("ftp loopback") << "ftp://127.0.0.1/yt-dlp" << false;
    }

    void onlyHttpsOrLoopbackIsFollowed()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(YtDlpRelease::isAllowedUrl(QUrl(url)), allowed);
    }

    void goodUpdateSwitchesAndRollsBack()
    {
        publish(QStringLiteral("good"), QString());
        YtDlpUpdater updater(nullptr);
        updater.setKeyFile(mKeyFile);
        QString message;
        QVERIFY2(runUpdate(updater, &message), qPrintable(message));

        const YtDlpStore store;
        QCOMPARE(store.current(), kNew);
        QCOMPARE(store.previous(), kOld);
        // The stored program is byte for byte the served one.
        QCOMPARE(fileSha256(store.programPath(kNew)), fileSha256(mZipapp));
        // A job made right after the update already gets the new version, without a restart.
        QCOMPARE(ytdlpOfNextJob(), store.programPath(kNew));
        // The full listing shows two things at once: the old version is kept as the way back, and
        // no partial download, checksum or signature file is left in the store.
        QCOMPARE(storeListing(), (QStringList{kOld, kOld + QLatin1String("/yt-dlp"), kNew,
                                              kNew + QLatin1String("/yt-dlp"), QStringLiteral("state.json")}));

        QVERIFY2(YtDlpUpdater::rollBack(&message), qPrintable(message));
        QCOMPARE(store.current(), kOld);
        QCOMPARE(ytdlpOfNextJob(), store.programPath(kOld));
        // The daily check leaves alone what the user went back from.
        YtDlpUpdater automatic(nullptr);
        // A second updater is used, so what the user went back from must be remembered in the
        // store and not in the object that installed it.
        automatic.setKeyFile(mKeyFile);
        // Passing over the declined version is a success, so the result is true although nothing
        // changes.
        QVERIFY(runUpdate(automatic, &message, true));
        QCOMPARE(store.current(), kOld);
    }

    void faultsKeepTheOldVersion_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("says");
        QTest::newRow("bad checksum") << "checksum" << "does not match its published checksum";
        QTest::newRow("bad signature") << "signature" << "signature";
        QTest::newRow("foreign key") << "key" << "signature";
        QTest::newRow("missing signature") << "nosignature" << "SHA2-256SUMS.sig";
        QTest::newRow("oversized program") << "oversize" << "larger than the allowed";
        QTest::newRow("program not found") << "404" << "HTTP 404";
        QTest::newRow("stalled transfer") << "stall" << "stopped sending";
        // An http address on a host other than loopback, which the rule tested above refuses.
        QTest::newRow("not https") << "plainhttp" << "not https";
        QTest::newRow("fails its test run") << "selftest" << "failed its test run";
    }

    void faultsKeepTheOldVersion()
    {
        QFETCH(QString, fault);
        QFETCH(QString, says);
        // The fault also names the folder. publish() does nothing special for "key" and
        // "oversize": those releases are good, and the key file or the limit set below makes them
        // fail.
        publish(fault, fault);
        YtDlpUpdater updater(nullptr);
        YtDlpUpdater::Limits limits;
        // Shortened so that the stalled row ends after a second and a half without data and not
        // after the usual wait.
        limits.stallMs = 1500;
        if (fault == QLatin1String("oversize"))
            limits.programBytes = 1024 * 1024;
        updater.setLimits(limits);
        // yt-dlp's own key did not sign the test's release.
        updater.setKeyFile(fault == QLatin1String("key")
                               ? qEnvironmentVariable("TUNAVO_SOURCE_DIR") + QLatin1String("/res/keys/yt-dlp-release.key")
                               : mKeyFile);
        QString message;
        QVERIFY(!runUpdate(updater, &message));
        QVERIFY2(message.contains(says), qPrintable(message));
        // The message has to name the version that stays, so the user knows what is in use after
        // the failure.
        QVERIFY2(message.contains(kOld), qPrintable(message));
        QCOMPARE(YtDlpStore().current(), kOld);
        QCOMPARE(ytdlpOfNextJob(), YtDlpStore().programPath(kOld));
        QCOMPARE(storeListing(), (QStringList{kOld, kOld + QLatin1String("/yt-dlp"), QStringLiteral("state.json")}));
    }

    // The first managed version has nothing managed before it: rolling back returns to the
    // system's yt-dlp, and the daily check leaves the version alone from then on.
    void firstInstallRollsBackToTheSystem()
    {
        // Removes the kOld that init() installed, so the update below is the first managed
        // version.
        QDir(YtDlpStore().root()).removeRecursively();
        publish(QStringLiteral("first"), QString());
        YtDlpUpdater updater(nullptr);
        updater.setKeyFile(mKeyFile);
        QString message;
        QVERIFY2(runUpdate(updater, &message), qPrintable(message));
        const YtDlpStore store;
        QCOMPARE(store.current(), kNew);
        QVERIFY(store.previous().isEmpty());
        // No previous version and yet a way back: it leads out of the store to the system's
        // yt-dlp.
        QVERIFY(YtDlpUpdater::canRollBack());

        QVERIFY2(YtDlpUpdater::rollBack(&message), qPrintable(message));
        // The message names the system's program by its path, as there is no managed version left
        // to name.
        QVERIFY2(message.contains(mSystemYtDlp), qPrintable(message));
        QVERIFY(store.current().isEmpty());
        QCOMPARE(YtDlpChoice::current().origin, YtDlpChoice::Origin::System);
        QCOMPARE(YtDlpChoice::current().program, mSystemYtDlp);
        QCOMPARE(ytdlpOfNextJob(), QString()); // the tool runs the yt-dlp on PATH
        // Nothing is managed any more, so there is nothing further to go back from.
        QVERIFY(!YtDlpUpdater::canRollBack());

        YtDlpUpdater automatic(nullptr);
        automatic.setKeyFile(mKeyFile);
        QVERIFY2(runUpdate(automatic, &message, true), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("left out")), qPrintable(message));
        // An empty store would otherwise invite the daily check to install the newest version
        // again, and so undo the user's choice.
        QVERIFY(store.current().isEmpty());
        QCOMPARE(YtDlpChoice::current().origin, YtDlpChoice::Origin::System);
    }

    // A self-test that hangs, in either step, and the update is cancelled: the test's processes,
    // down to what the yt-dlp started, end at once, and the version tried is not kept.
    void cancelEndsAHangingSelfTest_data()
    {
        QTest::addColumn<bool>("answersVersion");
        QTest::newRow("hangs when asked its version") << false;
        QTest::newRow("hangs in the tool's test run") << true;
    }

    void cancelEndsAHangingSelfTest()
    {
        QFETCH(bool, answersVersion);
        // A file for each row, so process numbers written by the first row are not read in the
        // second.
        const QString pids = mWork.filePath(QStringLiteral("selftest-%1.pids").arg(int(answersVersion)));
        QFile::remove(pids);
        QByteArray script = "#!/bin/sh\n";
        // When set, the script answers --version wherever it stands among the arguments. The first
        // step of the self-test then passes, and the hang comes in the tool's test run.
        if (answersVersion)
            script += "for a in \"$@\"; do [ \"$a\" = --version ] && { echo " + kNew.toUtf8() + "; exit 0; }; done\n";
        // Writes its own number, then that of a sleep in the background, and waits for it. The
        // sleep lasts ten minutes, longer than the slot waits, so if both end it is because of the
        // cancel.
        script += "echo $$ >> '" + QFile::encodeName(pids) + "'\nsleep 600 &\necho $! >> '" + QFile::encodeName(pids)
                  + "'\nwait\n";
        publish(QStringLiteral("hanging-%1").arg(answersVersion), QString(), script);

        YtDlpUpdater updater(nullptr);
        updater.setKeyFile(mKeyFile);
        QSignalSpy finished(&updater, &YtDlpUpdater::finished);
        updater.update();
        QList<qint64> hanging;
        // Two numbers mean that the script and its child have both started; cancelling earlier
        // could miss the child.
        QTRY_VERIFY_WITH_TIMEOUT((hanging = pidsIn(pids)).size() == 2, 120000);
        for (qint64 pid : qAsConst(hanging))
            QVERIFY(ProcessProbe::isRunning(pid));

        updater.cancel();
        // finished is already counted here, without a turn of the event loop: cancel() reports the
        // end before it returns.
        QCOMPARE(finished.count(), 1);
        QVERIFY2(finished.first().at(1).toString().contains(QLatin1String("Stopped")),
                 qPrintable(finished.first().at(1).toString()));
        // Ending a process takes a moment, so each one is polled for up to five seconds. The child
        // counts as well: ending the script alone would leave the sleep running.
        for (qint64 pid : qAsConst(hanging))
            QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::isRunning(pid), 5000);
        QCOMPARE(YtDlpStore().current(), kOld);
        // The version under test must leave nothing behind, neither its folder nor a partial file.
        QCOMPARE(storeListing(), (QStringList{kOld, kOld + QLatin1String("/yt-dlp"), QStringLiteral("state.json")}));
    }

    void versionsInUseAreNotRemoved()
    {
        const YtDlpStore store;
        for (const QString &version : {QStringLiteral("2021.01.01"), QStringLiteral("2022.01.01"),
                                       QStringLiteral("2023.01.01"), QStringLiteral("2023.06.01")})
            installScript(version);
        // Switching twice makes 2023.06.01 the previous version and kOld the current one. Of the
        // other three, two are put to use below, and only 2023.01.01 is free to go.
        makeCurrent(QStringLiteral("2023.06.01"));
        makeCurrent(kOld);
        // One yt-dlp runs from its folder; one tool job names another in its parameter file.
        QProcess held;
        // The program's path stands on the shell's command line, and --hold keeps it running for
        // 30 seconds, long enough to be found among the processes.
        held.start(QStringLiteral("/bin/sh"), {store.programPath(QStringLiteral("2022.01.01")), QStringLiteral("--hold")});
        QVERIFY(held.waitForStarted());
        const QString paramFile = mWork.filePath(QStringLiteral("job.json"));
        QVERIFY(writeFile(paramFile, QJsonDocument(QJsonObject{{QStringLiteral("ytdlp_path"),
                                                                store.programPath(QStringLiteral("2021.01.01"))}})
                                         .toJson()));
        // Arguments are separated by zero bytes, as Linux shows a process's command line. The line
        // is made up and given straight to versionsIn(), so no tool has to run.
        QByteArray toolLine("/opt/tunavo/vidoray-dl");
        toolLine += '\0' + QFile::encodeName(paramFile);

        // Both sources are joined before pruning: versions that run themselves, and versions that
        // are only named in a job's parameter file.
        QSet<QString> inUse = YtDlpUsage::versionsInUse(store);
        inUse.unite(YtDlpUsage::versionsIn(store, toolLine));
        store.prune(inUse);
        held.kill();
        held.waitForFinished();
        // Only 2023.01.01 is gone. The 2021 and 2022 versions are neither current nor previous and
        // stay because they are in use.
        QCOMPARE(storeListing(), (QStringList{QStringLiteral("2021.01.01"), QStringLiteral("2021.01.01/yt-dlp"),
                                              QStringLiteral("2022.01.01"), QStringLiteral("2022.01.01/yt-dlp"),
                                              QStringLiteral("2023.06.01"), QStringLiteral("2023.06.01/yt-dlp"),
                                              kOld, kOld + QLatin1String("/yt-dlp"), QStringLiteral("state.json")}));
    }

    void userSetYtDlpWins_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("expected");
        // "managed": the managed program; empty: the tool's own choice (environment, then PATH).
        QTest::newRow("managed") << "" << "" << "managed";
        QTest::newRow("setting") << "/opt/yt-dlp" << "" << "/opt/yt-dlp";
        QTest::newRow("setting over environment") << "/opt/yt-dlp" << "/srv/yt-dlp" << "/opt/yt-dlp";
        // The job is given no path, because the tool reads the variable itself.
        QTest::newRow("environment") << "" << "/srv/yt-dlp" << "";
    }

    void userSetYtDlpWins()
    {
        QFETCH(QString, setting);
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        QSettings().setValue(kTool_YtDlpPath, setting);
        if (!environment.isEmpty())
            qputenv("TUNAVO_YTDLP", QFile::encodeName(environment));
        if (expected == QLatin1String("managed"))
            expected = YtDlpStore().programPath(kOld);
        QCOMPARE(ytdlpOfNextJob(), expected);
        // The variable counts as the user's choice too, although in that case the job's parameter
        // stays empty.
        QCOMPARE(YtDlpChoice::current().isUserSet(), !setting.isEmpty() || !environment.isEmpty());
    }

    void dailyCheckRule_data()
    {
        QTest::addColumn<int>("hoursAgo"); // -1: never
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<bool>("looks");
        QTest::newRow("never looked") << -1 << true << false << false << true;
        QTest::newRow("a day ago") << 25 << true << false << false << true;
        QTest::newRow("an hour ago") << 1 << true << false << false << false;
        // A last look that lies in the future counts as due; otherwise a clock once set wrong
        // would hold back looks until that time came round.
        QTest::newRow("clock set back") << -30 << true << false << false << true;
        QTest::newRow("turned off") << 25 << false << false << false << false;
        QTest::newRow("user's yt-dlp") << 25 << true << true << false << false;
        QTest::newRow("download running") << 25 << true << false << true << false;
    }

    void dailyCheckRule()
    {
        QFETCH(int, hoursAgo);
        QFETCH(bool, autoUpdate);
        QFETCH(bool, userSet);
        QFETCH(bool, downloading);
        QFETCH(bool, looks);
        QSettings settings;
        // Nothing listens there: a look fails at once, and says so.
        settings.setValue(kEngine_ReleaseUrl, QStringLiteral("http://127.0.0.1:9/latest.json"));
        settings.setValue(kEngine_AutoUpdate, autoUpdate);
        if (userSet)
            settings.setValue(kTool_YtDlpPath, QStringLiteral("/opt/yt-dlp"));
        // At -1 the key is left unset, which is how a fresh installation looks.
        if (hoursAgo != -1) {
            // -30 stands for a last look 30 hours in the future.
            const qint64 seconds = hoursAgo == -30 ? -30 * 3600 : qint64(hoursAgo) * 3600;
            // The sign turns round here: 25 hours give a time 25 hours back, and -30 gives one 30
            // hours ahead.
            settings.setValue(kEngine_LastCheck, QDateTime::currentDateTimeUtc().addSecs(-seconds).toString(Qt::ISODate));
        }
        YtDlpAutoUpdate daily(nullptr);
        daily.setDownloadsRunning([downloading] { return downloading; });
        QSignalSpy told(&daily, &YtDlpAutoUpdate::told);
        // The result says whether a look was begun, not whether it succeeded; in this slot the
        // ones begun all fail.
        QCOMPARE(daily.checkIfDue(), looks);
        if (!looks)
            return;
        QVERIFY(told.wait(30000));
        // The failure is told along with the version that stays in use.
        QVERIFY(told.first().first().toString().contains(kOld));
        const QDateTime last = QDateTime::fromString(QSettings().value(kEngine_LastCheck).toString(), Qt::ISODate);
        // A failed look is noted like any other, so the next one waits its day and does not try
        // again at once.
        QVERIFY(qAbs(last.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QVERIFY(!daily.checkIfDue());
    }

    // A release's name becomes a folder's: digits and dots, nothing after them.
    void versionNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ytdlp");
        QTest::addColumn<bool>("deno");
        // Three groups of digits suit both rules, so the form alone cannot tell a yt-dlp release
        // from a Deno one.
        QTest::newRow("stable") << "2025.11.12" << true << true;
        QTest::newRow("nightly") << "2025.12.13.232735" << true << false;
        // Too short for yt-dlp, whose names are dates with a four-digit year.
        QTest::newRow("Deno") << "2.5.6" << false << true;
        // In a regular expression a closing $ also matches before a final line break, so a pattern
        // that ends that way would let this name through.
        QTest::newRow("line break after a release") << "2025.11.12\n" << false << false;
        QTest::newRow("line break after Deno's") << "2.5.6\n" << false << false;
        // Arabic-Indic digits, which QChar::isDigit() would accept; only 0 to 9 may pass.
        QTest::newRow("other digits") << QStringLiteral("\u0662\u0660\u0662\u0665.11.12") << false << false;
        // As a folder's name this would lead out of the store.
        QTest::newRow("a path") << "../2025.11.12" << false << false;
    }

    void versionNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, ytdlp);
        QFETCH(bool, deno);
        QCOMPARE(YtDlpRelease::isVersion(name), ytdlp);
        QCOMPARE(DenoRelease::isVersion(name), deno);
    }

    // Release names compare by day, then by the revision or, for nightly builds, the time of day.
    void versionsCompare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("stable days") << "2025.12.08" << "2025.11.12" << 1;
        QTest::newRow("nightly after the stable of its day") << "2025.12.13.232735" << "2025.12.13" << 1;
        QTest::newRow("nightly before the next stable") << "2025.12.13.232735" << "2025.12.14" << -1;
        // The last group is compared as a number: 232735 is greater than 1, so the nightly build
        // counts as later than the second release of the day.
        QTest::newRow("nightly after a second stable of its day") << "2025.12.13.232735" << "2025.12.13.1" << 1;
        // The day decides before the time: 00:27 on the 13th is later than 23:27 on the 12th,
        // although its last group is smaller.
        QTest::newRow("two nightly builds") << "2025.12.13.002735" << "2025.12.12.232735" << 1;
        QTest::newRow("same nightly") << "2025.12.13.232735" << "2025.12.13.232735" << 0;
    }

    void versionsCompare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QVERIFY(YtDlpRelease::isVersion(a) && YtDlpRelease::isVersion(b));
        QCOMPARE(YtDlpRelease::compareVersions(a, b), order);
        // The swapped comparison must give the opposite sign, so the order does not depend on
        // which name comes first.
        QCOMPARE(YtDlpRelease::compareVersions(b, a), -order);
    }

    // A start looks at once when the managed yt-dlp is more than 60 days old by its name, or
    // when there is none; nightly names count by their day.
    void staleRule_data()
    {
        QTest::addColumn<QString>("managed");
        QTest::addColumn<bool>("stale");
        // Today is 2026.01.10 here; 2025.11.11 is 60 days before.
        QTest::newRow("none managed") << "" << true;
        QTest::newRow("60 days") << "2025.11.11" << false;
        // One day past the limit: exactly 60 days is still recent, 61 is not.
        QTest::newRow("61 days") << "2025.11.10" << true;
        QTest::newRow("61 days, second release of the day") << "2025.11.10.1" << true;
        QTest::newRow("nightly, 61 days") << "2025.11.10.232735" << true;
        // The time of day is left out of the count, so a build made just after midnight is as old
        // as any other of its day.
        QTest::newRow("nightly, 60 days") << "2025.11.11.002735" << false;
        QTest::newRow("recent nightly") << "2026.01.09.232735" << false;
        // A name that is no date has no age, and counts as stale rather than as recent.
        QTest::newRow("no such day") << "2025.13.40" << true;
    }

    void staleRule()
    {
        QFETCH(QString, managed);
        QFETCH(bool, stale);
        // The day is passed in, so the rows stay true whenever the test runs.
        QCOMPARE(YtDlpAutoUpdate::isStale(managed, QDate(2026, 1, 10)), stale);
    }

    // At start-up an old or missing managed yt-dlp is replaced at once from the release server,
    // though a look ended an hour ago and a download runs; a recent one waits for the daily look.
    void startUpLooksAtOnceWhenStale_data()
    {
        QTest::addColumn<QString>("managed"); // "old", "recent" or "none"
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<bool>("looks");
        QTest::newRow("old") << "old" << true << false << true;
        QTest::newRow("none yet") << "none" << true << false << true;
        QTest::newRow("recent") << "recent" << true << false << false;
        QTest::newRow("old, turned off") << "old" << false << false << false;
        QTest::newRow("old, the user's own yt-dlp") << "old" << true << true << false;
    }

    void startUpLooksAtOnceWhenStale()
    {
        QFETCH(QString, managed);
        QFETCH(bool, autoUpdate);
        QFETCH(bool, userSet);
        QFETCH(bool, looks);
        publish(QStringLiteral("startup"), QString());
        // "old" needs no branch: init() has already made kOld current, and its date is far more
        // than 60 days back.
        if (managed == QLatin1String("none")) {
            QDir(YtDlpStore().root()).removeRecursively();
        } else if (managed == QLatin1String("recent")) {
            // Reckoned from the real date, because start() uses today; a fixed name would turn
            // stale with time.
            const QString recent = QDate::currentDate().addDays(-10).toString(QStringLiteral("yyyy.MM.dd"));
            installScript(recent);
            makeCurrent(recent);
        }
        const QString before = YtDlpStore().current();
        QSettings settings;
        settings.setValue(kEngine_AutoUpdate, autoUpdate);
        if (userSet)
            settings.setValue(kTool_YtDlpPath, mSystemYtDlp);
        // Within the day, so the daily rule alone would not look. A look in this slot is due to
        // the stale rule.
        settings.setValue(kEngine_LastCheck, QDateTime::currentDateTimeUtc().addSecs(-3600).toString(Qt::ISODate));

        YtDlpAutoUpdate daily(nullptr);
        daily.updater()->setKeyFile(mKeyFile);
        // These events come from one object shared by the process, not from daily, so the spies
        // have to be in place before start() is called.
        QSignalSpy started(YtDlpUpdateEvents::instance(), &YtDlpUpdateEvents::started);
        QSignalSpy ended(YtDlpUpdateEvents::instance(), &YtDlpUpdateEvents::ended);
        QSignalSpy told(&daily, &YtDlpAutoUpdate::told);
        // The callback says that downloads are running, which would hold back a daily look but
        // must not hold back this one.
        daily.start([] { return true; });
        // The look has begun by the time start() returns: the running state and the started event
        // are checked before the event loop turns.
        QCOMPARE(daily.isRunning(), looks);
        QCOMPARE(YtDlpUpdateEvents::instance()->isUpdating(), looks);
        QCOMPARE(started.count(), looks ? 1 : 0);
        if (!looks) {
            // One turn of the event loop, so that a look which was merely queued would show up as
            // well.
            QCoreApplication::processEvents();
            QCOMPARE(started.count(), 0);
            QCOMPARE(YtDlpStore().current(), before);
            return;
        }
        QVERIFY(ended.wait(180000));
        QCOMPARE(ended.first().first().toBool(), true);
        QVERIFY(!YtDlpUpdateEvents::instance()->isUpdating());
        QCOMPARE(YtDlpStore().current(), kNew);
        // One message for the whole update, not one for the start and another for the end.
        QCOMPARE(told.count(), 1);
        QVERIFY2(told.first().first().toString().contains(kNew), qPrintable(told.first().first().toString()));
    }

    void channelNamesTheDocument_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("document");
        QTest::newRow("absent") << "" << "https://api.github.com/repos/yt-dlp/yt-dlp/releases/latest";
        QTest::newRow("stable") << "stable" << "https://api.github.com/repos/yt-dlp/yt-dlp/releases/latest";
        QTest::newRow("nightly")
            << "nightly" << "https://api.github.com/repos/yt-dlp/yt-dlp-nightly-builds/releases/latest";
        // A word that names no channel falls back to stable releases.
        QTest::newRow("unknown word") << "weekly" << "https://api.github.com/repos/yt-dlp/yt-dlp/releases/latest";
    }

    void channelNamesTheDocument()
    {
        QFETCH(QString, setting);
        QFETCH(QString, document);
        // Also removes the defaults that init() wrote, so that the "absent" row really has no
        // channel set.
        QSettings().clear();
        if (!setting.isEmpty())
            QSettings().setValue(kEngine_Channel, setting);
        QCOMPARE(YtDlpChannel::releaseUrl(), document);
    }

    // Nightly builds: the channel picks the document, a nightly name is a folder and compares
    // by its time of day, a declined nightly build is passed over, and back on stable releases
    // the newer nightly build stays until the user asks for the stable one.
    void nightlyBuildsAndBackToStable()
    {
        // Each release goes into its own channel's setting, so both are on offer at once and the
        // channel alone decides which is seen.
        publish(QStringLiteral("stable"), QString());
        publish(QStringLiteral("nightly"), QString(), QByteArray(), kNightly);
        const YtDlpStore store;
        QString message;
        YtDlpChannel::set(YtDlpChannel::Kind::Nightly);
        {
            YtDlpUpdater updater(nullptr);
            updater.setKeyFile(mKeyFile);
            QVERIFY2(runUpdate(updater, &message), qPrintable(message));
        }
        QCOMPARE(store.current(), kNightly);
        QCOMPARE(store.previous(), kOld);
        QCOMPARE(fileSha256(store.programPath(kNightly)), fileSha256(mNightlyZipapp));
        QCOMPARE(ytdlpOfNextJob(), store.programPath(kNightly));
        QCOMPARE(storeListing(), (QStringList{kOld, kOld + QLatin1String("/yt-dlp"), kNightly,
                                              kNightly + QLatin1String("/yt-dlp"), QStringLiteral("state.json")}));

        QVERIFY2(YtDlpUpdater::rollBack(&message), qPrintable(message));
        // The store keeps the nightly's full name, time of day included, as the version declined.
        QCOMPARE(store.declined(), kNightly);
        {
            YtDlpUpdater automatic(nullptr);
            automatic.setKeyFile(mKeyFile);
            QVERIFY2(runUpdate(automatic, &message, true), qPrintable(message));
            QVERIFY2(message.contains(QLatin1String("left out")), qPrintable(message));
            QCOMPARE(store.current(), kOld);
        }

        // Update, asked for, installs it all the same.
        {
            YtDlpUpdater updater(nullptr);
            updater.setKeyFile(mKeyFile);
            QVERIFY2(runUpdate(updater, &message), qPrintable(message));
        }
        // An update the user asks for takes a declined version again; only the automatic one
        // passes it over.
        QCOMPARE(store.current(), kNightly);

        // Back to stable: the daily look and Update keep the newer nightly build and say so.
        YtDlpChannel::set(YtDlpChannel::Kind::Stable);
        // The stable release is 2099.01.01 and the nightly 2099.01.01.232735, so going by the
        // comparison alone neither kind of update may step back.
        for (bool automatic : {true, false}) {
            YtDlpUpdater updater(nullptr);
            updater.setKeyFile(mKeyFile);
            QSignalSpy started(&updater, &YtDlpUpdater::started);
            QVERIFY2(runUpdate(updater, &message, automatic), qPrintable(message));
            QCOMPARE(started.count(), 1);
            // The message names both: the build that stays and the stable release that was found.
            QVERIFY2(message.contains(kNightly + QLatin1String(" stays in use")) && message.contains(kNew),
                     qPrintable(message));
            QCOMPARE(store.current(), kNightly);
        }
        // Asked for, the newest stable release replaces it, and the nightly build is the way back.
        YtDlpUpdater updater(nullptr);
        updater.setKeyFile(mKeyFile);
        QSignalSpy finished(&updater, &YtDlpUpdater::finished);
        QSignalSpy installed(&updater, &YtDlpUpdater::installed);
        // Unlike update(), this installs the channel's newest release even when it compares as
        // older than the current version.
        updater.installNewest();
        QVERIFY(updater.isUpdating());
        QVERIFY(finished.wait(180000));
        QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(1).toString()));
        QCOMPARE(installed.count(), 1);
        QCOMPARE(store.current(), kNew);
        // The replaced nightly becomes the previous version as in any update, so a roll back
        // returns to it.
        QCOMPARE(store.previous(), kNightly);
        QCOMPARE(ytdlpOfNextJob(), store.programPath(kNew));
    }

    // The tool hands the runtime to yt-dlp; a script in yt-dlp's place writes down what it got.
    void toolPassesTheRuntime()
    {
        const QString arguments = mWork.filePath(QStringLiteral("arguments.txt"));
        const QString fake = mWork.filePath(QStringLiteral("fake-yt-dlp"));
        // Writes each argument on a line of its own and appends, so the arguments are kept if the
        // tool starts the program more than once. The info line on its output stands in for
        // yt-dlp's answer.
        QVERIFY(writeFile(fake, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + QFile::encodeName(arguments)
                                    + "'\necho 'vidoray:info {\"title\": \"T\"}'\n", true));
        const QString paramFile = mWork.filePath(QStringLiteral("sniff.json"));
        const QJsonObject params{{QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/")},
                                 {QStringLiteral("sniff_only"), QStringLiteral("true")},
                                 {QStringLiteral("ytdlp_path"), fake},
                                 {QStringLiteral("js_runtime"), QStringLiteral("node:/usr/bin/node")}};
        QCOMPARE(writeParamFile(paramFile, QJsonDocument(params).toJson(QJsonDocument::Compact)), 0);
        run(toolProgram(), {paramFile});
        QFile written(arguments);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The line breaks around the text make sure that the option and its value are two whole
        // arguments, one right after the other.
        QVERIFY2(written.readAll().contains("\n--js-runtimes\nnode:/usr/bin/node\n"), "no --js-runtimes");
    }

    // Last: the runtime found stays known to the jobs for the rest of the process.
    void jsRuntimeRule_data()
    {
        QTest::addColumn<QString>("onPath");
        QTest::addColumn<QString>("ytdlp");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("passedOver");
        // A runtime's name here carries the version it reports; "qjs" alone answers no version.
        QTest::newRow("deno first") << "deno2.3.0 node22.0.0 qjs2025-04-26" << "2025.11.12" << "deno" << "";
        // 2.2.9 is just below the minimum, so the search goes on to Node, and the refused Deno is
        // still reported with its reason.
        QTest::newRow("deno 2.2.9 refused") << "deno2.2.9 node22.0.0" << "2025.11.12" << "node"
                                            << "deno 2.2.9 found; yt-dlp needs 2.3.0 or later";
        QTest::newRow("node 22") << "node22.0.0 qjs2025-04-26" << "2025.11.12" << "node" << "";
        QTest::newRow("node 20, which yt-dlp refuses") << "node20.19.0 qjs2025-04-26" << "2025.11.12" << "quickjs"
                                                       << "node 20.19.0 found; yt-dlp needs 22 or later";
        QTest::newRow("node too old") << "node18.19.0 qjs2023-12-09" << "2026.01.05" << "quickjs"
                                      << "node 18.19.0 found; yt-dlp needs 22 or later";
        QTest::newRow("QuickJS too old") << "qjs2023-12-08" << "2025.11.12" << ""
                                         << "qjs 2023-12-08 found; yt-dlp needs 2023-12-09 or later";
        // QuickJS-NG numbers its releases in its own way, so the minimum date set for QuickJS does
        // not apply to it.
        QTest::newRow("any QuickJS-NG") << "deno2.2.9 qjsng0.9.0" << "2025.11.12" << "quickjs"
                                        << "deno 2.2.9 found; yt-dlp needs 2.3.0 or later";
        // qjs is written first here but its reason comes last: the reasons follow the order of
        // preference, not the order on PATH.
        QTest::newRow("qjs without a version answer") << "qjs node20.19.0" << "2025.11.12" << ""
                                                      << "node 20.19.0 found; yt-dlp needs 22 or later|qjs found, but its version could not be read";
        // The runtime itself is accepted, so no reason is given; the job just leaves it out,
        // because this yt-dlp is too old to be handed one.
        QTest::newRow("yt-dlp too old") << "deno2.3.0" << "2025.10.22" << "" << "";
    }

    void jsRuntimeRule()
    {
        QFETCH(QString, onPath);
        QFETCH(QString, ytdlp);
        QFETCH(QString, expected);
        QFETCH(QString, passedOver);
        const QString bin = mWork.filePath(QStringLiteral("bin-") + QString::fromLatin1(QTest::currentDataTag()));
        QDir().mkpath(bin);
        for (const QString &runtime : onPath.split(QLatin1Char(' '))) {
            // The name is cut off by its length, three letters for qjs and four for deno and node:
            // "deno2.3.0" gives "deno" and "2.3.0", and "qjsng0.9.0" gives "qjs" and "ng0.9.0".
            const QString name = runtime.left(runtime.startsWith(QLatin1String("qjs")) ? 3 : 4);
            const QByteArray version = runtime.mid(name.size()).toLatin1();
            QByteArray answer; // what the runtime prints when asked its version
            if (name == QLatin1String("deno"))
                answer = "deno " + version + " (stable, release, x86_64-unknown-linux-gnu)\nv8 13.0\ntypescript 5.8";
            else if (name == QLatin1String("node"))
                answer = "v" + version;
            else if (version.startsWith("ng"))
                answer = "QuickJS-ng version " + version.mid(2) + "\nusage: qjs [options] [file [args]]";
            else if (!version.isEmpty())
                answer = "QuickJS version " + version + "\nusage: qjs [options] [file [args]]";
            // QuickJS answers -h with exit status 1; one that answers nothing useful stays silent.
            QVERIFY(writeFile(bin + QLatin1Char('/') + name,
                              "#!/bin/sh\nprintf '" + answer + "\\n'\nexit " + (name == QLatin1String("qjs") ? "1" : "0")
                                  + "\n",
                              true));
        }
        const QByteArray path = qgetenv("PATH");
        // Only this row's runtimes can be found while PATH points here. It is put back as soon as
        // the search has ended, as later steps need the system's programs.
        qputenv("PATH", QFile::encodeName(bin));
        JsRuntime runtime(nullptr);
        QSignalSpy searched(&runtime, &JsRuntime::searched);
        runtime.search();
        QVERIFY(searched.wait(10000));
        qputenv("PATH", path);

        // The yt-dlp is switched after the search, so whether it can take a runtime must be
        // decided when a job's parameters are made, not while searching.
        installScript(ytdlp);
        makeCurrent(ytdlp);
        const QString found = downloadParams(QStringLiteral("https://example.org/"), {}, mWork.path())
                                  .value(QLatin1String("js_runtime"))
                                  .toString();
        // The part before the first colon is the runtime's name; without a runtime the value is
        // empty, and so is that part.
        QCOMPARE(found.section(QLatin1Char(':'), 0, 0), expected);
        if (!expected.isEmpty())
            QVERIFY(found.startsWith(expected + QLatin1Char(':') + bin + QLatin1Char('/')));
        // Each runtime found and refused says why, for the dialog.
        QStringList reasons;
        for (const JsRuntime::Candidate &candidate : JsRuntime::candidates()) {
            if (!candidate.accepted)
                reasons << candidate.reason;
        }
        // The candidates are joined in the order they are listed, so a change in that order fails
        // as well.
        QCOMPARE(reasons.join(QLatin1Char('|')), passedOver);
    }

    void versionProbeAnswersOnceAndLetsGoOfAHangingYtDlp()
    {
        const QString answering = mWork.filePath(QStringLiteral("probe/answering/yt-dlp"));
        QVERIFY(writeFile(answering, "#!/bin/sh\necho 2025.10.22\n", true));
        YtDlpVersionProbe probe(nullptr);
        QSignalSpy probed(&probe, &YtDlpVersionProbe::probed);
        probe.probe(answering);
        QVERIFY(probed.wait(10000));
        QCOMPARE(probed.first().at(1).toString(), QStringLiteral("2025.10.22"));
        // The answer is also kept for the whole process, so the version can be asked for later
        // without starting the program again.
        QCOMPARE(YtDlpChoice::knownVersion(answering), QStringLiteral("2025.10.22"));

        // Quitting while a yt-dlp hangs ends it and waits for nothing.
        const QString pidFile = mWork.filePath(QStringLiteral("probe/hanging.pid"));
        const QString hanging = mWork.filePath(QStringLiteral("probe/hanging/yt-dlp"));
        // exec turns the shell into the sleep under the same process number, so the number in the
        // file is that of the process that hangs.
        QVERIFY(writeFile(hanging, "#!/bin/sh\necho $$ > '" + pidFile.toUtf8() + "'\nexec sleep 60\n", true));
        auto *stuck = new YtDlpVersionProbe(nullptr);
        stuck->probe(hanging);
        // Once the file has content the program is surely running, and deleting the probe below
        // meets a live process.
        QTRY_VERIFY(QFileInfo(pidFile).size() > 0);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const pid_t pid = pid_t(file.readAll().trimmed().toLongLong());
        delete stuck;
        // Signal 0 sends nothing and only asks whether the process exists. The call keeps
        // succeeding until the process is gone and its parent has collected it, hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 10000);
    }

private:
    // The test's own home folder keeps gpg away from the user's keys. --yes lets a signature be
    // written over an earlier one when a folder is published again.
    QStringList gpgArguments(const QStringList &more) const
    {
        return QStringList{QStringLiteral("--homedir"), mGpgHome, QStringLiteral("--batch"), QStringLiteral("--yes")} + more;
    }

    QString served(const QString &path) const { return mServer.url(path); }

    // A release of version (kNew or kNightly, each with its zipapp) under /<name>/, spoilt by
    // fault; standIn, when given, is signed and served as its program instead of the zipapp.
    // A nightly build is published as the nightly channel's document.
    void publish(const QString &name, const QString &fault, QByteArray standIn = QByteArray(),
                 const QString &version = kNew)
    {
        const bool nightly = version == kNightly;
        const QString zipapp = nightly ? mNightlyZipapp : mZipapp;
        const QString folder = mServed + QLatin1Char('/') + name;
        // A signed program that knows its version and nothing else.
        if (fault == QLatin1String("selftest"))
            standIn = "#!/bin/sh\necho " + kNew.toUtf8() + "\nexit 1\n";
        const QString own = folder + QLatin1String("/yt-dlp");
        if (!standIn.isEmpty())
            QVERIFY(writeFile(own, standIn));
        QByteArray hash = fileSha256(standIn.isEmpty() ? zipapp : own);
        if (fault == QLatin1String("checksum"))
            hash = QCryptographicHash::hash("another program", QCryptographicHash::Sha256).toHex();
        // A second entry for another file, whose name begins the same: the right line has to be
        // found by the whole name.
        const QByteArray sums = hash + "  yt-dlp\n" + QByteArray(64, 'a') + "  yt-dlp.exe\n";
        QVERIFY(writeFile(folder + QLatin1String("/SHA2-256SUMS"), sums));
        // Signs the sums as they are now. A wrong hash put in above is therefore signed correctly,
        // and only the checksum can catch it.
        run(QStringLiteral("gpg"), gpgArguments({QStringLiteral("--detach-sign"), QStringLiteral("-o"),
                                                 folder + QLatin1String("/SHA2-256SUMS.sig"),
                                                 folder + QLatin1String("/SHA2-256SUMS")}));
        // Changed after signing, with the line for yt-dlp still right, so it is the signature that
        // fails and not the checksum.
        if (fault == QLatin1String("signature"))
            QVERIFY(writeFile(folder + QLatin1String("/SHA2-256SUMS"), sums + hash + "  yt-dlp_linux\n"));

        QString program = served(QFileInfo(zipapp).fileName());
        if (fault == QLatin1String("404"))
            program = served(name + QLatin1String("/missing-yt-dlp"));
        else if (!standIn.isEmpty())
            program = served(name + QLatin1String("/yt-dlp"));
        else if (fault == QLatin1String("stall"))
            program = served(QStringLiteral("hang/yt-dlp"));
        else if (fault == QLatin1String("plainhttp"))
            program = QStringLiteral("http://example.org/yt-dlp");
        QJsonArray assets{QJsonObject{{QStringLiteral("name"), QStringLiteral("yt-dlp")},
                                      {QStringLiteral("browser_download_url"), program}},
                          QJsonObject{{QStringLiteral("name"), QStringLiteral("SHA2-256SUMS")},
                                      {QStringLiteral("browser_download_url"), served(name + QLatin1String("/SHA2-256SUMS"))}}};
        // The signature is left out of the document alone; the file still lies in the folder, so
        // the updater has to go by what the document lists.
        if (fault != QLatin1String("nosignature")) {
            assets.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("SHA2-256SUMS.sig")},
                                      {QStringLiteral("browser_download_url"),
                                       served(name + QLatin1String("/SHA2-256SUMS.sig"))}});
        }
        const QJsonObject document{{QStringLiteral("tag_name"), version}, {QStringLiteral("assets"), assets}};
        QVERIFY(writeFile(folder + QLatin1String("/latest.json"), QJsonDocument(document).toJson()));
        // Written last, when the files are in place, and to the setting of the release's own
        // channel. The other channel's setting is left as it is.
        QSettings().setValue(nightly ? kEngine_NightlyReleaseUrl : kEngine_ReleaseUrl,
                             served(name + QLatin1String("/latest.json")));
    }

    bool runUpdate(YtDlpUpdater &updater, QString *message, bool automatic = false)
    {
        // With an update already under way, the finished signal caught below could belong to that
        // one.
        if (updater.isRunning())
            return false;
        QSignalSpy finished(&updater, &YtDlpUpdater::finished);
        updater.update(automatic);
        // Three minutes leave room for the download and the real test run. When they pass without
        // an answer the result is false and the message keeps its earlier text.
        if (!finished.wait(180000))
            return false;
        *message = finished.first().at(1).toString();
        return finished.first().at(0).toBool();
    }

    // A file that does not exist yet gives an empty list, so the caller can poll until the numbers
    // appear. The empty piece after the last line break reads as 0 and is skipped.
    static QList<qint64> pidsIn(const QString &path)
    {
        QFile file(path);
        QList<qint64> pids;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (line.toLongLong() > 0)
                    pids.append(line.toLongLong());
            }
        }
        return pids;
    }

    // Makes the parameters as for a real download and reads the path from them, so the checks
    // cover what a job gets and not just what the store says. Empty means that the tool chooses
    // for itself.
    static QString ytdlpOfNextJob()
    {
        return downloadParams(QStringLiteral("https://example.org/"), {}, QDir::tempPath())
            .value(QLatin1String("ytdlp_path"))
            .toString();
    }

    QTemporaryDir mWork;
    QString mGpgHome;
    // The public half of the test's key, handed to the updaters in place of yt-dlp's own.
    QString mKeyFile;
    QString mServed;
    QString mZipapp;
    QString mNightlyZipapp;
    QString mSystemYtDlp;
    ReleaseServer mServer;
};

TUNAVO_TEST_MAIN_CORE(TestYtDlpUpdater)
#include "tst_ytdlpupdater.moc"
