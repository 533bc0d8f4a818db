/*
 * Runs ordinary programs such as sh, wc and sleep through SpawnedProcess and compares what they
 * received, what they printed and how their end was reported. Tests that need a whole run go
 * through runToEnd, which turns a local event loop until ended arrives; the others watch the
 * signals with spies or act while the program is still running. Several tests take their rows from
 * sessions_data and so repeat the same checks for both kinds of session.
 */
#include "sdk/process/spawnedprocess.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

Q_DECLARE_METATYPE(SpawnedProcess::Session)

namespace {

// Runs the program to its end; the output and how it ended.
struct Ended
{
    QByteArray output;
    ProcessOutcome outcome;
    bool reported = false;
};

// Connects before starting, so no output and no end can be missed. The local loop is the context
// of both connections: when it goes out of scope they are cut, and a later signal cannot reach
// references to dead locals. If the time runs out first, the outcome stays as constructed.
Ended runToEnd(SpawnedProcess &process, const QString &program, const QStringList &arguments,
               const QByteArray &input = {})
{
    Ended ended;
    QEventLoop loop;
    QObject::connect(&process, &SpawnedProcess::readyReadStandardOutput, &loop,
                     [&] { ended.output += process.readAllStandardOutput(); });
    QObject::connect(&process, &SpawnedProcess::ended, &loop, [&](const ProcessOutcome &outcome) {
        ended.output += process.readAllStandardOutput();
        ended.outcome = outcome;
        ended.reported = true;
        loop.quit();
    });
    process.start(program, arguments);
    // A null input, the default, leaves the write channel open; an empty but non-null one would
    // write nothing and close it, so the program would read end of file.
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return ended;
}

} // namespace

class TestSpawnedProcess : public QObject
{
    Q_OBJECT

private slots:

    void sessions_data()
    {
        QTest::addColumn<SpawnedProcess::Session>("session");
        QTest::newRow("own session (spawned)") << SpawnedProcess::Session::Own;
        QTest::newRow("our group, dies with us (forked)") << SpawnedProcess::Session::Parent;
    }

    void runsInItsFolderWithItsEnvironment_data() { sessions_data(); }
    void runsInItsFolderWithItsEnvironment()
    {
        QFETCH(SpawnedProcess::Session, session);
        QTemporaryDir folder;
        // Starts empty, without HOME: the third echo must then print a bare line break, which
        // shows that the given environment replaces ours instead of adding to it.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("TUNAVO_PROBE"), QStringLiteral("a value with spaces"));
        SpawnedProcess process;
        process.setSession(session);
        process.setWorkingDirectory(folder.path());
        process.setProcessEnvironment(environment);
        const Ended ended = runToEnd(process, QStringLiteral("sh"),
                                     {QStringLiteral("-c"), QStringLiteral("pwd; echo \"$TUNAVO_PROBE\"; echo \"$HOME\"")});
        QCOMPARE(ended.outcome.result, ProcessResult::Finished);
        QCOMPARE(ended.outcome.exitCode, 0);
        QCOMPARE(ended.output, QFile::encodeName(QDir(folder.path()).canonicalPath()) + "\na value with spaces\n\n");
    }

    // More than a pipe holds, in both directions: written as the program reads, read as it writes.
    void largeInputAndOutputArriveWhole_data() { sessions_data(); }
    void largeInputAndOutputArriveWhole()
    {
        QFETCH(SpawnedProcess::Session, session);
        SpawnedProcess process;
        process.setSession(session);
        const QByteArray input(300000, 'x');
        // wc prints its count after reading to the end of its input, so the channel may close only
        // once all 300000 bytes have gone through; closing early would give a smaller number.
        Ended ended = runToEnd(process, QStringLiteral("wc"), {QStringLiteral("-c")}, input);
        QCOMPARE(ended.output.trimmed(), QByteArray("300000"));

        ended = runToEnd(process, QStringLiteral("head"), {QStringLiteral("-c"), QStringLiteral("3000000"),
                                                            QStringLiteral("/dev/zero")});
        QVERIFY(ended.outcome.succeeded());
        QCOMPARE(ended.output.size(), 3000000);
    }

    void failedStartIsReportedFromTheEventLoop_data()
    {
        QTest::addColumn<SpawnedProcess::Session>("session");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        // Two sessions times three causes give six rows: a path that does not exist, a name that
        // no search finds, and a program that exists but is to run in a missing folder.
        for (auto session : {SpawnedProcess::Session::Own, SpawnedProcess::Session::Parent}) {
            const char *name = session == SpawnedProcess::Session::Own ? "own" : "ours";
            QTest::addRow("%s: missing program", name) << session << QStringLiteral("/nonexistent/tool") << QString();
            QTest::addRow("%s: unknown name", name) << session << QStringLiteral("tunavo-no-such-program") << QString();
            QTest::addRow("%s: missing folder", name) << session << QStringLiteral("true")
                                                      << QStringLiteral("/nonexistent/folder");
        }
    }

