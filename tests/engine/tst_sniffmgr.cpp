/*
 * Drives a SniffMgr with scripted tool runs and checks its two queues, downloads and conversions:
 * the order and number of runs, pausing, resuming, removing, saving and loading, thumbnail jobs,
 * and the end of everything at quit. Each case gets a fresh manager, fills a queue through add()
 * or addTo(), connects its spies and then starts the queue. What a call must do at once is
 * compared directly after it, while what depends on a process is polled with a time limit. The
 * scripts and the download folder are shared by all cases, so a file may already exist from an
 * earlier one.
 */
#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "engine/operators/toolprogram.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "sdk/process/myprocesshelper.h"
#include "sdk/process/procstat.h"
#include "tests/common/pngbytes.h"
#include "tests/common/testenvironment.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSettings>

#include <memory>
#include <unistd.h>

// The manager's scheduling and removal rules, driven by the scripted stand-in tool: each task
// URL names the script that its run follows.
class TestSniffMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Signal spies keep arguments as QVariant, and some cases read the task pointer back out
        // of them, so the type has to be registered before.
        qRegisterMetaType<SniffTask *>();
        setToolProgram(QStringLiteral(FAKETOOL_PATH));
        mScripts = QDir::homePath() + QLatin1String("/scripts");
        QDir().mkpath(mScripts);
        qputenv("FAKETOOL_SCRIPT_DIR", QFile::encodeName(mScripts));
        // The "raw" step sends two messages in one piece, which checks that the reader splits its
        // input at line breaks. The doubled backslashes leave the two characters \n in the script
        // file. The closing sleep keeps the run in its converting stage for a moment before it
        // finishes.
        script(QStringLiteral("ok"),
               {"param",
                "raw {\"type\":\"sniff\",\"msg\":{\"title\":\"Tune\",\"thumbnail\":\"http://127.0.0.1:9/c.jpg\"}}\\n{\"type\":\"downloading\",\"msg\":{\"progress\":\"0.1\"}}\\n",
                "repeat 2 30 {\"type\":\"downloading\",\"msg\":{\"progress\":\"0.5\",\"speed\":\"1MB/s\"}}",
                "out {\"type\":\"converting\",\"msg\":{\"progress\":\"0.5\"}}",
                "sleep 150", "finish Tune.mp3"});
        script(QStringLiteral("fail"), {"param", "sleep 100", "fail HTTP Error 404: Not Found"});
        script(QStringLiteral("crash"), {"param", "sleep 50", "crash"});
        // Reports some progress and then never ends by itself, so a case has to pause, remove or
        // kill it.
        script(QStringLiteral("hang"), {"param", "out {\"type\":\"downloading\",\"msg\":{\"progress\":\"0.2\"}}", "hang"});
        // Like "hang", but the reported stage moves the task's status on to Converting.
        script(QStringLiteral("hangconverting"),
               {"param", "out {\"type\":\"converting\",\"msg\":{\"progress\":\"0.2\"}}", "spawn", "hang"});
        // A thumbnail job follows the script with ".sniff" added to the task's name, a normal run
        // the one without. "pending" has just the first kind, so its tasks are meant to stay
        // waiting.
        script(QStringLiteral("pending.sniff"),
               {"sleep 300", "out {\"type\":\"sniff\",\"msg\":{\"title\":\"Later\",\"thumbnail\":\"http://127.0.0.1:9/t.jpg\"}}"});
        script(QStringLiteral("lyrics"), {"param", "lyric Song.lrc", "finish Song.mp3"});
        script(QStringLiteral("quick"), {"param", "finish Quick.mp3"});
        // The 1500 ms outlast the "quick" run itself, so this line arrives for a finished task,
        // and it carries a file path that must not replace the real one.
        script(QStringLiteral("quick.sniff"),
               {"sleep 1500", "out {\"type\":\"sniff\",\"msg\":{\"title\":\"Q\",\"filepath\":\"/elsewhere/Q.mp3\"}}"});
        script(QStringLiteral("slowthumb.sniff"),
               {"sleep 600", "out {\"type\":\"sniff\",\"msg\":{\"title\":\"Gone\",\"thumbnail\":\"http://127.0.0.1:9/g.jpg\"}}"});
    }

    void init()
    {
        initSettingsDefaults();
        // The limits are stored before the manager is built. Cases that need other limits set them
        // on the manager itself.
        QSettings().setValue(kDownload_MaxTask, 1);
        QSettings().setValue(kConvert_MaxTask, 2);
        mManager = std::make_unique<SniffMgr>();
    }

    // Nothing a case started may outlive it.
    void cleanup()
    {
        // Queued deletions run only after the manager is gone, and the wait for child processes
        // comes last, since killed tools need a moment to disappear.
        mManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY_WITH_TIMEOUT(ProcStat::runningChildrenOf(::getpid()).isEmpty(), 15000);
    }

    void limitsAreClamped_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("downloads");
        QTest::addColumn<int>("conversions");
        // One value is given to both setters: downloads are kept within 1 to 10, conversions
        // within 1 to 5. So 7 stays 7 for downloads but becomes 5 for conversions.
        QTest::newRow("zero") << 0 << 1 << 1;
        QTest::newRow("negative") << -3 << 1 << 1;
        QTest::newRow("in range") << 4 << 4 << 4;
        QTest::newRow("seven") << 7 << 7 << 5;
        QTest::newRow("too many") << 25 << 10 << 5;
    }

    void limitsAreClamped()
    {
        QFETCH(int, asked);
        QFETCH(int, downloads);
        QFETCH(int, conversions);
        mManager->setMaxDownload(asked);
        mManager->setMaxConvert(asked);
        QCOMPARE(mManager->maxDownload(), downloads);
        QCOMPARE(mManager->maxConvert(), conversions);
    }

    void queuedTasksRunOneByOneAndAFailureStopsNothing()
    {
        SniffTask *failing = add(QStringLiteral("fail"));
        SniffTask *first = add(QStringLiteral("ok"));
        SniffTask *second = add(QStringLiteral("ok"));
        int mostAtOnce = 0;
        // The number of running downloads is sampled at every start, the moment at which a breach
        // of the limit would show.
        for (SniffTask *task : {failing, first, second})
            connect(task, &SniffTask::taskStarted, this,
                    [&] { mostAtOnce = qMax(mostAtOnce, mManager->runningDownloads()); });
        QSignalSpy moved(mManager.get(), &SniffMgr::mgrAddDownloadedTask);

        mManager->schedule();
        // No event loop has run since schedule(), so the first task must have been started inside
        // the call.
        QCOMPARE(failing->mStatus, int(Downloading));
        QCOMPARE(first->mStatus, int(Waiting)); // earlier tasks first
        QVERIFY(mManager->keepsAwake());

        // Two of the three tasks succeed, and each is announced once on reaching the finished
        // list.
        QTRY_COMPARE_WITH_TIMEOUT(moved.size(), 2, 30000);
        QCOMPARE(mostAtOnce, 1);
        QCOMPARE(failing->mStatus, int(Failed));
        QCOMPARE(ToolMessage(failing->mFinishedInfo).msgMap().value(QStringLiteral("exception")).toString(),
                 QStringLiteral("HTTP Error 404: Not Found"));
        // A failed task stays in the unfinished list, where the user can retry it.
        QCOMPARE(mManager->downloadingTasks(), QList<SniffTask *>{failing});
        QCOMPARE(mManager->doneTasks(), (QList<SniffTask *>{second, first})); // newest first

        const QString folder = QSettings().value(kLocation_DownloadDir).toString();
        QVERIFY(QFile::exists(folder + QLatin1String("/Tune.mp3")));
        QCOMPARE(msgFilePath(first->mSniffInfo), folder + QLatin1String("/Tune.mp3"));
        QCOMPARE(msgTitle(first->mSniffInfo), QStringLiteral("Tune")); // two lines in one piece
        // The task's working folder is removed once its result has been moved to the download
        // folder.
        QVERIFY(!QDir(first->mTempDir).exists());
        // Polled, because the request to stay awake may be given up slightly after the last task
        // has moved.
        QTRY_VERIFY(!mManager->keepsAwake());
    }

    // The downloads and the conversions are queues of the same kind: each runs its tasks in
    // list order within its own limit, a failure stops nothing, and each finished task leaves
    // its unfinished list and becomes the first of its finished list, announced once each.
    void bothQueuesRunInOrderAndListTheFinishedFirst_data()
    {
        QTest::addColumn<bool>("conversions");
        QTest::newRow("downloads") << false;
        QTest::newRow("conversions") << true;
    }

    void bothQueuesRunInOrderAndListTheFinishedFirst()
    {
        QFETCH(bool, conversions);
        // The other queue is given room for 3. A queue that obeyed the wrong limit would start all
        // its tasks together, and mostAtOnce would be 3 instead of 1.
        mManager->setMaxDownload(conversions ? 3 : 1);
        mManager->setMaxConvert(conversions ? 1 : 3);
        SniffTask *failing = addTo(conversions, QStringLiteral("fail"));
        SniffTask *first = addTo(conversions, QStringLiteral("quick"));
        SniffTask *second = addTo(conversions, QStringLiteral("quick"));
        QList<SniffTask *> started;
        int mostAtOnce = 0;
        for (SniffTask *task : {failing, first, second})
            connect(task, &SniffTask::taskStarted, this, [&, task] {
                started += task;
                // The sum covers both queues, so a task started in the wrong one would be counted
                // too.
                mostAtOnce = qMax(mostAtOnce, mManager->runningDownloads() + mManager->runningConversions());
            });
        // Each queue has its own pair of signals with the same argument, so the checks below can
        // read either pair alike.
        QSignalSpy left(mManager.get(), conversions ? &SniffMgr::mgrDeleteDownloadingTask_c
                                                    : &SniffMgr::mgrDeleteDownloadingTask);
        QSignalSpy moved(mManager.get(), conversions ? &SniffMgr::mgrAddDownloadedTask_c
                                                     : &SniffMgr::mgrAddDownloadedTask);

        // The two queues are started by different calls.
        if (conversions)
            mManager->resumeAllConversions();
        else
            mManager->schedule();
        QVERIFY(mManager->keepsAwake());
        QTRY_COMPARE_WITH_TIMEOUT(moved.size(), 2, 30000);
        QCOMPARE(started, (QList<SniffTask *>{failing, first, second}));
        QCOMPARE(mostAtOnce, 1);
        QCOMPARE(failing->mStatus, int(Failed));
        QCOMPARE(conversions ? mManager->convertingTasks() : mManager->downloadingTasks(),
                 QList<SniffTask *>{failing});
        QCOMPARE(conversions ? mManager->convertedTasks() : mManager->doneTasks(),
                 (QList<SniffTask *>{second, first}));
        // Two, not three: the failed task does not leave its list and is not announced.
        QCOMPARE(left.size(), 2);
        // The first index picks the emission, the second its argument. The tasks leave in the
        // order in which they finished.
        QCOMPARE(left.at(0).at(0).value<SniffTask *>(), first);
        QCOMPARE(moved.at(1).at(0).value<SniffTask *>(), second);
        QTRY_VERIFY(!mManager->keepsAwake());
    }

    // Pausing a run kills it and lets the next task start; the paused task runs again when
    // asked, in either queue.
    void bothQueuesPauseARunAndStartTheNext_data()
    {
        QTest::addColumn<bool>("conversions");
        QTest::newRow("downloads") << false;
        QTest::newRow("conversions") << true;
    }

    void bothQueuesPauseARunAndStartTheNext()
    {
        QFETCH(bool, conversions);
        // init() allows two conversions, which would let both tasks run together. The download
        // limit is 1 already.
        mManager->setMaxConvert(1);
        SniffTask *hanging = addTo(conversions, QStringLiteral("hang"));
        SniffTask *next = addTo(conversions, QStringLiteral("quick"));
        if (conversions)
            mManager->resumeAllConversions();
        else
            mManager->schedule();
        QTRY_COMPARE(hanging->mStatus, int(Downloading));
        QCOMPARE(next->mStatus, int(Waiting));

        // The calls differ by queue, but their effect has to be the same: the paused status at
        // once, and the slot passed on to the next task.
        if (conversions)
            mManager->stopConvertTask(hanging, false);
        else
            mManager->pauseTask(hanging, false);
        QCOMPARE(hanging->mStatus, int(Paused));
        QTRY_COMPARE_WITH_TIMEOUT(next->mStatus, int(Finished), 30000);
        // The slot is free again by now, yet a paused task must not be picked up without being
        // asked for.
        QCOMPARE(hanging->mStatus, int(Paused));

        if (conversions)
            mManager->queueConvertTask(hanging);
        else
            mManager->resumeTask(hanging);
        QTRY_COMPARE(hanging->mStatus, int(Downloading));
        // One run in both queues together: the resumed task was not started twice, nor in the
        // wrong queue.
        QCOMPARE(mManager->runningDownloads() + mManager->runningConversions(), 1);
        if (conversions)
            mManager->pauseAllConversions();
        else
            mManager->pauseAllDownloads();
        QCOMPARE(hanging->mStatus, int(Paused));
        QTRY_VERIFY(!mManager->keepsAwake());
    }

    // The computer is kept awake while anything runs: the end of the last download leaves the
    // request in place while a conversion still runs.
    void keptAwakeWhileEitherQueueRuns()
    {
        // The queues have separate limits, so the hanging conversion does not keep the download
        // from starting.
        SniffTask *converting = addTo(true, QStringLiteral("hang"));
        SniffTask *download = addTo(false, QStringLiteral("quick"));
        mManager->resumeAllConversions();
        mManager->schedule();
        QTRY_VERIFY_WITH_TIMEOUT(mManager->doneTasks().contains(download), 15000);
        QTest::qWait(50); // any late handling of the download's end
        QCOMPARE(converting->mStatus, int(Downloading));
        // The conversion alone must hold the request. It is released after the conversion is
        // stopped as well.
        QVERIFY(mManager->keepsAwake());
        mManager->stopConvertTask(converting, false);
        QTRY_VERIFY(!mManager->keepsAwake());
    }

    void aTaskWithoutAFolderGetsOneOfItsOwn()
    {
        // With 99 as the last argument, where add() passes 0, the task comes without a working
        // folder, and the manager has to supply one.
        SniffTask *task = mManager->createTask(QStringLiteral("https://fake.test/ok"), {}, 99);
        QVERIFY(task->mTempDir.isEmpty());
        mManager->addDownloadTask(task);
        mManager->schedule();
        // Compared straight after schedule(), as the folder must be known before the run begins.
        QVERIFY(task->mTempDir.startsWith(tempRoot(false)));
        // The status and the move to the finished list are awaited one after the other, since the
        // list may follow a little later.
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Finished), 15000);
        QTRY_VERIFY(mManager->doneTasks().contains(task));
    }

        void aCrashedRunFailsItsTask()
    {
        // This script dies without reporting any failure, so the manager has to conclude it from
        // the end of the process. The progress text must be cleared as well, or the row would go
        // on showing a running download.
        SniffTask *task = add(QStringLiteral("crash"));
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 15000);
        QVERIFY(task->mDownloadingInfo.isEmpty());
    }

    // A job whose parameter file cannot be written fails with the reason, and starts no tool.
    void anUnwritableFolderFailsTheTaskWithTheReason()
    {
        // A plain file stands where a folder is needed, so nothing can be created below it. Unlike
        // a folder without write permission, this also holds when the tests run as root.
        const QString blocker = QDir::homePath() + QLatin1String("/not-a-folder");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        SniffTask *task = add(QStringLiteral("ok"));
        // Changed before schedule(), because the parameter file is written when the run starts.
        task->mTempDir = blocker + QLatin1String("/.temp/1_abc");
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 15000);
        const QString reason = ToolMessage(task->mFinishedInfo).msgMap().value(QStringLiteral("exception")).toString();
        QVERIFY2(reason.contains(QLatin1String("cannot be written")), qPrintable(reason));
    }

    // The duplicate tests follow every move: adding, finishing, removing, saving and loading.
    void duplicateTestsFollowTheLists()
    {
        SniffTask *done = add(QStringLiteral("quick"));
        // Two tasks share this URL, which shows whether the duplicate test counts tasks or just
        // remembers a URL.
        SniffTask *twin = add(QStringLiteral("hang"));
        add(QStringLiteral("hang"));
        // The URLs are copied because the tasks they come from are removed further down.
        const QString quick = done->mUrl;
        const QString hang = twin->mUrl;
        QVERIFY(mManager->hasDownloadingUrl(quick) && !mManager->hasDoneUrl(quick));
        mManager->schedule();
        QTRY_VERIFY_WITH_TIMEOUT(mManager->doneTasks().contains(done), 15000);
        // The URL must change sides when the task finishes: it is no longer in the one list and is
        // found in the other.
        QVERIFY(!mManager->hasDownloadingUrl(quick) && mManager->hasDoneUrl(quick));

        mManager->removeDownloadingTask(twin);
        QVERIFY(mManager->hasDownloadingUrl(hang)); // the second task of that URL stays
        // Removing the twin freed the slot for the second hanging task. It is paused so that
        // nothing runs while the lists are saved.
        mManager->pauseAllDownloads();
        mManager->saveDownloadLists();

        // A second manager that knows only what was saved, as after a restart. Its duplicate tests
        // must work from the loaded lists.
        SniffMgr restarted;
        restarted.loadDownloadLists();
        QVERIFY(restarted.hasDownloadingUrl(hang) && restarted.hasDoneUrl(quick));
        // The last task of each URL goes, so both answers must turn to no.
        restarted.removeDownloadingTask(restarted.downloadingTasks().first());
        restarted.removeDoneTask(restarted.doneTasks().first(), false);
        QVERIFY(!restarted.hasDownloadingUrl(hang) && !restarted.hasDoneUrl(quick));
    }

    // Loaded for a window that is shown next: the duplicate tests answer at once; the resumed
    // tasks start, and the titles are read, once the event loop runs, unless the application
    // quits first.
    void listsLoadedForTheWindowStartTheirTasksFromTheLoop_data()
    {
        QTest::addColumn<bool>("quitFirst");
        QTest::newRow("started") << false;
        QTest::newRow("quit before the loop") << true;
    }

    void listsLoadedForTheWindowStartTheirTasksFromTheLoop()
    {
        QFETCH(bool, quitFirst);
        SniffTask *done = add(QStringLiteral("ok"));
        mManager->schedule();
        QTRY_VERIFY_WITH_TIMEOUT(mManager->doneTasks().contains(done), 15000);
        // Added after the first task has finished, so that one saved list holds a finished task
        // and the other an unfinished one.
        const QString waiting = add(QStringLiteral("hang"))->mUrl;
        mManager->pauseAllDownloads();
        mManager->saveDownloadLists();
        // The setting is read while the lists are loaded, so it is needed just for that call. It
        // is put back before the first check that could leave the function, otherwise later cases
        // would resume tasks on loading.
        QSettings().setValue(kDownload_ResumeOnStartup, true);

        SniffMgr restarted;
        restarted.loadDownloadLists(SniffMgr::AfterLoad::FromEventLoop);
        QSettings().setValue(kDownload_ResumeOnStartup, false);
        QVERIFY(restarted.hasDownloadingUrl(waiting) && restarted.hasDoneUrl(done->mUrl));
        // The load itself must not start anything. The runs are left for the event loop.
        QCOMPARE(restarted.runningDownloads(), 0);
        // Ending every run before the loop gets its turn stands for an early quit. The planned
        // start must then be dropped, which gives 0 runs instead of 1.
        if (quitFirst)
            MyProcessHelper::instance()->endEveryRun();
        QTest::qWait(100);
        QCOMPARE(restarted.runningDownloads(), quitFirst ? 0 : 1);
        // The search finds "Tune" by "TUNE", so it ignores case, and it needs the titles that are
        // read from the loop. In the quit row it has to work too.
        QCOMPARE(restarted.searchDone({QStringLiteral("TUNE")}), restarted.doneTasks());
        restarted.pauseAllDownloads();
    }

    void pauseKillsTheRunAndStartsTheNext()
    {
        SniffTask *hanging = add(QStringLiteral("hang"));
        SniffTask *next = add(QStringLiteral("ok"));
        mManager->schedule();
        // Progress has arrived, so the process is really running and the pause has something to
        // kill.
        QTRY_VERIFY(!hanging->mDownloadingInfo.isEmpty());

        mManager->pauseTask(hanging, false);
        QCOMPARE(hanging->mStatus, int(Paused));
        QTRY_COMPARE_WITH_TIMEOUT(next->mStatus, int(Finished), 30000);
        QCOMPARE(hanging->mStatus, int(Paused));

        mManager->resumeTask(hanging);
        // At once, or once the paused run has really ended (slow under a sanitizer).
        QTRY_COMPARE(hanging->mStatus, int(Downloading));
        mManager->pauseAllDownloads();
        QCOMPARE(hanging->mStatus, int(Paused));
        // The status changes with the call, but the killed process reports its end later, so the
        // count is polled.
        QTRY_COMPARE(mManager->runningDownloads(), 0);
    }

    void aResumedTaskIsNotFailedByItsOldRun()
    {
        SniffTask *task = add(QStringLiteral("hang"));
        mManager->schedule();
        QTRY_VERIFY(!task->mDownloadingInfo.isEmpty());
        mManager->pauseTask(task, false);
        mManager->resumeTask(task); // the killed run has not reported its end yet
        QCOMPARE(task->mStatus, int(Downloading));
        // Long enough for the killed run to report its end. That late report belongs to the old
        // run and must not turn the new one into Failed.
        QTest::qWait(MyProcessGraceMs);
        QCOMPARE(task->mStatus, int(Downloading));
        mManager->pauseTask(task, false);
    }

    // Resuming a task whose run is alive, downloading or converting, starts no second run.
    void resumingALiveRunStartsNothing_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("status");
        QTest::newRow("downloading") << QStringLiteral("hang") << int(Downloading);
        QTest::newRow("converting") << QStringLiteral("hangconverting") << int(Converting);
    }

    void resumingALiveRunStartsNothing()
    {
        QFETCH(QString, scenario);
        QFETCH(int, status);
        // There are free slots for a second run, so the one thing that can prevent it is the check
        // for a run already alive.
        mManager->setMaxDownload(3);
        SniffTask *task = add(scenario);
        int started = 0;
        connect(task, &SniffTask::taskStarted, this, [&started] { ++started; });
        mManager->schedule();
        // The status is also the sign that the run has reported its stage, so both stages are
        // resumed while alive.
        QTRY_COMPARE(task->mStatus, status);
        mManager->resumeTask(task);
        mManager->startThumbJob(task); // a row may ask; a run reports the cover itself
        QCOMPARE(started, 1);
        QCOMPARE(mManager->runningDownloads(), 1);
        QCOMPARE(mManager->runningThumbnails(), 0);
        QCOMPARE(task->mStatus, status);
        mManager->pauseAllDownloads();
        QTRY_COMPARE(mManager->runningDownloads(), 0);
    }

    // The thumbnail job of a waiting task ends after the task's own run has finished it.
    void aLateThumbnailLineKeepsTheFinishedFile()
    {
        SniffTask *first = add(QStringLiteral("ok"));
        SniffTask *quick = add(QStringLiteral("quick"));
        mManager->schedule();
        // The first task holds the only slot. For the waiting one, schedule() starts a thumbnail
        // job instead.
        QCOMPARE(mManager->runningThumbnails(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(mManager->doneTasks().contains(quick), 30000);
        // The job's late line has arrived by now, so a path taken over from it would show in the
        // check below.
        QTRY_COMPARE_WITH_TIMEOUT(mManager->runningThumbnails(), 0, 15000);
        const QString folder = QSettings().value(kLocation_DownloadDir).toString();
        // "Quick.mp3", or a free name beside an earlier case's file of the same title.
        const QString result = msgFilePath(quick->mSniffInfo);
        QVERIFY2(result.startsWith(folder + QLatin1String("/Quick")) && result.endsWith(QLatin1String(".mp3")),
                 qPrintable(result));
        QVERIFY(QFileInfo::exists(result));
        QVERIFY(mManager->doneTasks().contains(first));
    }

    // Removing a finished task with its files takes its lyrics and its cover, and nothing of a
    // task with the same title.
    void removingAFinishedTaskTakesItsFiles()
    {
        // Both tasks may run together, and the wait below is for two finished tasks in any order.
        mManager->setMaxDownload(2);
        SniffTask *task = add(QStringLiteral("lyrics"));
        SniffTask *twin = add(QStringLiteral("quick"));
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(mManager->doneTasks().size(), 2, 30000);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        task->saveCover(pngOf(image));
        twin->saveCover(pngOf(image));
        // Both covers show the same picture, but each task needs a file of its own. With a shared
        // one, removing a task would take the other's cover.
        QVERIFY(task->mCoverPath != twin->mCoverPath);
        const QString folder = QSettings().value(kLocation_DownloadDir).toString();
        QVERIFY(QFile::exists(folder + QLatin1String("/Song.lrc")));

        // The second argument asks for the files to go too. Downloaded file, lyrics and cover must
        // disappear with the task.
        mManager->removeDoneTask(task, true);
        QVERIFY(!QFile::exists(folder + QLatin1String("/Song.mp3")));
        QVERIFY(!QFile::exists(folder + QLatin1String("/Song.lrc")));
        QVERIFY(!QFile::exists(task->mCoverPath));
        QVERIFY(QFile::exists(twin->mCoverPath));
        QVERIFY(QFile::exists(folder + QLatin1String("/Quick.mp3")));
    }

    void removal_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("startFirst");
        QTest::newRow("waiting") << QStringLiteral("hang") << false;
        QTest::newRow("running") << QStringLiteral("hang") << true;
        QTest::newRow("converting stage") << QStringLiteral("hangconverting") << true;
    }

    void removal()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, startFirst);
        SniffTask *blocker = nullptr;
        // For the waiting row a hanging task takes the only slot first, so the task under test
        // cannot start.
        if (!startFirst) {
            blocker = add(QStringLiteral("hang"));
            mManager->schedule();
        }
        // Guarded, since the case ends with the task destroyed and has to see when that happens.
        QPointer<SniffTask> task = add(scenario);
        mManager->schedule();
        if (startFirst)
            QTRY_VERIFY(task->mStatus == Downloading || task->mStatus == Converting);
        QSignalSpy deleted(mManager.get(), &SniffMgr::mgrDeleteDownloadingTask);
        // Copied now, because the task is gone by the time its folder is looked for.
        const QString tempDir = task->mTempDir;

        mManager->removeDownloadingTask(task);
        QVERIFY(!mManager->downloadingTasks().contains(task.data()));
        // The task leaves the list and is announced within the call. Its object and its folder may
        // follow later, once a killed run has ended.
        QCOMPARE(deleted.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(task.isNull(), 15000);
        // The blocker is untouched by the removal, so one run remains in that row and none in the
        // others.
        QTRY_COMPARE(mManager->runningDownloads(), blocker ? 1 : 0);
        QTRY_VERIFY(!QDir(tempDir).exists());
        if (blocker)
            mManager->removeAllDownloading();
        QCOMPARE(mManager->downloadingTasks().size(), 0);
    }

    void resumeAllRetriesFailuresButLeavesRunsAlone()
    {
        // With two slots the failing task runs beside the one that hangs in its converting stage.
        mManager->setMaxDownload(2);
        SniffTask *converting = add(QStringLiteral("hangconverting"));
        SniffTask *failing = add(QStringLiteral("fail"));
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(failing->mStatus, int(Failed), 15000);
        QTRY_COMPARE(converting->mStatus, int(Converting));
        // Connected after the first starts, so the spies count just what resumeAllDownloads()
        // begins: one retry, and nothing for the live run.
        QSignalSpy restarted(converting, &SniffTask::taskStarted);
        QSignalSpy retried(failing, &SniffTask::taskStarted);

        mManager->resumeAllDownloads();
        QCOMPARE(converting->mStatus, int(Converting));
        QCOMPARE(restarted.size(), 0);
        QCOMPARE(retried.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(failing->mStatus, int(Failed), 15000);
        mManager->pauseAllDownloads();
    }

    void thumbnailJobsRunOneAtATime()
    {
        // Holds the only download slot, so the other two stay waiting and get thumbnail jobs.
        add(QStringLiteral("hang"));
        SniffTask *second = add(QStringLiteral("pending"));
        SniffTask *third = add(QStringLiteral("pending"));
        int mostAtOnce = 0;
        // Sampled whenever a job delivers its result, when a second job running beside it would
        // show.
        for (SniffTask *task : {second, third})
            connect(task, &SniffTask::taskSniffed, this,
                    [&] { mostAtOnce = qMax(mostAtOnce, mManager->runningThumbnails()); });
        mManager->schedule();
        QCOMPARE(mManager->runningThumbnails(), 1);
        // The jobs follow list order, so the third task's thumbnail comes last and the second must
        // have its own by then.
        QTRY_VERIFY_WITH_TIMEOUT(!msgThumbnail(third->mSniffInfo).isEmpty(), 15000);
        QVERIFY(!msgThumbnail(second->mSniffInfo).isEmpty());
        QCOMPARE(mostAtOnce, 1);
        QCOMPARE(second->mStatus, int(Waiting)); // a thumbnail job never changes the status
        QTRY_COMPARE(mManager->runningThumbnails(), 0);
        mManager->pauseAllDownloads();
    }

    void aRemovedTaskIsForgottenByItsThumbnailJob()
    {
        add(QStringLiteral("hang"));
        // This job sleeps 600 ms before it reports, so the task is removed while the job is still
        // under way.
        QPointer<SniffTask> waiting = add(QStringLiteral("slowthumb"));
        mManager->schedule();
        QCOMPARE(mManager->runningThumbnails(), 1);
        mManager->startThumbJob(waiting); // a second job, as a row may start one
        mManager->removeDownloadingTask(waiting);
        QTRY_VERIFY(waiting.isNull());
        // The jobs must end in their own time after the task is destroyed, without writing their
        // result to it.
        QTRY_COMPARE_WITH_TIMEOUT(mManager->runningThumbnails(), 0, 15000);
        mManager->pauseAllDownloads();
    }

    // The quit ends the runs; their ends fail no task (the lists were saved as they were) and
    // start nothing new.
    void quittingEndsRunsWithoutSchedulingMore()
    {
        SniffTask *running = add(QStringLiteral("hang"));
        SniffTask *waiting = add(QStringLiteral("ok"));
        mManager->schedule();
        QTRY_VERIFY(!running->mDownloadingInfo.isEmpty());
        int started = 0;
        connect(waiting, &SniffTask::taskStarted, this, [&started] { ++started; });

        MyProcessHelper::instance()->endEveryRun();
        // The killed run keeps the status it had, since a task marked Failed by the quit would no
        // longer match the saved lists.
        QCOMPARE(running->mStatus, int(Downloading));
        QCOMPARE(waiting->mStatus, int(Waiting));
        QCOMPARE(started, 0);
        // Compared without polling: endEveryRun() returns only when the runs have ended and no
        // child process is left.
        QCOMPARE(mManager->runningDownloads(), 0);
        QVERIFY(ProcStat::runningChildrenOf(::getpid()).isEmpty());
    }

    void removingEveryConversionWhileTheyRun()
    {
        QList<QPointer<SniffTask>> tasks;
        for (int i = 0; i < 3; ++i) {
            SniffTask *task = mManager->createTask(mScripts + QLatin1String("/hangconverting"), {}, 1);
            // The status marks the conversion as ready to run, without a probe of the file.
            mManager->addConvertTask(task);
            task->setStatus(Preprocessed);
            tasks += task;
        }
        mManager->resumeAllConversions();
        // The second task can convert only if two run at once, the limit set in init(), so the
        // third is still waiting. The removal therefore meets running and waiting tasks together.
        QTRY_COMPARE(tasks.at(1)->mStatus, int(Converting));
        QCOMPARE(mManager->runningConversions(), 2);
        QVERIFY(mManager->keepsAwake());

        mManager->removeAllConverting();
        QVERIFY(mManager->convertingTasks().isEmpty());
        // The tasks with a live process are destroyed once it has ended, so the guarded pointers
        // turn null at different times.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(tasks.cbegin(), tasks.cend(),
                                             [](const QPointer<SniffTask> &t) { return t.isNull(); }),
                                 15000);
        QCOMPARE(mManager->runningConversions(), 0);
        QVERIFY(!mManager->keepsAwake());
    }

