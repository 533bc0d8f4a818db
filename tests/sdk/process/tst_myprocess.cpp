/*
 * Runs a scripted fake tool and real shell programs through MyProcess and checks the lines it
 * delivers and the single ProcessOutcome each run must end with. Run and ProgramRun connect to the
 * signals, start the program and collect what arrives while the test polls the event loop. Tests
 * that spawn a grandchild remember its process id, and cleanup() then waits until the children and
 * the remembered processes are gone. The stop tests cover killTree(), the helper's broadcast, a
 * time limit, deletion of the object and the quit of a whole application.
 */
#include "sdk/process/myprocess.h"
#include "sdk/process/myprocesshelper.h"
#include "tests/common/testenvironment.h"
#include "tests/sdk/process/processprobe.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTimer>

#include <csignal>
#include <memory>
#include <unistd.h>

// QTest can only carry a type in a data column once it is declared as a metatype.
Q_DECLARE_METATYPE(ProcessResult)

namespace {

const QString kFakeTool = QString::fromLocal8Bit(FAKETOOL_PATH);
const QString kQuitter = QString::fromLocal8Bit(PROCESSQUITTER_PATH);
constexpr int kEndTimeoutMs = 15000; // the grace time and a loaded machine
// Marks a row whose exit code is not compared. It lies outside 0 to 255 and differs from -1, the
// code expected from a failed start, so it cannot hide a real expectation.
constexpr int kAnyCode = -1000;

// One run of the fake tool and everything it reported.
struct Run
{
    // Starts the tool at once. The handlers are connected before the start so that no early line
    // or end is missed. They capture this, so a Run has to stay where it was built.
    explicit Run(const QString &script, const QString &program = kFakeTool)
    {
        // The script is added to a copy of our own environment, so the tool keeps variables such
        // as PATH.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FAKETOOL_SCRIPT"), script);
        process->setProcessEnvironment(env);
        QObject::connect(process.get(), &MyProcess::lineReceived, [this](const QByteArray &line) {
            lines.append(line);
        });
        QObject::connect(process.get(), &MyProcess::runEnded,
                         [this](const ProcessOutcome &outcome) { ends.append(outcome); });
        process->startTool(program, QStringLiteral("param.json"));
    }

    // The process id that the tool reported in a line of this type.
    qint64 reportedPid(const char *type) const
    {
        // The first line with the wanted type decides. A line that isn't JSON parses to an empty
        // object, matches no type and is passed over.
        for (const QByteArray &line : lines) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            // The pid is read as a JSON string and then converted; a JSON number here would give
            // an empty string and so 0.
            if (object.value(QLatin1String("type")).toString() == QLatin1String(type))
                return object.value(QLatin1String("msg")).toObject().value(QLatin1String("pid")).toString().toLongLong();
        }
        // 0 means not reported yet, which lets the tests poll this method until the line has come.
        return 0;
    }

    std::unique_ptr<MyProcess> process = std::make_unique<MyProcess>();
    QList<QByteArray> lines;
    QList<ProcessOutcome> ends;
};

// One run of a real program, ended as the case asks once it has written its first line (it is
// ready for the stop then), and what it reported.
struct ProgramRun
{
    // Itself leaves the program alone. KillTree and KillAll act when a line arrives, and TimeLimit
    // acts through the limit set before the start.
    enum class Ending { Itself, KillTree, KillAll, TimeLimit };

    ProgramRun(const QString &program, const QStringList &arguments, Ending ending)
    {
        // Stopping on the first line, and not right after the start, gives a shell time to set its
        // trap. The handler runs for each line, so the scripts write just one.
        QObject::connect(process.get(), &MyProcess::lineReceived, [this, ending] {
            if (ending == Ending::KillTree)
                process->killTree();
            else if (ending == Ending::KillAll)
                emit MyProcessHelper::instance()->killAll();
        });
        QObject::connect(process.get(), &MyProcess::runEnded,
                         [this](const ProcessOutcome &outcome) { ends.append(outcome); });
        // The 300 ms limit is meant to run out. The 60000 ms one lies well beyond kEndTimeoutMs,
        // so a run that hangs fails the test's own wait before it could be reported as timed out.
        process->setTimeLimit(ending == Ending::TimeLimit ? 300 : 60000);
        process->start(program, arguments);
    }

