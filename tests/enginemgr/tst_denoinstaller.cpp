/*
 * Runs the Deno installer, its store and its upkeep against a local release server. The publish
 * helpers write an archive, its sum file and a latest.json below the served folder and point the
 * release setting at them; runInstall() then starts an install and waits for its result, and the
 * slots compare the store afterwards. Settings and store are shared, so init() empties both before
 * each slot. initTestCase() must first have fetched and packed the real Deno, which several
 * releases are made from.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "enginemgr/denoinstaller.h"
#include "enginemgr/denorelease.h"
#include "enginemgr/denostore.h"
#include "enginemgr/denoupkeep.h"
#include "enginemgr/jsruntime.h"
#include "tests/common/releaseserver.h"
#include "tests/common/testenvironment.h"
#include "tests/common/testfiles.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>

using namespace TestFiles;

namespace {

// Packs files into a zip the way Deno's releases are packed: the program at the top, deflated.
const char kMakeZip[] = R"(
import sys, zipfile
path = sys.argv[1]
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
    for pair in sys.argv[2:]:
        source, name = pair.split('=', 1)
        info = zipfile.ZipInfo(name)
        info.external_attr = 0o755 << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        with open(source, 'rb') as f:
            z.writestr(info, f.read())
)";

// Every file and folder below the store, relative, sorted, with the state file's content:
// shows stray partial files and any change of state.
QStringList storeListing()
{
    const QString root = DenoStore().root();
    QStringList entries;
    // Hidden entries are listed too, so a leftover whose name starts with a dot does not go
    // unseen.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    // QDirIterator promises no order; without sorting, two listings of the same store could
    // differ.
    entries.sort();
    // Added after sorting, so the state's text stays last. A changed current, previous or declined
    // version then shows even when the set of files is the same.
    entries << QString::fromUtf8(readAll(QDir(root).filePath(QStringLiteral("state.json"))));
    return entries;
}

// A stand-in for Deno: a script that answers as a Deno of this version would, and evaluates
// scripts to answer (or not) what the self-test expects.
QByteArray denoScript(const QString &version, const QByteArray &evalAnswer = "30")
{
    // "--version" and "eval" succeed, and anything else ends with status 2. With an answer other
    // than the expected 30, the script still reports its version but fails the later script test,
    // as the "noeval" fault needs.
    return "#!/bin/sh\nif [ \"$1\" = --version ]; then echo 'deno " + version.toUtf8()
           + " (stable, release, x86_64-unknown-linux-gnu)'; exit 0; fi\n"
             "if [ \"$1\" = eval ]; then echo '"
           + evalAnswer + "'; exit 0; fi\nexit 2\n";
}

// Writes the program only and leaves the state alone, so a version can lie in the store without
// being current or previous. A failed QVERIFY in a helper returns from the helper alone: the test
// is marked failed, but its slot runs on.
void installInStore(const QString &version)
{
    QVERIFY(writeFile(DenoStore().programPath(version), denoScript(version), true));
}

// The callers put the program into the store first with installInStore(), then switch to it here.
void makeCurrent(const QString &version)
{
    QString error;
    QVERIFY2(DenoStore().switchTo(version, &error), qPrintable(error));
}

} // namespace

class TestDenoInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mWork.isValid());
        mArchiveName = DenoRelease::archiveName();
        // Each published archive and sum file is named after this, so a machine without a build
        // stops here with a clear reason.
        QVERIFY2(!mArchiveName.isEmpty(), "Deno publishes no build for this machine");
        mRealDeno = denoFromNpm();
        QVERIFY2(QFileInfo(mRealDeno).isExecutable(), "the real Deno could not be had from npm");
        // npm gives whatever version it has at the time of the install, so the version is asked
        // from the program and not written down here.
        mRealVersion = JsRuntime::versionIn(QStringLiteral("deno"),
                                            QString::fromUtf8(run(mRealDeno, {QStringLiteral("--version")})));
        QVERIFY2(DenoRelease::isVersion(mRealVersion), qPrintable(mRealVersion));
        // Packed once next to the npm install, like it.
        mRealZip = QStringLiteral(TUNAVO_DENO_NPM_DIR "/") + mArchiveName;
        // Packing the real program takes a while, so the zip is made again only when it is missing
        // or older than the Deno it was made from.
        if (!QFileInfo::exists(mRealZip) || QFileInfo(mRealZip).lastModified() < QFileInfo(mRealDeno).lastModified())
            makeZip(mRealZip, {{mRealDeno, QStringLiteral("deno")}});
        // makeZip() reports no failure, so a missing zip is noticed here. The "oversize" fault
        // also counts on this: its limit is exactly 1 MiB, and the archive has to be larger.
        QVERIFY(QFileInfo(mRealZip).size() > 1024 * 1024);

        mServed = mWork.filePath(QStringLiteral("served"));
        QDir().mkpath(mServed);
        QVERIFY(mServer.start(QStringLiteral(TUNAVO_RELEASESERVER_SCRIPT), mServed));
    }

    void cleanupTestCase()
    {
        mServer.stop();
    }

    void init()
    {
        // Clearing comes before the defaults are written, or they would be lost. It also drops the
        // release address that the slot before had published.
        QSettings().clear();
        initSettingsDefaults();
        // Takes the state file along with the programs, so no current, previous or declined
        // version carries over.
        QDir(DenoStore().root()).removeRecursively();
    }

    void archiveForEachMachine_data()
    {
        QTest::addColumn<QString>("architecture");
        QTest::addColumn<QString>("archive");
        QTest::newRow("x86_64") << "x86_64" << "deno-x86_64-unknown-linux-gnu.zip";
        // Qt's name for the processor and the one in the archive differ here: "arm64" has to
        // become "aarch64".
        QTest::newRow("arm64") << "arm64" << "deno-aarch64-unknown-linux-gnu.zip";
        QTest::newRow("none for i386") << "i386" << "";
    }

    void archiveForEachMachine()
    {
        QFETCH(QString, architecture);
        QFETCH(QString, archive);
        QCOMPARE(DenoRelease::archiveNameFor(architecture), archive);
    }

    // Deno writes its sum file with "shasum -a 256 <zip>"; a bare hash serves too.
    void checksumFileForms_data()
    {
        // 64 hex digits are the length of a SHA-256 sum; the letter a is a valid digit, so the
        // rows test the form and not the value.
        const QByteArray hash(64, 'a');
        QTest::addColumn<QByteArray>("sumFile");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("shasum") << hash + "  deno-x86_64-unknown-linux-gnu.zip\n" << hash;
        QTest::newRow("binary mark") << hash + " *deno-x86_64-unknown-linux-gnu.zip\n" << hash;
        QTest::newRow("bare hash") << hash + "\n" << hash;
        // The hash is well formed and the name nearly the same, so only a comparison of the whole
        // name refuses it.
        QTest::newRow("another file") << hash + "  denort-x86_64-unknown-linux-gnu.zip\n" << QByteArray();
        QTest::newRow("not a hash") << QByteArray("Not Found") << QByteArray();
        // The zero bytes are appended with an explicit length, as a plain literal would end at the
        // first of them. A sum file holding any is refused even though its first line alone would
        // pass.
        QTest::newRow("zero bytes after a bare hash") << hash + "\n" + QByteArray(8, '\0') << QByteArray();
        QTest::newRow("zero byte in the name") << hash + "  deno-x86_64-unknown-linux-gnu.zip" + QByteArray(1, '\0') + "x\n"
                                               << QByteArray();
    }

    void checksumFileForms()
    {
        QFETCH(QByteArray, sumFile);
        QFETCH(QByteArray, expected);
        QCOMPARE(DenoRelease::checksumFor(sumFile, QStringLiteral("deno-x86_64-unknown-linux-gnu.zip")), expected);
    }

    // The real Deno: downloaded, checked, unpacked, tried and made current; the runtime rule
    // then prefers it. Rolling back returns to the version before, and the daily check leaves
    // out the version returned from; older versions are pruned.
    void realDenoInstallsAndRollsBack()
    {
        installInStore(QStringLiteral("2.3.0"));
        makeCurrent(QStringLiteral("2.3.0"));
        installInStore(QStringLiteral("2.3.1"));
        makeCurrent(QStringLiteral("2.3.1"));
        installInStore(QStringLiteral("2.2.0")); // neither current nor previous: pruned
        publishReal(QStringLiteral("real"));

        DenoInstaller installer(nullptr);
        QSignalSpy installed(&installer, &DenoInstaller::installed);
        QString message;
        QVERIFY2(runInstall(installer, &message), qPrintable(message));
        QCOMPARE(installed.size(), 1);
        // This one object is asked again after later installs and after the static rollBack(), and
        // has to show their changes: it must read the state afresh and not hold a copy from its
        // creation.
        const DenoStore store;
        QCOMPARE(store.current(), mRealVersion);
        QCOMPARE(store.previous(), QStringLiteral("2.3.1"));
        QCOMPARE(fileSha256(store.currentProgram()), fileSha256(mRealDeno));
        // The version's folder is looked for, not its program, so an empty folder left behind
        // fails as well.
        QVERIFY(!QFileInfo::exists(QFileInfo(store.programPath(QStringLiteral("2.2.0"))).path()));
        QVERIFY(!QFileInfo::exists(QFileInfo(store.programPath(QStringLiteral("2.3.0"))).path()));
        QCOMPARE(storeListing().filter(QStringLiteral(".download")), QStringList());

        // The runtime rule takes the Deno Tunavo keeps before anything on PATH.
        JsRuntime runtime(nullptr);
        QSignalSpy searched(&runtime, &JsRuntime::searched);
        runtime.search();
        QVERIFY(searched.wait(30000));
        // found() is static: the result of a search is shared by the whole process, in the form
        // "deno:" and then the path, and not tied to the object that searched.
        QCOMPARE(JsRuntime::found(), QStringLiteral("deno:") + store.currentProgram());
        QVERIFY(JsRuntime::chosen().managed);
        QCOMPARE(JsRuntime::chosen().version, mRealVersion);

        // Up to date: nothing is downloaded again.
        QVERIFY(runInstall(installer, &message));
        QVERIFY2(message.contains(QStringLiteral("up to date")), qPrintable(message));

        QVERIFY(DenoInstaller::rollBack(&message));
        QCOMPARE(store.current(), QStringLiteral("2.3.1"));
        QCOMPARE(store.declined(), mRealVersion);
        // An automatic run that passes over the declined version counts as a success: it returns
        // true, with a message saying what was left out.
        QVERIFY(runInstall(installer, &message, true));
        QVERIFY2(message.contains(QStringLiteral("left out")), qPrintable(message));
        QCOMPARE(store.current(), QStringLiteral("2.3.1"));
        // Asked for by the user, it comes back.
        QVERIFY2(runInstall(installer, &message), qPrintable(message));
        QCOMPARE(store.current(), mRealVersion);
    }

    void onlyDenoRollsBackToTheSystem()
    {
        // With a single version there is nothing managed to return to, yet rolling back is
        // allowed. It leaves no current version, so whatever the system has is used, and marks
        // 2.4.0 as declined.
        installInStore(QStringLiteral("2.4.0"));
        makeCurrent(QStringLiteral("2.4.0"));
        QVERIFY(DenoInstaller::canRollBack());
        QString message;
        QVERIFY(DenoInstaller::rollBack(&message));
        QCOMPARE(DenoStore().current(), QString());
        QCOMPARE(DenoStore().currentProgram(), QString());
        QCOMPARE(DenoStore().declined(), QStringLiteral("2.4.0"));
    }

    void faultsKeepTheCurrentState_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("expected"); // part of the message
        QTest::newRow("bad checksum") << "checksum" << "checksum";
        QTest::newRow("oversize") << "oversize" << "MB";
        QTest::newRow("missing archive") << "404" << "404";
        QTest::newRow("not https") << "plainhttp" << "https";
        QTest::newRow("damaged archive") << "damaged" << "archive";
        QTest::newRow("no deno in the archive") << "nodeno" << "no program named deno";
        QTest::newRow("does not start") << "nostart" << "could not be started";
        // The release is 2.2.9, the last step below the lowest version accepted, and both its tag
        // and its program say so. What refuses it is the minimum, not a mismatch.
        QTest::newRow("version below 2.3.0") << "old" << "yt-dlp needs 2.3.0 or later";
        QTest::newRow("another version") << "otherversion" << "reports version";
        QTest::newRow("runs no script") << "noeval" << "does not run a script";
    }

    void faultsKeepTheCurrentState()
    {
        QFETCH(QString, fault);
        QFETCH(QString, expected);
        // 2.0.0 is older than each release published below, so the install goes on to meet its
        // fault and does not end early as up to date.
        installInStore(QStringLiteral("2.0.0"));
        makeCurrent(QStringLiteral("2.0.0"));
        // Taken after the set-up and before the install, so equality at the end means that no file
        // was added and the state's text is unchanged.
        const QStringList before = storeListing();
        publishFault(fault);
        DenoInstaller installer(nullptr);
        // The release itself is good here: the lowered limit of 1 MiB makes it too large. The
        // other rows keep the installer's own limits.
        if (fault == QLatin1String("oversize")) {
            DenoInstaller::Limits limits;
            limits.archiveBytes = 1024 * 1024;
            installer.setLimits(limits);
        }
        QString message;
        QVERIFY(!runInstall(installer, &message));
        // The expected part of the message differs for each fault, so a row cannot pass by failing
        // at an earlier step for another reason.
        QVERIFY2(message.contains(expected), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("2.0.0 stays in use")), qPrintable(message));
        QCOMPARE(storeListing(), before);
    }

    // The first start without a runtime yt-dlp accepts gets Deno by itself, once, and says so;
    // with automatic updates off, or a runtime at hand, it does not.
    void firstStartGetsDenoOnce_data()
    {
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<QString>("onPath"); // a runtime on PATH
        QTest::addColumn<bool>("installs");
        QTest::newRow("no runtime") << true << "" << true;
        QTest::newRow("node 20 only") << true << "node" << true;
        QTest::newRow("automatic updates off") << false << "" << false;
        QTest::newRow("deno on PATH") << true << "deno" << false;
    }

    void firstStartGetsDenoOnce()
    {
        QFETCH(bool, autoUpdate);
        QFETCH(QString, onPath);
        QFETCH(bool, installs);
        QSettings().setValue(kEngine_AutoUpdate, autoUpdate);
        publishScript(QStringLiteral("script"), QStringLiteral("2.4.0"));
        // A folder for each row, named by its tag, so that a runtime written for one row is not
        // found by the next.
        const QString bin = mWork.filePath(QStringLiteral("bin-") + QString::fromLatin1(QTest::currentDataTag()));
        QDir().mkpath(bin);
        // Node 20 is a runtime yt-dlp refuses, so that row still installs Deno. The script
        // standing in for Deno reports 2.3.0, the lowest version accepted, and so prevents the
        // install.
        if (onPath == QLatin1String("node"))
            QVERIFY(writeFile(bin + QLatin1String("/node"), "#!/bin/sh\necho v20.19.0\n", true));
        else if (!onPath.isEmpty())
            QVERIFY(writeFile(bin + QLatin1String("/deno"), denoScript(QStringLiteral("2.3.0")), true));
        const QByteArray path = qgetenv("PATH");
        // PATH becomes this one folder, which hides the machine's own runtimes. The scripts still
        // run, as they name /bin/sh by its full path and use only what the shell has built in.
        qputenv("PATH", QFile::encodeName(bin));

        // The second start uses a new DenoUpkeep, so "once" has to follow from what is kept on
        // disk and not from a member of the first object.
        for (int start = 0; start < 2; ++start) {
            DenoUpkeep upkeep(nullptr);
            QSignalSpy told(&upkeep, &DenoUpkeep::told);
            // Watched next to told, so that an install which ran and said nothing is noticed in
            // the rows that expect none.
            QSignalSpy finished(upkeep.installer(), &DenoInstaller::finished);
            upkeep.start();
            const bool first = start == 0;
            if (installs && first) {
                QVERIFY(told.wait(60000));
                QVERIFY2(told.first().first().toString().contains(QStringLiteral("Deno 2.4.0 is installed")),
                         qPrintable(told.first().first().toString()));
                QCOMPARE(DenoStore().current(), QStringLiteral("2.4.0"));
                // The jobs get it from now on.
                QTRY_COMPARE(JsRuntime::found(), QStringLiteral("deno:") + DenoStore().currentProgram());
            } else {
                // That nothing happens can only be shown by waiting; a second is spent on each
                // start without an install.
                QVERIFY(!finished.wait(1000));
                QCOMPARE(told.size(), 0);
                // On the second start of an installing row the store still holds 2.4.0; in the
                // other rows it stays empty.
                QCOMPARE(DenoStore().current(), installs ? QStringLiteral("2.4.0") : QString());
            }
        }
        qputenv("PATH", path);
    }

    // The daily check keeps a Deno Tunavo installed current, and never installs one by itself.
    void dailyCheckKeepsTheInstalledDenoCurrent()
    {
        publishScript(QStringLiteral("daily"), QStringLiteral("2.5.0"));
        DenoUpkeep upkeep(nullptr);
        QVERIFY(!upkeep.checkIfDue()); // none installed by Tunavo
        installInStore(QStringLiteral("2.4.0"));
        makeCurrent(QStringLiteral("2.4.0"));
        QSignalSpy told(&upkeep, &DenoUpkeep::told);
        // True means that a look has begun; its outcome comes later through told.
        QVERIFY(upkeep.checkIfDue());
        QVERIFY(told.wait(60000));
        QCOMPARE(DenoStore().current(), QStringLiteral("2.5.0"));
        QVERIFY(!upkeep.checkIfDue()); // once a day
    }

private:
    QString served(const QString &path) const { return mServer.url(path); }

    // The real Deno from the npm registry, installed once into the build tree.
    static QString denoFromNpm()
    {
        const QString folder = QStringLiteral(TUNAVO_DENO_NPM_DIR);
        // Looks for the file by name below @deno, so the name of the platform's own package need
        // not be known. It is asked once before the install and once after.
        const auto findProgram = [&folder] {
            QDirIterator it(folder + QLatin1String("/node_modules/@deno"), {QStringLiteral("deno")}, QDir::Files,
                            QDirIterator::Subdirectories);
            return it.hasNext() ? it.next() : QString();
        };
        // A Deno already in the build tree is kept, so later runs need no npm and no network.
        if (findProgram().isEmpty()) {
            QDir().mkpath(folder);
            // npm is told not to run the packages' install scripts; the program is taken from
            // where npm unpacks it.
            run(QStringLiteral("npm"), {QStringLiteral("install"), QStringLiteral("--prefix"), folder, QStringLiteral("--no-save"),
                                        QStringLiteral("--no-audit"), QStringLiteral("--no-fund"),
                                        QStringLiteral("--ignore-scripts"), QStringLiteral("deno")},
                600000);
        }
        return findProgram();
    }

    // Each pair is a file on disk and its name in the archive, passed on as "source=name". The
    // script splits at the first equals sign, so a source path must not contain one.
    static void makeZip(const QString &zip, const QList<QPair<QString, QString>> &files)
    {
        QStringList arguments{QStringLiteral("-c"), QString::fromLatin1(kMakeZip), zip};
        for (const auto &file : files)
            arguments << file.first + QLatin1Char('=') + file.second;
        // Without this, a packing run that fails to start would leave the old archive to be taken
        // for the new one.
        QFile::remove(zip);
        run(QStringLiteral("/usr/bin/python3"), arguments);
    }

    // A release document under /<name>/ for version, its zip at zipUrl with the sum file sum.
    void publish(const QString &name, const QString &version, const QString &zipUrl, const QByteArray &sum)
    {
        const QString folder = mServed + QLatin1Char('/') + name;
        QVERIFY(writeFile(folder + QLatin1Char('/') + mArchiveName + QLatin1String(".sha256sum"),
                          sum + "  " + mArchiveName.toUtf8() + "\n"));
        const QString sumName = mArchiveName + QLatin1String(".sha256sum");
        const QString sumUrl = served(name + QLatin1Char('/') + sumName);
        // The third entry is for another system and leads to a file nobody writes: the archive
        // must be picked by its name, not by its place in the list.
        const QJsonArray assets{
            QJsonObject{{QStringLiteral("name"), mArchiveName}, {QStringLiteral("browser_download_url"), zipUrl}},
            QJsonObject{{QStringLiteral("name"), sumName}, {QStringLiteral("browser_download_url"), sumUrl}},
            QJsonObject{{QStringLiteral("name"), QStringLiteral("deno-x86_64-pc-windows-msvc.zip")},
                        {QStringLiteral("browser_download_url"), served(QStringLiteral("elsewhere.zip"))}}};
        // Deno's tags carry a leading v while the store's versions do not: "v2.4.0" has to end up
        // as "2.4.0".
        const QString tag = QStringLiteral("v") + version;
        const QJsonObject document{{QStringLiteral("tag_name"), tag}, {QStringLiteral("assets"), assets}};
        QVERIFY(writeFile(folder + QLatin1String("/latest.json"), QJsonDocument(document).toJson()));
        // Each publish points the setting at its own document, so the release published last is
        // the one the next install sees.
        QSettings().setValue(kEngine_JsRuntimeReleaseUrl, served(name + QLatin1String("/latest.json")));
    }

    void publishReal(const QString &name)
    {
        const QString folder = mServed + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        // QFile::link() does not replace an existing file, so an earlier link has to go first. A
        // link spares a copy of a large archive.
        QFile::remove(folder + QLatin1Char('/') + mArchiveName);
        QVERIFY(QFile::link(mRealZip, folder + QLatin1Char('/') + mArchiveName));
        publish(name, mRealVersion, served(name + QLatin1Char('/') + mArchiveName), fileSha256(mRealZip));
    }

    // A release of a script standing in for Deno.
    void publishScript(const QString &name, const QString &version, const QByteArray &program = QByteArray(),
                       const QString &entry = QStringLiteral("deno"))
    {
        const QString folder = mServed + QLatin1Char('/') + name;
        const QString source = folder + QLatin1String("/program");
        // Without a program given, the release is a script that reports exactly the published
        // version, which an install accepts if that version is new enough.
        QVERIFY(writeFile(source, program.isEmpty() ? denoScript(version) : program, true));
        const QString zip = folder + QLatin1Char('/') + mArchiveName;
        makeZip(zip, {{source, entry}});
        publish(name, version, served(name + QLatin1Char('/') + mArchiveName), fileSha256(zip));
    }

    void publishFault(const QString &fault)
    {
        // Above both the installed 2.0.0 and the lowest version accepted, so neither rule gets in
        // the way of the fault under test.
        const QString version = QStringLiteral("2.6.0");
        if (fault == QLatin1String("checksum")) {
            publishReal(fault);
            // The second call writes the sum file again with a well-formed hash of something else,
            // while the archive stays as it was. The comparison fails, not the reading of the sum.
            publish(fault, mRealVersion, served(fault + QLatin1Char('/') + mArchiveName),
                    QCryptographicHash::hash("another archive", QCryptographicHash::Sha256).toHex());
        } else if (fault == QLatin1String("oversize")) {
            publishReal(fault);
        } else if (fault == QLatin1String("404")) {
            // The download fails before there is anything to compare, so the sum only has to look
            // like one.
            publish(fault, version, served(fault + QLatin1String("/missing.zip")), QByteArray(64, 'a'));
        } else if (fault == QLatin1String("plainhttp")) {
            publish(fault, version, QStringLiteral("http://example.org/deno.zip"), QByteArray(64, 'a'));
        } else if (fault == QLatin1String("damaged")) {
            publishScript(fault, version);
            const QString zip = mServed + QLatin1Char('/') + fault + QLatin1Char('/') + mArchiveName;
            // The zip is published whole first, then read back, garbled and written again.
            QByteArray bytes = readAll(zip);
            // The entry's compressed data garbled, its headers intact.
            for (int i = 60; i < bytes.size() - 120; ++i)
                bytes[i] = char(bytes.at(i) ^ 0x5a);
            QVERIFY(writeFile(zip, bytes));
            // Summed again after the damage: with the old sum the install would stop at the
            // checksum and never reach the unpacking.
            publish(fault, version, served(fault + QLatin1Char('/') + mArchiveName), fileSha256(zip));
        } else if (fault == QLatin1String("nodeno")) {
            // The program is there, but in a folder; it is accepted only at the top of the
            // archive.
            publishScript(fault, version, QByteArray(), QStringLiteral("bin/deno"));
        } else if (fault == QLatin1String("nostart")) {
            // Neither a script nor an ELF program: 0x7f is how an ELF file begins, but the letters
            // that have to follow are missing, so the system refuses to start it.
            publishScript(fault, version, QByteArray(4096, '\x7f'));
        } else if (fault == QLatin1String("old")) {
            publishScript(fault, QStringLiteral("2.2.9"));
        } else if (fault == QLatin1String("otherversion")) {
            // The tag says 2.6.0 and the program 2.7.0; both are new enough, so only the
            // comparison of the two can refuse it.
            publishScript(fault, version, denoScript(QStringLiteral("2.7.0")));
        } else if (fault == QLatin1String("noeval")) {
            publishScript(fault, version, denoScript(version, "undefined"));
        }
    }

    // Gives back the installer's own result and fills in its message. False also stands for no
    // answer within three minutes, and then the message keeps its earlier text.
    static bool runInstall(DenoInstaller &installer, QString *message, bool automatic = false)
    {
        QSignalSpy finished(&installer, &DenoInstaller::finished);
        installer.install(automatic);
        // wait() counts only signals that arrive while it waits, so this relies on finished being
        // sent from the event loop and not from inside install().
        if (!finished.wait(180000))
            return false;
        *message = finished.first().at(1).toString();
        return finished.first().at(0).toBool();
    }

    QTemporaryDir mWork;
    QString mArchiveName;
    QString mRealDeno;
    QString mRealVersion;
    // Kept in the build tree and not in mWork, so it outlives the run and can be used again.
    QString mRealZip;
    // The server hands out what lies here at the time of a request, so releases can be added while
    // it runs.
    QString mServed;
    ReleaseServer mServer;
};

TUNAVO_TEST_MAIN_CORE(TestDenoInstaller)
#include "tst_denoinstaller.moc"
