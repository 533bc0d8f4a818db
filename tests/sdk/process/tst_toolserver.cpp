/*
 * Checks when jobs started as served runs share a tool process and when they get a new one. A Job
 * writes the fake tool's script, starts the run and collects its lines and ends; the script's pid
 * line tells which process did the work, so equal ids from two jobs mean one tool. initTestCase
 * sets the script folder that a job's start reads. The waiting tools belong to a pool shared by
 * the tests, so an idle tool may carry over from one test into the next.
 */
#include "sdk/process/toolrun.h"
#include "sdk/process/toolserverpool.h"
#include "tests/common/testenvironment.h"
#include "tests/sdk/process/processprobe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

Q_DECLARE_METATYPE(ProcessResult)

namespace {

const QString kFakeTool = QString::fromLocal8Bit(FAKETOOL_PATH);

// One served job of the fake tool: its lines, its ends and the tool's process id, as its "pid"
// line says.
struct Job
{
    explicit Job(const QString &name)
        : path(QDir::homePath() + QLatin1String("/jobs/") + name + QLatin1String("/param.json"))
    {
        QObject::connect(run.get(), &ToolRun::lineReceived, [this](const QByteArray &line) { lines.append(line); });
        QObject::connect(run.get(), &ToolRun::runEnded, [this](const ProcessOutcome &outcome) { ends.append(outcome); });
    }

    // The fake tool runs the script of the job's name in FAKETOOL_SCRIPT_DIR: every job in
    // the same environment, as the application's are.
    void start(const QByteArray &script)
    {
        // The folder that holds the parameter file names the job: /jobs/a/param.json gives "a",
        // and the script goes under that name into the script folder. It has to be there before
        // the run starts, since the tool looks it up for the job.
        const QString name = QFileInfo(QFileInfo(path).path()).fileName();
        QFile file(QString::fromLocal8Bit(qgetenv("FAKETOOL_SCRIPT_DIR")) + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(script);
        file.close();
        run->start(kFakeTool, path, "{\"converter\": {\"input\": \"/sources/" + name.toUtf8() + "\"}}\n",
                   ToolRun::Launch::Served);
    }

    // A line such as {"type":"pid","msg":{"pid":"4711"}} gives 4711: the id comes as text. The
    // first match counts; a line that is no JSON parses to an empty object and is passed over.
    qint64 toolPid() const
    {
        for (const QByteArray &line : lines) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (object.value(QLatin1String("type")).toString() == QLatin1String("pid"))
                return object.value(QLatin1String("msg")).toObject().value(QLatin1String("pid")).toString().toLongLong();
        }
        return 0;
    }

    // Held by pointer so that a test can delete the run and still look at the lines and ends
    // collected from it.
    std::unique_ptr<ToolRun> run = std::make_unique<ToolRun>();
    QString path;
    QList<QByteArray> lines;
    QList<ProcessOutcome> ends;
};

// Runs a job of this script to its end; the tool's process id.
qint64 runToEnd(Job &job, const QByteArray &script)
{
    job.start(script);
    // Turns the event loop while waiting, up to 15 seconds. The -1 for a job that did not end
    // stays apart from the 0 of a job that printed no pid line.
    if (!QTest::qWaitFor([&] { return !job.ends.isEmpty(); }, 15000))
        return -1;
    return job.toolPid();
}

} // namespace