    std::unique_ptr<MyProcess> process = std::make_unique<MyProcess>();
    QList<ProcessOutcome> ends;
};

} // namespace

Q_DECLARE_METATYPE(ProgramRun::Ending)

class TestMyProcess : public QObject
{
    Q_OBJECT

private:
    QList<qint64> mSpawned; // grandchildren, which are not ours to see in /proc by parent

    // Call this once the child's line has arrived. Before that it stores 0, which cleanup() passes
    // over.
    void remember(const Run &run) { mSpawned.append(run.reportedPid("child")); }

private slots:
    void init() { mSpawned.clear(); }

    // Nothing a test started may outlive it.
    void cleanup()
    {
        // Direct children are found through their parent, this process. A grandchild gets another
        // parent once the tool dies, so it has to be looked up by its remembered id.
        QTRY_VERIFY_WITH_TIMEOUT(ProcessProbe::runningChildrenOf(::getpid()).isEmpty(), kEndTimeoutMs);
        for (qint64 pid : qAsConst(mSpawned))
            QTRY_VERIFY_WITH_TIMEOUT(pid == 0 || !ProcessProbe::isRunning(pid), kEndTimeoutMs);
    }

    void deliversWholeLinesInOrder_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<QByteArray>>("expected");
        // A single \n in these scripts separates two commands. A doubled one stays as backslash
        // and n inside a command and stands for a line end in the tool's output.
        QTest::newRow("a line per write") << QStringLiteral("out {\"type\":\"sniff\"}\nout second")
                                          << QList<QByteArray>{"{\"type\":\"sniff\"}", "second"};
        QTest::newRow("two lines in one write") << QStringLiteral("raw one\\ntwo\\n")
                                                << QList<QByteArray>{"one", "two"};
        // The writes are "first\nsec", "ond\nthi" and "rd\n", with pauses to keep them apart in
        // the pipe. Joined again they must give "first", "second" and "third".
        QTest::newRow("a line split across writes")
            << QStringLiteral("raw first\\nsec\nsleep 300\nraw ond\\nthi\nsleep 300\nraw rd\\n")
            << QList<QByteArray>{"first", "second", "third"};
        // "last" has no newline, so it can only be delivered once the output is known to have
        // ended.
        QTest::newRow("an unterminated last line at the end") << QStringLiteral("out first\nraw last")
                                                              << QList<QByteArray>{"first", "last"};
        QTest::newRow("garbage is a line like any other") << QStringLiteral("out }{ not json\nout ok")
                                                          << QList<QByteArray>{"}{ not json", "ok"};
        QTest::newRow("carriage returns and blank lines") << QStringLiteral("raw a\\r\\n\\r\\n\\n  \\nb\\n")
                                                          << QList<QByteArray>{"a", "b"};
        // Output still in the pipe when the tool dies must be read before the run is closed.
        QTest::newRow("lines just before a crash") << QStringLiteral("out last words\ncrash")
                                                   << QList<QByteArray>{"last words"};
    }

    void deliversWholeLinesInOrder()
    {
        QFETCH(QString, script);
        QFETCH(QList<QByteArray>, expected);
        Run run(script);
        QTRY_COMPARE_WITH_TIMEOUT(run.ends.size(), 1, kEndTimeoutMs);
        // The lines are compared without further waiting, so each of them must have been delivered
        // by the time runEnded is emitted.
        QCOMPARE(run.lines, expected);
    }

    void reportsEveryEndOnce_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<ProcessResult>("result");
        QTest::newRow("success") << kFakeTool << QStringLiteral("out done") << 0 << ProcessResult::Finished;
        QTest::newRow("failure code") << kFakeTool << QStringLiteral("exit 3") << 3 << ProcessResult::Finished;
        QTest::newRow("crash") << kFakeTool << QStringLiteral("crash") << kAnyCode << ProcessResult::Crashed;
        // No process ever ran here, so there is no real exit code and -1 is expected.
        QTest::newRow("failed start") << QStringLiteral("/nonexistent/vidoray-dl") << QString() << -1
                                      << ProcessResult::FailedToStart;
    }

    void reportsEveryEndOnce()
    {
        QFETCH(QString, program);
        QFETCH(QString, script);
        QFETCH(int, exitCode);
        QFETCH(ProcessResult, result);
        Run run(script, program);
        QTRY_COMPARE_WITH_TIMEOUT(run.ends.size(), 1, kEndTimeoutMs);
        if (exitCode != kAnyCode) // a crash has no exit code
            QCOMPARE(run.ends.first().exitCode, exitCode);
        QCOMPARE(run.ends.first().result, result);
        QTest::qWait(300); // room for a second report, which must not come
        QCOMPARE(run.ends.size(), 1);
    }

    // Every way a run can end, told apart by the layer, with real programs.
    void reportsEachOutcome_data()
    {
        using Ending = ProgramRun::Ending;
        const QString sh = QStringLiteral("sh");
        const QString c = QStringLiteral("-c");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ProgramRun::Ending>("ending");
        QTest::addColumn<ProcessResult>("result");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("signal");
        QTest::newRow("exits with success") << QStringLiteral("true") << QStringList() << Ending::Itself
                                            << ProcessResult::Finished << 0 << 0;
        QTest::newRow("exits with failure") << QStringLiteral("false") << QStringList() << Ending::Itself
                                            << ProcessResult::Finished << 1 << 0;
        QTest::newRow("exits with code 3") << sh << QStringList{c, QStringLiteral("exit 3")} << Ending::Itself
                                           << ProcessResult::Finished << 3 << 0;
        // $$ is the shell's own process id, so the shell itself dies from the signal. A death by
        // signal gives exit code -1 and the signal's number.
        QTest::newRow("dies from a signal") << sh << QStringList{c, QStringLiteral("kill -SEGV $$")} << Ending::Itself
                                            << ProcessResult::Crashed << -1 << int(SIGSEGV);
        QTest::newRow("missing program") << QStringLiteral("/nonexistent/program") << QStringList() << Ending::Itself
                                         << ProcessResult::FailedToStart << -1 << 0;
        // exec puts sleep in the place of the shell, so one process is left and its death from
        // SIGTERM is what gets reported.
        const QStringList hang{c, QStringLiteral("echo ready; exec sleep 30")};
        QTest::newRow("killTree") << sh << hang << Ending::KillTree << ProcessResult::Stopped << -1 << int(SIGTERM);
        // The sleep runs in the background because a shell runs its trap only after a foreground
        // command has ended, while wait is interrupted at once. The program then exits with 5 and
        // no signal, yet the result is Stopped because the stop was asked for.
        QTest::newRow("killTree, the program exits on its own terms")
            << sh << QStringList{c, QStringLiteral("trap 'exit 5' TERM; echo ready; sleep 30 & wait")}
            << Ending::KillTree << ProcessResult::Stopped << 5 << 0;
        QTest::newRow("kill-all broadcast") << sh << hang << Ending::KillAll << ProcessResult::Stopped << -1
                                            << int(SIGTERM);
        // sleep prints nothing, so no line handler interferes and only the 300 ms limit can end
        // it. The result is TimedOut, told apart from Stopped although the signal is the same
        // SIGTERM.
        QTest::newRow("time limit runs out") << QStringLiteral("sleep") << QStringList{QStringLiteral("30")}
                                             << Ending::TimeLimit << ProcessResult::TimedOut << -1 << int(SIGTERM);
        // A limit that was set but not reached must leave no trace in the outcome.
        QTest::newRow("ends within its time limit") << QStringLiteral("true") << QStringList() << Ending::TimeLimit
                                                    << ProcessResult::Finished << 0 << 0;
    }

    void reportsEachOutcome()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(ProgramRun::Ending, ending);
        QFETCH(ProcessResult, result);
        QFETCH(int, exitCode);
        QFETCH(int, signal);
        ProgramRun run(program, arguments, ending);
        QTRY_COMPARE_WITH_TIMEOUT(run.ends.size(), 1, kEndTimeoutMs);
        const ProcessOutcome outcome = run.ends.first();
        QCOMPARE(outcome.result, result);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.signal, signal);
        // Exit code 0 alone is not success, and neither is Finished alone: "exit 3" is Finished
        // but has not succeeded.
        QCOMPARE(outcome.succeeded(), result == ProcessResult::Finished && exitCode == 0);
        // Only a failed start carries a reason, and it must name the program so that the user can
        // tell what is missing.
        if (result == ProcessResult::FailedToStart)
            QVERIFY2(outcome.reason.contains(program), qPrintable(outcome.reason));
        else
            QVERIFY(outcome.reason.isEmpty());
        QTest::qWait(300); // room for a second report, which must not come
        QCOMPARE(run.ends.size(), 1);
    }

    void unreadStandardErrorNeverStallsTheTool()
    {
        // This asks for far more than a Linux pipe holds by default (64 KiB). If nobody drained
        // standard error, the tool would block in its write and never reach "out done".
        Run run(QStringLiteral("stderr 4000000\nout done"));
        QTRY_COMPARE_WITH_TIMEOUT(run.ends.size(), 1, kEndTimeoutMs);
        QCOMPARE(run.lines, QList<QByteArray>{"done"});
    }

    void toolLeadsItsOwnProcessGroup()
    {
        // The tool reports its own id before it spawns, so once the child's line is here the "pid"
        // line has arrived as well.
        Run run(QStringLiteral("pid\nspawn\nhang"));
        QTRY_VERIFY_WITH_TIMEOUT(run.reportedPid("child") != 0, kEndTimeoutMs);
        remember(run);
        const qint64 tool = run.process->processId();
        QCOMPARE(run.reportedPid("pid"), tool);
        // A group leader's group id equals its process id, and the child inherits that group. The
        // test's own group must differ, or a signal sent to the tool's group would hit the test
        // too.
        QCOMPARE(ProcessProbe::groupOf(tool), tool);
        QCOMPARE(ProcessProbe::groupOf(run.reportedPid("child")), tool);
        QVERIFY(ProcessProbe::groupOf(::getpid()) != tool);
        // The script hangs, so without this the run would not end.
        run.process->killTree();
        QTRY_COMPARE_WITH_TIMEOUT(run.ends.size(), 1, kEndTimeoutMs);
    }

    // A tool and a child that both shrug off SIGTERM still end, after the grace time, and
    // nothing the tool writes meanwhile is delivered.
    void killEndsTheWholeGroup_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("tool ends on SIGTERM") << QStringLiteral("spawn\nrepeat 1000 20 tick");
        // With SIGTERM ignored, the ticks go on after the stop request, which puts the check for
        // late lines to real use.
        QTest::newRow("tool ignores SIGTERM") << QStringLiteral("ignoreterm\nspawn\nrepeat 1000 20 tick");
    }

    void killEndsTheWholeGroup()
    {
        QFETCH(QString, script);
        Run run(script);
        // The script runs in order, so a "tick" shows that SIGTERM is already ignored where asked
        // and that the child has been reported.
        QTRY_VERIFY_WITH_TIMEOUT(run.lines.contains("tick"), kEndTimeoutMs);
        remember(run);
        const qint64 child = run.reportedPid("child");
        QVERIFY(ProcessProbe::isRunning(child));

        run.process->killTree();
        // Counted before control returns to the event loop, so a line delivered after killTree()
        // would make the final comparison fail.
        const int delivered = run.lines.size();
        QVERIFY(run.process->isKilled());
        QTRY_COMPARE_WITH_TIMEOUT(run.ends.size(), 1, kEndTimeoutMs);
        // The run's end speaks for the tool only; the child may take a moment longer, so it is
        // polled on its own.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::isRunning(child), kEndTimeoutMs);
        QCOMPARE(run.lines.size(), delivered);
    }

    void killAllBroadcastEndsEveryRun()
    {
        Run first(QStringLiteral("spawn\nhang"));
        Run second(QStringLiteral("hang"));
        QTRY_VERIFY_WITH_TIMEOUT(first.reportedPid("child") != 0, kEndTimeoutMs);
        remember(first);
        // The second script spawns nothing and prints no line to wait for, so the process state
        // tells when it is up.
        QTRY_COMPARE(second.process->state(), QProcess::Running);

        // One emit must reach both runs, as neither is stopped directly.
        emit MyProcessHelper::instance()->killAll();
        QTRY_COMPARE_WITH_TIMEOUT(first.ends.size(), 1, kEndTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(second.ends.size(), 1, kEndTimeoutMs);
    }

    void deletingARunningProcessEndsItsGroup()
    {
        Run run(QStringLiteral("ignoreterm\nspawn\nhang"));
        QTRY_VERIFY_WITH_TIMEOUT(run.reportedPid("child") != 0, kEndTimeoutMs);
        remember(run);
        // Read now, because the process object is gone after the reset.
        const qint64 tool = run.process->processId();
        // The deletion must end the tool and its child although both outlive SIGTERM or the tool
        // at least ignores it.
        run.process.reset(); // returns at once: the helper collects the killed tool
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::isRunning(tool), kEndTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::isRunning(mSpawned.first()), kEndTimeoutMs);
        // The lists in run outlive the process object, so an end reported during or after the
        // deletion would show up here.
        QVERIFY(run.ends.isEmpty());
    }

    // The quit waits for the runs in the event loop: timers still fire, a window still paints.
    void quittingWaitsWithoutFreezing()
    {
        // Ignoring SIGTERM stretches the quit over the grace time, long enough for the ticker to
        // prove that events are still handled.
        Run run(QStringLiteral("ignoreterm\nspawn\nhang"));
        QTRY_VERIFY_WITH_TIMEOUT(run.reportedPid("child") != 0, kEndTimeoutMs);
        remember(run);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(50);
        // Returns only once the runs are over: the checks after it don't poll.
        MyProcessHelper::instance()->endEveryRun();
        // At 50 ms a tick, more than 5 ticks means roughly 300 ms in which the event loop kept
        // turning.
        QVERIFY(ticks > 5); // the tool ignored SIGTERM for the whole grace time
        QCOMPARE(run.ends.size(), 1);
        QVERIFY(!MyProcessHelper::instance()->anyRunAlive());
    }

    void quittingApplicationLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("event loop quits") << QStringLiteral("loop");
        QTest::newRow("no event loop, killed run") << QStringLiteral("noloop");
    }

    void quittingApplicationLeavesNothingBehind()
    {
        QFETCH(QString, mode);
        QProcess quitter;
        // The quit is tried in a separate program, since quitting in here would end the test
        // itself. The fake tool's path and the mode are its arguments.
        quitter.start(kQuitter, {kFakeTool, mode});
        // Also false if the program could not be started or is still running at the timeout.
        QVERIFY(quitter.waitForFinished(kEndTimeoutMs));
        QCOMPARE(quitter.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quitter.exitCode(), 0);

        // Both stay 0 if their line is missing, and the check below then fails. For "pid 123",
        // mid(4) cuts the prefix and leaves 123; for "child 456", mid(6) leaves 456.
        qint64 tool = 0;
        qint64 child = 0;
        const QList<QByteArray> lines = quitter.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("pid "))
                tool = line.mid(4).toLongLong();
            else if (line.startsWith("child "))
                child = line.mid(6).toLongLong();
        }
        QVERIFY(tool > 0 && child > 0);
        // Stored before the checks, so cleanup() waits for both processes even if one of the
        // checks fails and returns early.
        mSpawned << tool << child;
        // Not polled: both processes must be gone by the time the quitter has exited.
        QVERIFY(!ProcessProbe::isRunning(tool));
        QVERIFY(!ProcessProbe::isRunning(child));
    }
};

TUNAVO_TEST_MAIN_CORE(TestMyProcess)
#include "tst_myprocess.moc"
