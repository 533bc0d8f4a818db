#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "engine/operators/toolprogram.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "sdk/process/procstat.h"
#include "tests/common/testenvironment.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSettings>

#include <memory>
#include <unistd.h>

// Failed downloads that the manager tries again by itself, driven by the scripted stand-in
// tool: the last path segment of a task's URL names the script its runs follow.
class TestRetries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<SniffTask *>();
        qputenv("TUNAVO_RETRY_WAITS", "1,1,1");
        setToolProgram(QStringLiteral(FAKETOOL_PATH));
        mScripts = QDir::homePath() + QLatin1String("/scripts");
        QDir().mkpath(mScripts);
        qputenv("FAKETOOL_SCRIPT_DIR", QFile::encodeName(mScripts));
        script(QStringLiteral("busy"), "ERROR: [generic] Unable to download webpage: HTTP Error 429: Too Many Requests");
        script(QStringLiteral("stall"), "The download stalled: less than 10 KB arrived in 30 s.");
        script(QStringLiteral("reset"), "ERROR: Unable to download webpage: [Errno 104] Connection reset by peer");
        script(QStringLiteral("missing"), "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found");
        QFile ok(mScripts + QLatin1String("/ok"));
        QVERIFY(ok.open(QIODevice::WriteOnly));
        ok.write("param\nfinish Tune.mp3\n");
    }

    void init()
    {
        initSettingsDefaults();
        QSettings().setValue(kDownload_MaxTask, 1);
        mManager = std::make_unique<SniffMgr>();
    }

    void cleanup()
    {
        mManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY_WITH_TIMEOUT(ProcStat::runningChildrenOf(::getpid()).isEmpty(), 15000);
    }

    void failuresAreRetriedThreeTimesOrNotAtAll_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("reason");
        QTest::newRow("429") << QStringLiteral("busy") << 4 << QStringLiteral("429 Too Many Requests");
        QTest::newRow("stall") << QStringLiteral("stall") << 4 << QStringLiteral("stalled");
        QTest::newRow("connection") << QStringLiteral("reset") << 4 << QStringLiteral("connection lost");
        QTest::newRow("404") << QStringLiteral("missing") << 1 << QString();
    }

    void failuresAreRetriedThreeTimesOrNotAtAll()
    {
        QFETCH(QString, scenario);
        QFETCH(int, runs);
        QFETCH(QString, reason);
        SniffTask *task = add(QStringLiteral("a.test"), scenario);
        QSignalSpy started(task, &SniffTask::taskStarted);
        QStringList rowTexts;
        connect(mManager.get(), &SniffMgr::retryWaitChanged, this,
                [&](const SniffTask *waiting) { rowTexts += mManager->retryWaitText(waiting); });
        mManager->schedule();

        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 30000);
        QCOMPARE(started.size(), runs);
        QCOMPARE(mManager->retryWaitText(task), QString());
        if (reason.isEmpty())
            QVERIFY(rowTexts.isEmpty());
        else
            QCOMPARE(rowTexts.first(), QStringLiteral("Waiting to retry (%1) - 0:01").arg(reason));
        QVERIFY(!ToolMessage(task->mFinishedInfo).msgMap().value(QStringLiteral("exception")).toString().isEmpty());
    }

    // While a site refuses, its other tasks wait and those of other sites go ahead.
    void aRefusalHoldsBackItsSiteOnly()
    {
        SniffTask *refused = add(QStringLiteral("a.test"), QStringLiteral("busy"));
        SniffTask *sameSite = add(QStringLiteral("www.a.test"), QStringLiteral("ok"));
        SniffTask *otherSite = add(QStringLiteral("b.test"), QStringLiteral("ok"));
        QStringList order;
        for (SniffTask *task : {refused, sameSite, otherSite})
            connect(task, &SniffTask::taskStarted, this, [&order, task] { order += task->mUrl; });
        mManager->schedule();
        QTRY_VERIFY_WITH_TIMEOUT(mManager->doneTasks().contains(sameSite), 30000);
        QCOMPARE(order, (QStringList{refused->mUrl, otherSite->mUrl, refused->mUrl, refused->mUrl,
                                     refused->mUrl, sameSite->mUrl}));
        QCOMPARE(refused->mStatus, int(Failed));
    }

    void pausingOrRemovingCancelsTheRetry_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("pause") << false;
        QTest::newRow("remove") << true;
    }

    void pausingOrRemovingCancelsTheRetry()
    {
        QFETCH(bool, remove);
        QPointer<SniffTask> task = add(QStringLiteral("a.test"), QStringLiteral("busy"));
        int runs = 0;
        connect(task, &SniffTask::taskStarted, this, [&runs] { ++runs; });
        mManager->schedule();
        QTRY_VERIFY_WITH_TIMEOUT(!mManager->retryWaitText(task).isEmpty(), 15000);
        if (remove) {
            mManager->removeDownloadingTask(task);
            QTRY_VERIFY(task.isNull());
        } else {
            mManager->pauseTask(task, false);
            QCOMPARE(task->mStatus, int(Paused));
            QCOMPARE(mManager->retryWaitText(task), QString());
        }
        QTest::qWait(2500); // past the wait
        QCOMPARE(runs, 1);
        QCOMPARE(mManager->runningDownloads(), 0);
        if (!remove)
            QCOMPARE(task->mStatus, int(Paused));
    }

    // The user's "Retry" does not wait for the planned try, nor for the site's hold-back.
    void resumingStartsAtOnce()
    {
        qputenv("TUNAVO_RETRY_WAITS", "600");
        mManager = std::make_unique<SniffMgr>();
        qputenv("TUNAVO_RETRY_WAITS", "1,1,1");
        SniffTask *task = add(QStringLiteral("a.test"), QStringLiteral("busy"));
        SniffTask *sameSite = add(QStringLiteral("a.test"), QStringLiteral("ok"));
        mManager->schedule();
        QTRY_VERIFY_WITH_TIMEOUT(mManager->retryWaitText(task).startsWith(
                                     QLatin1String("Waiting to retry (429 Too Many Requests) - 10:00")),
                                 15000);
        QCOMPARE(sameSite->mStatus, int(Waiting));
        QCOMPARE(mManager->runningDownloads(), 0);

        mManager->pauseTask(task, false);
        mManager->resumeTask(task);
        QCOMPARE(task->mStatus, int(Downloading));
        mManager->pauseAllDownloads();
    }

private:
    void script(const QString &name, const char *failure)
    {
        QFile file(mScripts + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("param\nsleep 50\nfail ") + failure + '\n');
    }

    SniffTask *add(const QString &host, const QString &scenario)
    {
        SniffTask *task = mManager->createTask(QStringLiteral("https://%1/%2").arg(host, scenario), {}, 0);
        mManager->addDownloadTask(task);
        return task;
    }

    QString mScripts;
    std::unique_ptr<SniffMgr> mManager;
};

TUNAVO_TEST_MAIN_GUI(TestRetries)
#include "tst_retries.moc"
