/*
 * Starts a private D-Bus session bus, runs the built program on it as the first instance, and then
 * passes it work through further starts and D-Bus calls. Results are read from outside: exit codes
 * and error output of the second start, the task lists the instance saves, and the songs in the
 * download folder. Qt Test runs the functions in the order they are declared, and that order
 * matters here, since they share one instance and its lists. The last one ends that instance and
 * lets the bus start another, which cleanupTestCase() then has to stop by its process id.
 */
#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "engine/lists/tasklistfile.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/ffmpegfixture.h"
#include "tests/common/mediaserver.h"
#include "tests/common/testenvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include <csignal>

namespace {

// initTestCase() spells the same name out in the service file and its file name, so they have to
// change together.
const QString kBusName = QStringLiteral("com.brambleworks.Tunavo");

// The URLs of the tasks of a list the running instance saved, read from a copy so that the
// reader's marker never lands beside the instance's own file.
QStringList savedUrls(const QString &listPath, TaskListKind kind)
{
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("list.dat"));
    // A list that has not been saved yet cannot be copied and counts as empty, which lets the
    // tests poll before the instance has written it.
    if (!QFile::copy(listPath, copy))
        return {};
    QObject owner;
    QStringList urls;
    for (const SniffTask *task : loadList(copy, kind, &owner))
        urls << task->mUrl;
    return urls;
}

// Files under .temp and files of 1000 bytes or less do not count, so a download still in progress
// there is not taken for a result. A two-second song at 128 kb/s comes to about 32,000 bytes, far
// above that limit.
QStringList finishedSongs(const QString &folder)
{
    QStringList songs;
    QDirIterator it(folder, {QStringLiteral("*.mp3")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QLatin1String("/.temp/")) && QFileInfo(path).size() > 1000)
            songs << path;
    }
    return songs;
}

} // namespace