    void failedStartIsReportedFromTheEventLoop()
    {
        QFETCH(SpawnedProcess::Session, session);
        QFETCH(QString, program);
        QFETCH(QString, folder);
        SpawnedProcess process;
        process.setSession(session);
        process.setWorkingDirectory(folder);
        QSignalSpy started(&process, &SpawnedProcess::started);
        QSignalSpy ended(&process, &SpawnedProcess::ended);
        process.start(program, {});
        QCOMPARE(ended.count(), 0); // never from inside start
        QCOMPARE(process.state(), QProcess::NotRunning);
        QVERIFY(ended.wait(5000));
        QTest::qWait(50);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(started.count(), 0);
        const ProcessOutcome outcome = ended.at(0).at(0).value<ProcessOutcome>();
        QCOMPARE(outcome.result, ProcessResult::FailedToStart);
        QVERIFY2(outcome.reason.contains(program), qPrintable(outcome.reason));
    }

    // Whatever we do with the stop signals, the program gets their default course; it runs in
    // its session or ours, at the priority asked for.
    void stopSignalsEndTheProgram_data() { sessions_data(); }
    void stopSignalsEndTheProgram()
    {
        QFETCH(SpawnedProcess::Session, session);
        // An ignored signal stays ignored across fork and exec. Unless the start resets it, sleep
        // would inherit SIG_IGN, terminate would have no effect and the 5 second wait for the end
        // would run out.
        const auto previous = std::signal(SIGTERM, SIG_IGN);
        SpawnedProcess process;
        process.setSession(session);
        QSignalSpy started(&process, &SpawnedProcess::started);
        QSignalSpy ended(&process, &SpawnedProcess::ended);
        // Counted from our own niceness: from 0 the program gets 5, from 16 it would get 21 and
        // stops at 19.
        process.setNiceness(5);
        process.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        std::signal(SIGTERM, previous);
        QVERIFY(started.wait(5000));
        const pid_t pid = pid_t(process.processId());
        // Niceness stops at 19, where a test that itself runs at a low priority may start.
        QCOMPARE(::getpriority(PRIO_PROCESS, id_t(pid)), qMin(::getpriority(PRIO_PROCESS, 0) + 5, 19));
        // A session leader's session id is its own process id; a program started into our group
        // shares our group id instead.
        if (session == SpawnedProcess::Session::Own)
            QCOMPARE(::getsid(pid), pid);
        else
            QCOMPARE(::getpgid(pid), ::getpgrp());
        process.terminate();
        QVERIFY(ended.wait(5000));
        const ProcessOutcome outcome = ended.at(0).at(0).value<ProcessOutcome>();
        QCOMPARE(outcome.signal, int(SIGTERM));
        QCOMPARE(outcome.result, ProcessResult::Stopped);
    }

    void deletingARunningProcessKillsIt()
    {
        auto *process = new SpawnedProcess;
        QSignalSpy started(process, &SpawnedProcess::started);
        process->start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(started.wait(5000));
        const pid_t pid = pid_t(process->processId());
        // No event loop turns between the delete and the check, so the destructor itself has to
        // kill the program and wait for it. Signal 0 sends nothing and merely asks whether the id
        // exists, which it still would for a zombie.
        delete process;
        QCOMPARE(::kill(pid, 0), -1); // killed and collected: no zombie left
    }

    void writingToAProgramThatClosedItsInputFailsQuietly()
    {
        // Whoever installed a SIGPIPE handler (a crash reporter, this test framework) must not
        // hear of it: a tool server that died between two jobs is no crash of ours.
        static int brokenPipes = 0;
        struct sigaction counting = {};
        counting.sa_handler = [](int) { ++brokenPipes; };
        struct sigaction previous = {};
        ::sigaction(SIGPIPE, &counting, &previous);
        SpawnedProcess process;
        QByteArray output;
        connect(&process, &SpawnedProcess::readyReadStandardOutput, this,
                [&] { output += process.readAllStandardOutput(); });
        QSignalSpy ended(&process, &SpawnedProcess::ended);
        // The shell closes its standard input, says so and lives on for a second: the write below
        // then meets a pipe without a reader while the program still runs.
        process.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec 0<&-; echo closed; sleep 1")});
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("closed"), 10000);
        process.write(QByteArray(1000, 'x'));
        QVERIFY(ended.wait(10000));
        ::sigaction(SIGPIPE, &previous, nullptr);
        QCOMPARE(brokenPipes, 0);
        // A blocked SIGPIPE would not reach the counter but stay pending and strike once
        // unblocked, so the pending set has to be free of it too.
        sigset_t pending;
        sigpending(&pending);
        QVERIFY(!sigismember(&pending, SIGPIPE));
    }
};

QTEST_GUILESS_MAIN(TestSpawnedProcess)
#include "tst_spawnedprocess.moc"
