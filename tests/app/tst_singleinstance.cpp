/*
 * Launches the application binary as child processes and watches from outside how they share one
 * lock. The process id in the lock file tells which instance holds it and also serves as the sign
 * that a start got that far, so each case polls it before going on. Exit states, the lock file and
 * the daily log then show whether an instance left in order. Children made by start() are kept in
 * a list that is emptied after each case.
 */
#include "app/singleinstanceguard.h"
#include "tests/common/testenvironment.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include <memory>

#include <csignal>
#include <cstdio>

// Starts the real application binary, headless, in the test's own HOME.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mBinary = QString::fromLocal8Bit(qgetenv("TUNAVO_BIN_DIR")) + QLatin1String("/tunavo");
        QVERIFY2(QFileInfo(mBinary).isExecutable(), qPrintable(mBinary));
        // The guard is built only to ask for its path and is gone at the end of the statement. Its
        // name has to match the application's, or lockOwner() would watch another file.
        mLockPath = SingleInstanceGuard(QStringLiteral("Tunavo_start")).lockFilePath();
        // A start with no managed yt-dlp would ask yt-dlp's release server at once.
        QSettings(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QLatin1String("/Brambleworks/Tunavo.conf"),
                  QSettings::IniFormat)
            .setValue(QStringLiteral("kEngine_AutoUpdate"), false);
    }

    // Runs after failed cases too, so no instance is left to hold the lock. The kill leaves a lock
    // file behind, which the next start has to take over.
    void cleanup()
    {
        for (const auto &process : mProcesses) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
        mProcesses.clear();
    }

    void aSecondStartEndsSilentlyWhileTheFirstRuns()
    {
        QProcess *first = start();
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), first->processId(), 60000); // a loaded machine starts slowly

        QProcess *second = start();
        QVERIFY(second->waitForFinished(15000));
        // The second start must leave as an ordinary exit with code 0, neither as a crash nor as
        // an error.
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        // The owner is checked again because the second start must not have taken or damaged the
        // lock.
        QCOMPARE(lockOwner(), first->processId());

        // Both starts wrote their launch lines before the guard.
        const QString log = logPath();
        QFile file(log);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(log));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("[daily_logger] [info] AppLaunch : \n"));
        // Has to be changed together with the application's version, here and in the launch line
        // check below.
        QVERIFY(text.contains("[daily_logger] [info] AppVersion : 2.6.0\n"));
    }

    // A start writes each launch line once, on a line of its own, and says nothing else on
    // the way: the folders are asked for many times during a start.
    void aStartWritesEachLaunchLineOnceOnItsOwnLine()
    {
        // The log is shared by all starts of a day; without removing it, lines of earlier cases
        // would be counted.
        QFile::remove(logPath());
        // Not made with start(), which forwards the error output: here it has to be captured. If a
        // check fails, the destructor ends the process.
        QProcess instance;
        instance.start(mBinary, QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), instance.processId(), 60000); // a loaded machine starts slowly
        ::kill(pid_t(instance.processId()), SIGTERM);
        QVERIFY(instance.waitForFinished(15000));
        const QByteArray errorOutput = instance.readAllStandardError();
        // Passes the captured text on, so it still appears in the test's own output.
        std::fwrite(errorOutput.constData(), 1, size_t(errorOutput.size()), stderr);

        QFile file(logPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Also needed by the loop below, which cuts off this last newline. Otherwise it would cut
        // a character of the text.
        QVERIFY(text.endsWith('\n'));
        const QRegularExpression header(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] \\[daily_logger\\] \\[info\\] "));
        QStringList launchLines;
        for (const QByteArray &line : text.chopped(1).split('\n')) {
            QVERIFY2(header.match(QString::fromLocal8Bit(line)).hasMatch(), line.constData());
            // Two entries run together on one line would carry the tag twice.
            QVERIFY2(line.count("[daily_logger]") == 1, line.constData());
            // "[info] " is 7 characters long, so what is kept is the message alone, such as
            // "AppVersion : 2.6.0".
            if (line.contains("] AppLaunch : ") || line.contains("] AppVersion : "))
                launchLines.append(QString::fromLocal8Bit(line.mid(line.indexOf("[info] ") + 7)));
        }
        // Comparing the whole list checks number and order at once: a repeated launch line would
        // make it longer.
        QCOMPARE(launchLines, QStringList({QStringLiteral("AppLaunch : "), QStringLiteral("AppVersion : 2.6.0")}));
        QVERIFY2(!errorOutput.contains("app path"), errorOutput.constData());
    }

    void aKilledInstanceDoesNotBlockTheNextStart()
    {
        QProcess *first = start();
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), first->processId(), 60000); // a loaded machine starts slowly
        first->kill(); // SIGKILL: no chance to clean up
        QVERIFY(first->waitForFinished());
        // The file still names the dead process, so the next start must recognise that its owner
        // is gone.
        QVERIFY(QFile::exists(mLockPath));

        QProcess *next = start();
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), next->processId(), 60000); // a loaded machine starts slowly
        QCOMPARE(next->state(), QProcess::Running);
    }

    void terminationSignalsQuitInOrder_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM (session ends)") << int(SIGTERM);
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
        QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
    }

    void terminationSignalsQuitInOrder()
    {
        QFETCH(int, signal);
        // Makes sure that the launch line found at the end was written by this instance.
        QFile::remove(logPath());
        QProcess *instance = start();
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), instance->processId(), 60000); // a loaded machine starts slowly

        ::kill(pid_t(instance->processId()), signal);
        QVERIFY(instance->waitForFinished(15000));
        // A signal that is not handled would end the process as a crash exit, so this shows that
        // the application quit by itself.
        QCOMPARE(instance->exitStatus(), QProcess::NormalExit);
        QCOMPARE(instance->exitCode(), 0);
        QVERIFY(!QFile::exists(mLockPath)); // released, not left for the stale check
        // Flushed on the way out, well before the periodic flush.
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[daily_logger] [info] AppLaunch : \n"));
    }

private:
    // The file name carries the day, so the path is built anew at each call.
    static QString logPath()
    {
        return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QLatin1String("/Tunavo/Log/app_")
               + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1String(".txt");
    }

    // The list owns the process and the caller gets a plain pointer, valid until cleanup() empties
    // the list. Growing the list moves only the smart pointers, not the processes.
    QProcess *start()
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(mBinary, QStringList());
        process->waitForStarted();
        mProcesses.push_back(std::move(process));
        return mProcesses.back().get();
    }

    // The process id stands on the first line. A missing file gives -1 and text that is no number
    // gives 0, so polling simply goes on until the expected id appears.
    qint64 lockOwner() const
    {
        QFile file(mLockPath);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return file.readLine().trimmed().toLongLong();
    }

    QString mBinary;
    QString mLockPath;
    std::vector<std::unique_ptr<QProcess>> mProcesses;
};

TUNAVO_TEST_MAIN_CORE(TestSingleInstance)
#include "tst_singleinstance.moc"