// The real binary on a session bus of the test's own: a second start with addresses or files
// hands them to the running instance and ends at once, as a desktop's Open call does; the
// running instance downloads the address and takes the file in for conversion.
class TestHandover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mBinary = qEnvironmentVariable("TUNAVO_BIN_DIR") + QLatin1String("/tunavo");
        // If the variable is unset the path becomes "/tunavo", and the message shows it.
        QVERIFY2(QFileInfo(mBinary).isExecutable(), qPrintable(mBinary));
        QVERIFY(mServer.start());
        // A session bus that knows the application's D-Bus service, as an installed one does.
        const QString services = mBusFolder.filePath(QStringLiteral("services"));
        QDir().mkpath(services);
        // Tells the bus which program to run when a call arrives for a name nobody owns;
        // anOpenCallStartsTheApplicationThroughTheBus() depends on it.
        QVERIFY(writeFile(services + QLatin1String("/com.brambleworks.Tunavo.service"),
                          "[D-BUS Service]\nName=com.brambleworks.Tunavo\nExec=" + QFile::encodeName(mBinary) + '\n'));
        const QString config = mBusFolder.filePath(QStringLiteral("session.conf"));
        QVERIFY(writeFile(config, busConfig(mBusFolder.path(), services)));
        mBus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
        // The daemon prints its address on standard output, so the first readable line is both the
        // sign that it is up and the address to connect to.
        QVERIFY2(mBus.waitForStarted() && mBus.waitForReadyRead(10000), "dbus-daemon did not start");
        const QByteArray address = mBus.readLine().trimmed();
        // Child processes inherit this, so it has to be set before the first instance, the second
        // starts and gdbus run; otherwise they would look for the bus of the user's own session.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        mConnection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("test")));
        QVERIFY(mConnection->isConnected());

        // Nothing the instance asks for leaves 127.0.0.1; no welcome page opens a browser.
        QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1String("/Brambleworks/Tunavo.conf"),
                           QSettings::IniFormat);
        settings.setValue(kFirstLaunch, true);
        settings.setValue(kEngine_AutoUpdate, false);
        settings.setValue(kUpdate_InfoUrl, mServer.url(QStringLiteral("/status/404")));
        settings.setValue(kEngine_ReleaseUrl, mServer.url(QStringLiteral("/status/404")));
        settings.setValue(kEngine_JsRuntimeReleaseUrl, mServer.url(QStringLiteral("/status/404")));
        settings.setValue(kDownload_AudioQuality, QStringLiteral("128Kb/s"));
        // The file must be on disk before the instance starts, because another process reads it.
        settings.sync();

        mMedia = QDir::homePath() + QLatin1String("/Videos");
        QDir().mkpath(mMedia);
        // The blanks in the names matter: they have to survive as one argument on the command line
        // and as %20 in a file URI.
        for (const char *name : {"Handed Tone.wav", "Called Tone.wav"})
            QVERIFY(runFfmpeg(lavfi(QStringLiteral("sine=frequency=330:duration=1"))
                              + QStringList{mMedia + QLatin1Char('/') + QLatin1String(name)}));

        // The instance's output goes straight to the test's own, so its messages appear in the log
        // as they happen.
        mFirst.setProcessChannelMode(QProcess::ForwardedChannels);
        mFirst.start(mBinary, QStringList());
        QVERIFY(mFirst.waitForStarted());
        // A second start made before the name is taken would find nobody to hand over to and could
        // become the running instance itself.
        QTRY_VERIFY_WITH_TIMEOUT(mConnection->interface()->isServiceRegistered(kBusName).value(), 60000);
    }

    void cleanupTestCase()
    {
        // After the last test this process has already ended, and the block is skipped.
        if (mFirst.state() == QProcess::Running) {
            ::kill(pid_t(mFirst.processId()), SIGTERM);
            QVERIFY(mFirst.waitForFinished(30000));
            QCOMPARE(mFirst.exitCode(), 0);
        }
        // The check also guards the call: kill() with process id 0 would signal the test's whole
        // process group.
        if (mActivatedPid > 0) {
            ::kill(pid_t(mActivatedPid), SIGTERM);
            // The bus started this process, so there is no QProcess to wait on. Signal 0 delivers
            // nothing and merely asks whether the process exists; the call fails once it is gone.
            QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(mActivatedPid), 0) != 0, 30000);
        }
        // The bus goes last, so that the instances still have it while they shut down.
        mBus.terminate();
        mBus.waitForFinished();
    }

    // A start without anything to hand over ends silently and leaves the running one alone.
    void aBareSecondStartChangesNothing()
    {
        const QStringList converting = savedUrls(convertListPath(), TaskListKind::Convert);
        const QStringList downloading = savedUrls(downloadListPath(), TaskListKind::Download);
        const Run second = runSecond({});
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.errorOutput, QByteArray());
        // There is no event to wait for when nothing should happen, so the instance gets two
        // seconds in which a wrong reaction would reach its lists.
        QTest::qWait(2000);
        QCOMPARE(mFirst.state(), QProcess::Running);
        QCOMPARE(savedUrls(convertListPath(), TaskListKind::Convert), converting);
        QCOMPARE(savedUrls(downloadListPath(), TaskListKind::Download), downloading);
    }

    void anAddressOnTheCommandLineIsDownloadedByTheRunningInstance()
    {
        const QString page = mServer.url(QStringLiteral("/page/Handed-Song.html?seconds=2&title=Handed%20Song&kind=audio&subs="));
        const Run second = runSecond({page});
        QCOMPARE(second.exitCode, 0);
        QVERIFY2(second.errorOutput.isEmpty(), second.errorOutput.constData());
        QVERIFY2(second.milliseconds < 15000, qPrintable(QString::number(second.milliseconds)));
        // This is the first test that downloads anything, so any finished song in the folder comes
        // from this address. A download test placed before it would make the check pass too early.
        QTRY_VERIFY_WITH_TIMEOUT(!finishedSongs(downloadFolder()).isEmpty(), 180000);
        QTRY_VERIFY_WITH_TIMEOUT(savedUrls(doneListPath(), TaskListKind::Download).contains(page), 30000);
    }

    // A relative name is read against the folder the second start ran in.
    void aFileOnTheCommandLineJoinsTheConvertingPage()
    {
        const Run second = runSecond({QStringLiteral("Handed Tone.wav")}, mMedia);
        QCOMPARE(second.exitCode, 0);
        QVERIFY2(second.errorOutput.isEmpty(), second.errorOutput.constData());
        QTRY_VERIFY_WITH_TIMEOUT(savedUrls(convertListPath(), TaskListKind::Convert)
                                     .contains(mMedia + QLatin1String("/Handed Tone.wav")),
                                 60000);
    }

    // Junk is named on the second start's error output; what is usable still goes over.
    void junkIsNamedAndTheRestGoesOver()
    {
        const QStringList before = savedUrls(convertListPath(), TaskListKind::Convert);
        // Each argument is refused on different grounds: a foreign scheme, a name absent from the
        // working folder, an unknown option and a device. None is left to hand over, so the saved
        // conversion list must stay as it was.
        const Run second = runSecond({QStringLiteral("ftp://example.org/a.mp3"), QStringLiteral("missing.wav"),
                                      QStringLiteral("--fullscreen"), QStringLiteral("/dev/null")},
                                     mMedia);
        QCOMPARE(second.exitCode, 2);
        const QString errors = QString::fromLocal8Bit(second.errorOutput);
        QVERIFY2(errors.contains(QLatin1String("tunavo: ftp://example.org/a.mp3: neither a web address nor a local file\n")),
                 qPrintable(errors));
        QVERIFY2(errors.contains(QLatin1String("missing.wav: no such file or folder\n")), qPrintable(errors));
        QVERIFY2(errors.contains(QLatin1String("tunavo: --fullscreen: unknown option\n")), qPrintable(errors));
        QVERIFY2(errors.contains(QLatin1String("tunavo: /dev/null: not a regular file\n")), qPrintable(errors));
        QTest::qWait(2000);
        QCOMPARE(mFirst.state(), QProcess::Running);
        QCOMPARE(savedUrls(convertListPath(), TaskListKind::Convert), before);
    }

    // What a desktop does for "Open with": the same as the command line.
    void anOpenCallDoesWhatTheCommandLineDoes()
    {
        const QString file = mMedia + QLatin1String("/Called Tone.wav");
        const QString page = mServer.url(QStringLiteral("/page/Called-Song.html?seconds=2&title=Called%20Song&kind=audio&subs="));
        QProcess gdbus;
        // Merged so that the text shown on a failure includes what gdbus wrote to its error
        // output.
        gdbus.setProcessChannelMode(QProcess::MergedChannels);
        // The arguments are written as GVariant text: an array of URIs, then an empty dictionary
        // for the platform data. Both markers are filled by one arg() call, which replaces them in
        // a single pass; with chained calls the %20 in the inserted file URI could be taken for a
        // marker.
        gdbus.start(QStringLiteral("gdbus"),
                    {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"), kBusName,
                     QStringLiteral("--object-path"), QStringLiteral("/com/brambleworks/Tunavo"), QStringLiteral("--method"),
                     QStringLiteral("org.freedesktop.Application.Open"),
                     QStringLiteral("['%1', '%2']").arg(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), page),
                     QStringLiteral("{}")});
        QVERIFY(gdbus.waitForFinished(30000));
        QVERIFY2(gdbus.exitCode() == 0, gdbus.readAll().constData());
        QTRY_VERIFY_WITH_TIMEOUT(savedUrls(convertListPath(), TaskListKind::Convert).contains(file), 60000);
        // The download may finish between two polls and move from one list to the other, so either
        // place proves that the address arrived.
        QTRY_VERIFY_WITH_TIMEOUT(savedUrls(downloadListPath(), TaskListKind::Download).contains(page)
                                     || savedUrls(doneListPath(), TaskListKind::Download).contains(page),
                                 30000);
    }

    // With no instance running, a desktop's Open call starts one through the bus, which then
    // takes the call's work.
    void anOpenCallStartsTheApplicationThroughTheBus()
    {
        ::kill(pid_t(mFirst.processId()), SIGTERM);
        QVERIFY(mFirst.waitForFinished(30000));
        QCOMPARE(mFirst.exitCode(), 0);
        // The process can be gone a moment before the bus has dropped its name. The call below
        // must find no owner, or it would not start a new instance.
        QTRY_VERIFY_WITH_TIMEOUT(!mConnection->interface()->isServiceRegistered(kBusName).value(), 10000);

        const QString file = mMedia + QLatin1String("/Activated Tone.wav");
        // A new name is needed because "Called Tone.wav" is already in the saved list from the
        // previous test, and the final check would pass at once.
        QVERIFY(QFile::copy(mMedia + QLatin1String("/Called Tone.wav"), file));
        QDBusMessage open = QDBusMessage::createMethodCall(kBusName, QStringLiteral("/com/brambleworks/Tunavo"),
                                                           QStringLiteral("org.freedesktop.Application"),
                                                           QStringLiteral("Open"));
        // These match the Open method's signature: the string list becomes "as" and the empty map
        // "a{sv}".
        open << QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)} << QVariantMap();
        // The bus holds the message until the started program owns the name, so the timeout has to
        // cover the whole launch.
        const QDBusMessage reply = mConnection->call(open, QDBus::Block, 60000);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        // The bus knows which process owns the name; cleanupTestCase() needs the id to stop it.
        mActivatedPid = mConnection->interface()->servicePid(kBusName).value();
        QVERIFY(mActivatedPid > 0);
        QTRY_VERIFY_WITH_TIMEOUT(savedUrls(convertListPath(), TaskListKind::Convert).contains(file), 60000);
    }