// Served runs: jobs handed to a waiting tool instead of a tool started for each.
class TestToolServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString scripts = QDir::homePath() + QLatin1String("/scripts");
        QVERIFY(QDir().mkpath(scripts));
        qputenv("FAKETOOL_SCRIPT_DIR", QFile::encodeName(scripts));
    }

    void jobsInARowShareOneToolThatEndsWhenLeftIdle()
    {
        QList<qint64> tools;
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
            Job job(name);
            tools.append(runToEnd(job, "param\npid"));
            QCOMPARE(job.ends.size(), 1);
            QVERIFY(job.ends.first().succeeded());
            QCOMPARE(job.lines.size(), 2); // the "served" line is the end, not a line of the job
            QVERIFY(!QFile::exists(job.path));
            QVERIFY(!job.run->isRunning());
        }
        // Checked first, because three failed jobs could also return equal values, -1 or 0.
        QVERIFY(tools.first() > 0);
        QCOMPARE(tools, (QList<qint64>{tools.first(), tools.first(), tools.first()}));
        QCOMPARE(ToolServerPool::instance()->idleCount(), 1);
        // Left idle, the tool is told that no job is coming and ends by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::isRunning(tools.first()), ToolServerPool::kIdleMs + 10000);
        QCOMPARE(ToolServerPool::instance()->idleCount(), 0);
    }

    void howAJobEndsDecidesWhetherItsToolServesAgain_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<ProcessResult>("result");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("sameToolNext");
        QTest::newRow("an exit code of its own") << QByteArray("pid\nexit 3") << ProcessResult::Finished << 3 << true;
        QTest::newRow("a crash") << QByteArray("pid\ncrash") << ProcessResult::Crashed << -1 << false;
    }

    void howAJobEndsDecidesWhetherItsToolServesAgain()
    {
        QFETCH(QByteArray, script);
        QFETCH(ProcessResult, result);
        QFETCH(int, exitCode);
        QFETCH(bool, sameToolNext);
        Job job(QStringLiteral("first"));
        const qint64 tool = runToEnd(job, script);
        QVERIFY(tool > 0);
        QCOMPARE(job.ends.size(), 1);
        QCOMPARE(job.ends.first().result, result);
        QCOMPARE(job.ends.first().exitCode, exitCode);
        Job next(QStringLiteral("next"));
        // Cuts the script at its first line break: "pid\nexit 3" becomes "pid", so the next job
        // just reports its tool and succeeds.
        const qint64 nextTool = runToEnd(next, script.left(script.indexOf('\n')));
        QVERIFY(nextTool > 0);
        QCOMPARE(nextTool == tool, sameToolNext);
        QVERIFY(next.ends.first().succeeded());
    }

    void stoppingAServedJobEndsItsToolAndChildren()
    {
        Job job(QStringLiteral("stopped"));
        job.start("pid\nspawn\nhang");
        // Two lines mean that the tool and its child have both reported, so the child exists
        // before the kill.
        QTRY_COMPARE_WITH_TIMEOUT(job.lines.size(), 2, 15000);
        const qint64 tool = job.toolPid();
        const qint64 child = QJsonDocument::fromJson(job.lines.at(1)).object().value(QLatin1String("msg")).toObject()
                                 .value(QLatin1String("pid")).toString().toLongLong();
        // A group id equal to the tool's process id means that the tool leads a group of its own,
        // apart from the test's.
        QCOMPARE(job.run->processGroup(), tool);
        job.run->kill();
        QTRY_COMPARE_WITH_TIMEOUT(job.ends.size(), 1, 15000);
        QCOMPARE(job.ends.first().result, ProcessResult::Stopped);
        QVERIFY(!ProcessProbe::isRunning(tool));
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::isRunning(child), 10000); // it ignored SIGTERM
        Job next(QStringLiteral("after"));
        QVERIFY(runToEnd(next, "pid") != tool);
    }

    void deletingAServedRunEndsItsToolQuietly()
    {
        auto job = std::make_unique<Job>(QStringLiteral("deleted"));
        job->start("param\npid\nhang");
        QTRY_COMPARE_WITH_TIMEOUT(job->lines.size(), 2, 15000);
        const qint64 tool = job->toolPid();
        // Deletes the run but not the Job around it, whose list of ends can then be checked: the
        // hanging tool has to stop without an end being reported.
        job->run.reset();
        QTRY_VERIFY(!ProcessProbe::isRunning(tool));
        QVERIFY(job->ends.isEmpty());
    }

    void aFolderWithALineBreakGetsARunOfItsOwn()
    {
        Job served(QStringLiteral("plain"));
        const qint64 server = runToEnd(served, "pid");
        // This job asks for a served run like the one before, yet has to get another process
        // although a tool is waiting.
        Job own(QStringLiteral("line\nbreak"));
        const qint64 tool = runToEnd(own, "param\npid");
        QVERIFY(tool > 0 && tool != server);
        QCOMPARE(own.ends.size(), 1);
        QVERIFY(own.ends.first().succeeded());
        QVERIFY(!QFile::exists(own.path));
        QVERIFY(ProcessProbe::isRunning(server)); // still waiting for the next job
    }

    void aToolStartedUnderOtherVariablesServesNoMore()
    {
        Job before(QStringLiteral("before"));
        const qint64 tool = runToEnd(before, "pid");
        // A running process keeps the environment it was started with, so the waiting tool does
        // not see this change and the next job needs a new one.
        qputenv("TUNAVO_TEST_SETTING", "changed");
        Job after(QStringLiteral("after"));
        const qint64 newTool = runToEnd(after, "pid");
        qunsetenv("TUNAVO_TEST_SETTING");
        QVERIFY(newTool > 0 && newTool != tool);
        QTRY_VERIFY(!ProcessProbe::isRunning(tool));
    }
};

TUNAVO_TEST_MAIN_CORE(TestToolServer)
#include "tst_toolserver.moc"
