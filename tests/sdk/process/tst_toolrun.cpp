/*
 * Checks ToolRun, which writes a tool's parameter file, starts the tool on it, passes its lines on
 * and removes the file again. Job sets up one such run and notes its lines, its ends and whether
 * the file still existed as each line arrived. The tests cover a tool that announces it has read
 * the file, one that ends silently, a file that can't be written and a job deleted while running.
 */
#include "sdk/process/myprocess.h"
#include "sdk/process/toolrun.h"
#include "tests/common/testenvironment.h"
#include "tests/sdk/process/processprobe.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <memory>

namespace {

const QString kFakeTool = QString::fromLocal8Bit(FAKETOOL_PATH);

// Anything that isn't JSON, or has no "msg" object, gives an empty object, so the checks on its
// values fail without a crash.
QJsonObject msgOf(const QByteArray &line)
{
    return QJsonDocument::fromJson(line).object().value(QLatin1String("msg")).toObject();
}

} // namespace

// One tool job: its parameter file, its lines and its one end.
class TestToolRun : public QObject
{
    Q_OBJECT

private:
    struct Job
    {
        // Only prepares the run; the test calls start() itself. The handlers capture this, so a
        // Job must stay where it was built.
        explicit Job(const QString &script)
        {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("FAKETOOL_SCRIPT"), script);
            run->process()->setProcessEnvironment(env);
            QObject::connect(run.get(), &ToolRun::lineReceived, [this](const QByteArray &line) {
                lines.append(line);
                // Looks at the disk while the line is being handled, since a check after the run
                // could not tell when the file went away.
                paramSeenWithFile.append(QFile::exists(path));
            });
            QObject::connect(run.get(), &ToolRun::runEnded, [this] { ++ends; });
        }

        std::unique_ptr<ToolRun> run = std::make_unique<ToolRun>();
        // Read anew for each line, so a test may set another path before it starts the run.
        QString path = QDir::homePath() + QLatin1String("/job/param.json");
        QList<QByteArray> lines;
        QList<bool> paramSeenWithFile;
        int ends = 0;
    };

private slots:
    void theFileGoesOnceTheToolHasReadIt_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("saysParam");
        // The pause separates the tool's "param" line from "done", so the file has to go because
        // of the first one and not because the run ended.
        QTest::newRow("the tool says it read it") << QStringLiteral("param\nsleep 300\nout done") << true;
        QTest::newRow("the tool ends without a word") << QStringLiteral("sleep 100\nexit 1") << false;
    }

    void theFileGoesOnceTheToolHasReadIt()
    {
        QFETCH(QString, script);
        QFETCH(bool, saysParam);
        Job job(script);
        job.run->start(kFakeTool, job.path, "{\"secret\": \"x\"}\n");
        // Checked before the event loop runs again: start() itself must have written the file.
        QVERIFY(QFile::exists(job.path));
        QCOMPARE(QFile::permissions(job.path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
        QTRY_COMPARE_WITH_TIMEOUT(job.ends, 1, 15000);
        QVERIFY(!QFile::exists(job.path));
        if (saysParam) {
            QCOMPARE(job.lines.size(), 2);
            // Two lines, two entries: the file is already gone when the "param" line is passed on,
            // and still gone at "done".
            QCOMPARE(job.paramSeenWithFile, (QList<bool>{false, false})); // gone before "done"
        }
    }

    void aFileThatCannotBeWrittenStartsNoTool()
    {
        // A regular file stands where a folder is needed, so the parameter file can't be created
        // below it.
        QFile blocker(QDir::homePath() + QLatin1String("/blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Job job(QStringLiteral("out never"));
        job.path = blocker.fileName() + QLatin1String("/.temp/param.json");
        job.run->start(kFakeTool, job.path, "{}\n");
        QCOMPARE(job.ends, 0); // never from inside start
        QTRY_COMPARE(job.ends, 1);
        // The one line is a report made up in the tool's place, with ret_code 2 and the reason.
        // "never" from the script would show that the tool was started after all.
        QCOMPARE(job.lines.size(), 1);
        const QJsonObject msg = msgOf(job.lines.first());
        QCOMPARE(msg.value(QLatin1String("ret_code")).toInt(), 2);
        QVERIFY(msg.value(QLatin1String("exception")).toString().contains(QLatin1String("cannot be written")));
        QVERIFY(!job.run->isRunning());
    }

    void deletingARunningJobEndsItQuietly()
    {
        Job job(QStringLiteral("param\nhang"));
        job.run->start(kFakeTool, job.path, "{}\n");
        QTRY_COMPARE_WITH_TIMEOUT(job.lines.size(), 1, 15000);
        // Asked for before the reset, as the run is gone afterwards.
        const qint64 tool = job.run->processGroup();
        QVERIFY(tool > 0);
        job.run.reset();
        // Not polled: the file must be gone when the deletion returns, while the tool may take a
        // moment to die.
        QVERIFY(!QFile::exists(job.path));
        QTRY_VERIFY(!ProcessProbe::isRunning(tool));
        QCOMPARE(job.ends, 0);
    }
};

TUNAVO_TEST_MAIN_CORE(TestToolRun)
#include "tst_toolrun.moc"