private:
    static bool writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // The bus creates its socket inside the given folder and looks up startable programs in the
    // services folder alone. The policy lets any client own a name and send to any other.
    static QByteArray busConfig(const QString &folder, const QString &services)
    {
        return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n  <type>session</type>\n  <listen>unix:dir="
               + QFile::encodeName(folder) + "</listen>\n  <servicedir>" + QFile::encodeName(services)
               + "</servicedir>\n  <policy context=\"default\">\n    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                 "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n</busconfig>\n";
    }

    // The defaults stand for a start that did not end by itself, so a time-out fails the exit code
    // comparisons without a check of its own.
    struct Run
    {
        int exitCode = -1;
        QByteArray errorOutput;
        qint64 milliseconds = 0;
    };

    // Runs the program once more and waits up to 30 s for it to end, in the given folder or, if
    // that is empty, in the test's own. One that hangs is killed and reaped, and the untouched
    // defaults are returned. A crash is also reported as -1, because exitCode() means nothing
    // after one.
    Run runSecond(const QStringList &arguments, const QString &folder = QString())
    {
        QProcess second;
        if (!folder.isEmpty())
            second.setWorkingDirectory(folder);
        QElapsedTimer clock;
        clock.start();
        second.start(mBinary, arguments);
        Run run;
        if (!second.waitForFinished(30000)) {
            second.kill();
            second.waitForFinished();
            return run;
        }
        run.milliseconds = clock.elapsed();
        run.exitCode = second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
        run.errorOutput = second.readAllStandardError();
        return run;
    }

    static QString downloadFolder() { return QDir::homePath() + QLatin1String("/Music/Tunavo/Download"); }

    QString mBinary;
    QString mMedia;
    MediaServer mServer;
    // Members are destroyed in reverse order: the connection first, then the first instance, then
    // the bus, and this folder with the bus socket last.
    QTemporaryDir mBusFolder;
    QProcess mBus;
    qint64 mActivatedPid = 0;
    QProcess mFirst;
    std::unique_ptr<QDBusConnection> mConnection;
};

TUNAVO_TEST_MAIN_CORE(TestHandover)
#include "tst_handover.moc"