private:
    // The time, in milliseconds, for which a resumed task is watched for a late report of its
    // killed run.
    static constexpr int MyProcessGraceMs = 2500;

    void script(const QString &name, std::initializer_list<const char *> lines)
    {
        // One step per line. A failed check leaves just this function, so the caller goes on and
        // its tasks miss their script. The file is closed on return, before any run reads it.
        QFile file(mScripts + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (const char *line : lines)
            file.write(QByteArray(line) + '\n');
    }

    SniffTask *add(const QString &scenario)
    {
        SniffTask *task = mManager->createTask(QLatin1String("https://fake.test/") + scenario, {}, 0);
        mManager->addDownloadTask(task);
        return task;
    }

    // A download of the scenario, or a probed conversion of the file that the scenario names.
    SniffTask *addTo(bool conversions, const QString &scenario)
    {
        if (!conversions)
            return add(scenario);
        // The script file itself serves as the file to convert, so the last part of its path names
        // the script just as in a URL.
        SniffTask *task = mManager->createTask(mScripts + QLatin1Char('/') + scenario, {}, 1);
        mManager->addConvertTask(task);
        // Set after the task is in the list, so that resumeAllConversions() finds it ready to
        // start.
        task->setStatus(Preprocessed);
        return task;
    }

    QString mScripts;
    // Replaced for every case. Pointers to its tasks must not be kept from one case to the next.
    std::unique_ptr<SniffMgr> mManager;
};

TUNAVO_TEST_MAIN_GUI(TestSniffMgr)
#include "tst_sniffmgr.moc"
