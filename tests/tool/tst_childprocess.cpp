#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"
#include "tool/childprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>

#include <memory>

using namespace ToolTest;

// A child of the tool ends with the job that owns it, however that job ends, and its end never
// reaches an owner that is being destroyed.
class TestChildProcess : public QObject
{
    Q_OBJECT

private:
    // A yt-dlp whose download completes at once and which then keeps running: the job's
    // encoding then fails while it still runs. The real yt-dlp never holds still on demand.
    QString lingeringYtDlp(const QString &pidFile)
    {
        const QString path = QDir::homePath() + QLatin1String("/lingering-yt-dlp");
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return QString();
        script.write("#!/bin/sh\n"
                     "case \"$*\" in *--version*) echo 2099.01.01; exit 0;; esac\n"
                     "echo $$ > '" + QFile::encodeName(pidFile) + "'\n"
                     "echo 'not audio at all' > .media.download\n"
                     "echo 'vidoray:progress {\"status\":\"finished\",\"filename\":\".media.download\","
                     "\"downloaded_bytes\":17,\"total_bytes\":17}'\n"
                     "exec sleep 60\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        return path;
    }

private slots:
    void destroyingARunningChildReportsNothing()
    {
        auto child = std::make_unique<ChildProcess>();
        int ends = 0;
        connect(child.get(), &ChildProcess::ended, this, [&ends] { ++ends; });
        QSignalSpy started(child.get(), &ChildProcess::started);
        child->startProgram(QStringLiteral("sleep"), {QStringLiteral("60")});
        QTRY_COMPARE(started.size(), 1);
        const qint64 pid = child->pid();
        child.reset();
        QCOMPARE(ends, 0);
        QTRY_VERIFY(!processAlive(pid));
    }

    // Under AddressSanitizer a use after free here ends the tool with an error report.
    void aJobThatFailsWhileYtDlpRunsEndsCleanly()
    {
        const QString folder = QDir::homePath() + QLatin1String("/job");
        QDir().mkpath(folder);
        const QString pidFile = QDir::homePath() + QLatin1String("/ytdlp.pid");
        QJsonObject params = downloadParams(QStringLiteral("http://127.0.0.1:9/page"), folder);
        params.insert(QStringLiteral("ytdlp_path"), lingeringYtDlp(pidFile));

        // A sanitizer's report must not pass for the job's own failure code.
        qputenv("ASAN_OPTIONS", "detect_leaks=0:exitcode=86");
        QElapsedTimer clock;
        clock.start();
        const Result result = run(writeParams(folder, params));
        QVERIFY2(clock.elapsed() < 30000, "the tool waited for yt-dlp to end by itself");
        QVERIFY(!result.crashed);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.types().last(), QStringLiteral("finished"));
        QCOMPARE(result.last(QStringLiteral("finished")).value(QLatin1String("ret_code")).toInt(), 3);

        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const qint64 ytdlp = pid.readAll().trimmed().toLongLong();
        QVERIFY(ytdlp > 0);
        QTRY_VERIFY(!processAlive(ytdlp));
    }
};

TUNAVO_TEST_MAIN_CORE(TestChildProcess)
#include "tst_childprocess.moc"
