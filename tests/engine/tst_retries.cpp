/*
 * Runs a SniffMgr against scripted tool runs and checks which failed downloads start again by
 * themselves, after what wait, and what cancels or holds back that next try. The scripts are
 * written once for the whole class, while each case gets a new manager with a single download
 * slot. A case queues tasks through add(), connects its spies, calls schedule(), and then lets the
 * event loop run until a status, a signal count or a countdown text is reached. The retry waits
 * come from the environment when a manager is built, so the variable must be set before that.
 * Between cases the manager is destroyed and its child processes must have ended.
 */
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
        // One second before each of the three retries, so that a task which fails four times is
        // through in a few seconds.
        qputenv("TUNAVO_RETRY_WAITS", "1,1,1");
        setToolProgram(QStringLiteral(FAKETOOL_PATH));
        mScripts = QDir::homePath() + QLatin1String("/scripts");
        QDir().mkpath(mScripts);
        qputenv("FAKETOOL_SCRIPT_DIR", QFile::encodeName(mScripts));
        // The manager has just the tool's wording to judge a failure by, so these texts decide
        // what each case sees. Changing one can move its scenario to another kind of failure.
        script(QStringLiteral("busy"), "ERROR: [generic] Unable to download webpage: HTTP Error 429: Too Many Requests");
        script(QStringLiteral("stall"), "The download stalled: less than 10 KB arrived in 30 s.");
        script(QStringLiteral("reset"), "ERROR: Unable to download webpage: [Errno 104] Connection reset by peer");
        script(QStringLiteral("missing"), "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found");
        script(QStringLiteral("outdated"), "ERROR: unable to download video data: HTTP Error 403: Forbidden");
        // The escape puts a typographic apostrophe into the message, whereas the "private" message
        // below has the plain one.
        script(QStringLiteral("bot"), "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you\u2019re not a bot. Use "
                                      "--cookies-from-browser or --cookies for the authentication.");
        script(QStringLiteral("private"), "ERROR: [youtube] yYr8Q0Y5Jbk: Private video. Sign in if you've been granted "
                                          "access to this video. Use --cookies-from-browser or --cookies for the authentication.");
        script(QStringLiteral("format"), "ERROR: [youtube] dQw4w9WgXcQ: Requested format is not available. Use "
                                         "--list-formats for a list of available formats");
        script(QStringLiteral("noffmpeg"), "FFmpeg was not found.");
        // Written by hand because script() ends every file with a failure, and this run has to
        // succeed.
        QFile ok(mScripts + QLatin1String("/ok"));
        QVERIFY(ok.open(QIODevice::WriteOnly));
        ok.write("param\nfinish Tune.mp3\n");
    }

    void init()
    {
        initSettingsDefaults();
        // With one slot, the order in which tasks start shows what the manager chose to run next.
        QSettings().setValue(kDownload_MaxTask, 1);
        mManager = std::make_unique<SniffMgr>();
    }

    void cleanup()
    {
        // The manager goes first, then the objects waiting in deleteLater(), which no event loop
        // would otherwise delete at this point. The last step waits up to 15 s for the killed
        // tools, so that a process of one case cannot disturb the next.
        mManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY_WITH_TIMEOUT(ProcStat::runningChildrenOf(::getpid()).isEmpty(), 15000);
    }

    void failuresAreRetriedThreeTimesOrNotAtAll_data()
    {
        // "runs" counts the first try as well: 4 is one run plus three retries, 1 means that the
        // failure was final at once. A row without a reason expects no countdown at all.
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
        // The text is read while the signal is being handled, so the first entry shows the wait at
        // its full length.
        connect(mManager.get(), &SniffMgr::retryWaitChanged, this,
                [&](const SniffTask *waiting) { rowTexts += mManager->retryWaitText(waiting); });
        mManager->schedule();

        // A task that waits for its next try must not show Failed. If it did, this line would be
        // met after the first run and the count below would be 1 instead of 4.
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 30000);
        QCOMPARE(started.size(), runs);
        QCOMPARE(mManager->retryWaitText(task), QString());
        // A wait of 1000 ms reads 0:01, and so does any remainder of it, since parts of a second
        // are rounded up. For the stall this gives "Waiting to retry (stalled) - 0:01".
        if (reason.isEmpty())
            QVERIFY(rowTexts.isEmpty());
        else
            QCOMPARE(rowTexts.first(), QStringLiteral("Waiting to retry (%1) - 0:01").arg(reason));
        // Once the retries are used up, the task still carries the tool's message for display.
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
        // The held-back task is expected to start last, so its arrival in the finished list means
        // that the whole order has been recorded.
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
        // Removal destroys the task, and the guarded pointer turns null when that happens.
        QPointer<SniffTask> task = add(QStringLiteral("a.test"), QStringLiteral("busy"));
        int runs = 0;
        connect(task, &SniffTask::taskStarted, this, [&runs] { ++runs; });
        mManager->schedule();
        // A countdown text proves that the first run has failed and a retry is planned, which is
        // the state to be cancelled.
        QTRY_VERIFY_WITH_TIMEOUT(!mManager->retryWaitText(task).isEmpty(), 15000);
        if (remove) {
            mManager->removeDownloadingTask(task);
            QTRY_VERIFY(task.isNull());
        } else {
            mManager->pauseTask(task, false);
            QCOMPARE(task->mStatus, int(Paused));
            QCOMPARE(mManager->retryWaitText(task), QString());
        }
        // The planned try was due after 1 s. Had it survived, it would have started within these
        // 2.5 s and made the count 2.
        QTest::qWait(2500); // past the wait
        QCOMPARE(runs, 1);
        QCOMPARE(mManager->runningDownloads(), 0);
        // After a removal the pointer is null and must not be followed.
        if (!remove)
            QCOMPARE(task->mStatus, int(Paused));
    }

    // The user's "Retry" does not wait for the planned try, nor for the site's hold-back.
    void resumingStartsAtOnce()
    {
        // The manager from init() already took the short waits, so a new one is built while the
        // variable says 600 s. The variable is put back straight away for the managers of later
        // cases.
        qputenv("TUNAVO_RETRY_WAITS", "600");
        mManager = std::make_unique<SniffMgr>();
        qputenv("TUNAVO_RETRY_WAITS", "1,1,1");
        SniffTask *task = add(QStringLiteral("a.test"), QStringLiteral("busy"));
        SniffTask *sameSite = add(QStringLiteral("a.test"), QStringLiteral("ok"));
        mManager->schedule();
        // 600 s reads 10:00 until a full second has passed, which leaves the polling enough time
        // to see it.
        QTRY_VERIFY_WITH_TIMEOUT(mManager->retryWaitText(task).startsWith(
                                     QLatin1String("Waiting to retry (429 Too Many Requests) - 10:00")),
                                 15000);
        // No download is running, so the slot is free. It is the hold on the site that keeps this
        // task waiting.
        QCOMPARE(sameSite->mStatus, int(Waiting));
        QCOMPARE(mManager->runningDownloads(), 0);

        mManager->pauseTask(task, false);
        mManager->resumeTask(task);
        // Compared without returning to the event loop: the resume has to start the run within the
        // call.
        QCOMPARE(task->mStatus, int(Downloading));
        mManager->pauseAllDownloads();
    }

    // What only the user can mend is left alone, also while an engine update is under way.
    void permanentCausesAreNeverRetried_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("cause");
        // Each message must be recognised as its cause. The "format" one counts as a missing
        // runtime here, with the runtime check set to answer no.
        QTest::newRow("sign in") << QStringLiteral("bot") << int(FailureCause::SignInRequired);
        QTest::newRow("unavailable") << QStringLiteral("private") << int(FailureCause::Unavailable);
        QTest::newRow("no runtime") << QStringLiteral("format") << int(FailureCause::NoJsRuntime);
        QTest::newRow("local") << QStringLiteral("noffmpeg") << int(FailureCause::LocalProblem);
    }

    void permanentCausesAreNeverRetried()
    {
        QFETCH(QString, scenario);
        QFETCH(int, cause);
        mManager->setJsRuntimeCheck([] { return false; });
        SniffTask *task = add(QStringLiteral("a.test"), scenario);
        QSignalSpy started(task, &SniffTask::taskStarted);
        QSignalSpy wanted(mManager.get(), &SniffMgr::engineUpdateWanted);
        // With an update under way even an ordinary failure such as a 404 waits for the new
        // engine. Starting one here shows that these causes are exempt from that as well.
        mManager->engineUpdateStarted();
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 15000);
        QCOMPARE(int(mManager->failureOf(task).cause()), cause);
        QVERIFY(!mManager->awaitsEngineUpdate(task));
        QCOMPARE(mManager->retryWaitText(task), QString());
        // A successful update restarts the tasks that were waiting for it. This one was not, so it
        // stays Failed after its single run.
        mManager->engineUpdateEnded(true);
        QCOMPARE(task->mStatus, int(Failed));
        QCOMPARE(started.size(), 1);
        QCOMPARE(wanted.size(), 0);
    }

    // A run that failed because the engine is behind the site, or failed while the engine was
    // being updated, starts again once a new engine is in place; once only.
    void failuresWaitForTheEngineUpdate_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("updateFirst"); // the update began before the run failed
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("awaits");
        QTest::addColumn<int>("wanted"); // engineUpdateWanted signals
        QTest::addColumn<int>("runs");
        // An outdated engine asks for an update unless one is already running, hence 1 or 0
        // signals. The second run needs a newly installed engine. A 404 waits only if it happened
        // during the update; an update that begins later does not concern it.
        QTest::newRow("outdated, update then started") << QStringLiteral("outdated") << false << true << true << 1 << 2;
        QTest::newRow("outdated, during the update") << QStringLiteral("outdated") << true << true << true << 0 << 2;
        QTest::newRow("outdated, nothing newer") << QStringLiteral("outdated") << false << false << true << 1 << 1;
        QTest::newRow("other failure, during the update") << QStringLiteral("missing") << true << true << true << 0 << 2;
        QTest::newRow("other failure, no update") << QStringLiteral("missing") << false << true << false << 0 << 1;
    }

    void failuresWaitForTheEngineUpdate()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, updateFirst);
        QFETCH(bool, installed);
        QFETCH(bool, awaits);
        QFETCH(int, wanted);
        QFETCH(int, runs);
        SniffTask *task = add(QStringLiteral("a.test"), scenario);
        QSignalSpy started(task, &SniffTask::taskStarted);
        QSignalSpy wantedSpy(mManager.get(), &SniffMgr::engineUpdateWanted);
        if (updateFirst)
            mManager->engineUpdateStarted();
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 15000);
        QCOMPARE(mManager->awaitsEngineUpdate(task), awaits);
        QCOMPARE(wantedSpy.size(), wanted);

        if (!updateFirst)
            mManager->engineUpdateStarted();
        mManager->engineUpdateEnded(installed);
        // The end of the update ends the waiting, whether or not a new engine was installed.
        QVERIFY(!mManager->awaitsEngineUpdate(task));
        if (runs == 1) {
            QCOMPARE(task->mStatus, int(Failed));
            QCOMPARE(started.size(), 1);
            return;
        }
        // The start is awaited before the status, because the task may still show Failed from its
        // first run.
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 15000);
        // The same failure on the new engine is not the old engine's: no third run.
        QVERIFY(!mManager->awaitsEngineUpdate(task));
        // A second successful update would start the task again if it were still noted as waiting.
        mManager->engineUpdateStarted();
        mManager->engineUpdateEnded(true);
        QCOMPARE(task->mStatus, int(Failed));
        QCOMPARE(started.size(), 2);
    }

    // A task removed while it waits for the update is never touched when the update ends.
    void aRemovedTaskIsNotRetriedAfterTheUpdate()
    {
        QPointer<SniffTask> task = add(QStringLiteral("a.test"), QStringLiteral("outdated"));
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 15000);
        QVERIFY(mManager->awaitsEngineUpdate(task));
        mManager->removeDownloadingTask(task);
        // The update ends only after the task is really destroyed, so a manager that still kept it
        // in its notes would reach for a dead object.
        QTRY_VERIFY(task.isNull());
        mManager->engineUpdateStarted();
        mManager->engineUpdateEnded(true);
        QCOMPARE(mManager->runningDownloads(), 0);
    }

private:
    void script(const QString &name, const char *failure)
    {
        QFile file(mScripts + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // For "busy" the file holds three lines: "param", "sleep 50" and "fail" with the message.
        // The message must stay on one line, as a line break would begin a new script step.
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

// The class is defined in a source file, so the code that moc generates for it has to be included
// here, after the definition.
TUNAVO_TEST_MAIN_GUI(TestRetries)
#include "tst_retries.moc"
