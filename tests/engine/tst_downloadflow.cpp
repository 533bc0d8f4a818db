/*
 * Runs complete downloads through SniffMgr and checks the files, tags, statuses and saved lists
 * they leave behind. A test creates tasks for addresses on a local server, queues them with
 * addDownloadTask(), calls schedule() and then spins the event loop until a signal or status
 * arrives; paths and details are read from the messages held in the task. The tests share one
 * manager, one server and the application settings, and Qt Test runs them in the order of
 * declaration, so finished tasks pile up and later tests build on what earlier ones left. A
 * restart is played by a second SniffMgr that loads the lists the first one saved.
 */
#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/manager/playlistalbumgain.h"
#include "engine/manager/sniffmgr.h"
#include "engine/operators/playlistoperator.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "tests/common/mediaserver.h"
#include "tests/common/replaygaintags.h"
#include "tests/common/testenvironment.h"
#include "tests/tool/lookupserver.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <memory>

namespace {

// Puts a file into an album folder that no download made. Only its name is checked later; if it
// can't be opened nothing is reported here, but the comparison of the folder's entries then fails.
void writeFile(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("mine");
}

} // namespace

// The whole download path with the real tool, yt-dlp and FFmpeg against media served from
// 127.0.0.1. This test lives beside the application so that it finds the tool and presets.
class TestDownloadFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy keeps signal arguments as QVariants, so the pointer type carried by
        // mgrAddDownloadedTask must be registered before the first spy on it is made.
        qRegisterMetaType<SniffTask *>();
        // A failure in initTestCase() keeps the test functions from running, so a missing tool
        // shows up here, with the folder searched, and not as a row of timeouts.
        QVERIFY2(QFileInfo(appDir() + QLatin1String("/vidoray-dl")).isExecutable(), qPrintable(appDir()));
        QVERIFY(mServer.start());
        // Set before the manager is created. aRefusedDownloadIsRetriedByItself() expects a
        // countdown text of 0:01, which goes with these short waits.
        qputenv("TUNAVO_RETRY_WAITS", "1,1,1");
        initSettingsDefaults();
        QSettings settings;
        // More than one test rests on this limit: the first asserts that downloads never overlap,
        // and the album gain test reads the first track's tags before the second track has run.
        settings.setValue(kDownload_MaxTask, 1);
        settings.setValue(kDownload_AudioQuality, QStringLiteral("128Kb/s"));
        // Managers made later to play a restart must leave paused tasks alone;
        // theListsComeBackAfterARestart() turns this on for its last part only.
        settings.setValue(kDownload_ResumeOnStartup, false);
        mManager = std::make_unique<SniffMgr>();
        mFolder = settings.value(kLocation_DownloadDir).toString();
    }

    void cleanupTestCase()
    {
        // The manager goes first, because its destruction may itself put off deletions with
        // deleteLater(). No event loop runs after this point, so the deferred deletions are then
        // delivered by hand, for all receivers.
        mManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Needs a manager without finished tasks, as the done list is compared as a whole; it
    // therefore has to stay ahead of the other tests that download.
    void threeUrlsUnderALimitOfOneFinishOneByOne()
    {
        QList<SniffTask *> tasks;
        int mostAtOnce = 0;
        for (const char *name : {"first", "second", "third"}) {
            SniffTask *task = mManager->createTask(
                mServer.url(QStringLiteral("/media/%1.mp3?seconds=2").arg(QLatin1String(name))), {}, 0);
            mManager->addDownloadTask(task);
            // The count is sampled at each start, where an overlap would show: a second task
            // starting while the first still runs would make it 2.
            connect(task, &SniffTask::taskStarted, this,
                    [&] { mostAtOnce = qMax(mostAtOnce, mManager->runningDownloads()); });
            tasks += task;
        }
        // The spy is in place before schedule(), so no completion can slip by between the start
        // and the wait.
        QSignalSpy done(mManager.get(), &SniffMgr::mgrAddDownloadedTask);
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 3, 180000);

        QCOMPARE(mostAtOnce, 1);
        // The done list has the newest first: tasks finished in the order 0, 1, 2 are expected as
        // 2, 1, 0. This also proves that they ran in the order they were added.
        QCOMPARE(mManager->doneTasks(), (QList<SniffTask *>{tasks.at(2), tasks.at(1), tasks.at(0)}));
        for (SniffTask *task : qAsConst(tasks)) {
            const QString file = msgFilePath(task->mSniffInfo);
            QVERIFY2(file.startsWith(mFolder + QLatin1Char('/')) && file.endsWith(QLatin1String(".mp3")),
                     qPrintable(file));
            // The size rules out an empty or stub file under the right name; the next check makes
            // sure that the task's temporary folder went once the result was in place.
            QVERIFY(QFileInfo(file).size() > 1000);
            QVERIFY(!QDir(task->mTempDir).exists());
        }
        QVERIFY(mManager->downloadingTasks().isEmpty());
    }

    void aPlaylistEntryLandsInItsFolderWithLyrics()
    {
        QSettings().setValue(kDownload_AutoDownSubtitle, true);
        QSettings().setValue(kDownload_Subtitle, QStringLiteral("English"));

        // The tool enumerates the feed; each entry carries its list's name.
        PlaylistOperator playlist;
        QSignalSpy videos(&playlist, &PlaylistOperator::operatorVideos);
        QSignalSpy ended(&playlist, &PlaylistOperator::operatorFinished);
        QVERIFY(playlist.start(mServer.url(QStringLiteral("/feed.rss?items=3&seconds=2&title=Night%20Radio"))));
        // Waits for the end of the enumeration and not for the entries, so that the count of
        // operatorVideos below is final: one signal that carries the whole list.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 120000);
        QCOMPARE(videos.size(), 1);
        const QVariantList entries = videos.first().first().toList();
        QCOMPARE(entries.size(), 3);
        const QUrl entry(entries.at(1).toMap().value(QStringLiteral("url")).toString());
        // The list's name travels inside the entry's address, percent-encoded; FullyDecoded turns
        // Night%20Radio back into the name with a blank.
        QCOMPARE(QUrlQuery(entry).queryItemValue(QStringLiteral("ovdl_pname"), QUrl::FullyDecoded),
                 QStringLiteral("Night Radio"));
        // The parameter file written for the enumeration must be gone when it has ended.
        QVERIFY(!QFile::exists(tempRoot(false) + playlist.paramFileName()));

        // An entry of a list whose page has lyrics: the same query items on a page with subtitles.
        QUrl page(mServer.url(QStringLiteral("/page/song.html")));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("seconds"), QStringLiteral("3"));
        query.addQueryItem(QStringLiteral("subs"), QStringLiteral("en"));
        query.addQueryItem(QStringLiteral("title"), QStringLiteral("Sung"));
        query.addQueryItem(QStringLiteral("ovdl_pname"), QStringLiteral("Night Radio"));
        query.addQueryItem(QStringLiteral("ovdl_pindex"), QStringLiteral("2"));
        query.addQueryItem(QStringLiteral("ovdl_pcount"), QStringLiteral("3"));
        page.setQuery(query);
        // FullyEncoded keeps the blank in the list's name as %20, so the address stays valid when
        // handed over as a string.
        SniffTask *task = mManager->createTask(page.toString(QUrl::FullyEncoded), {}, 0);
        mManager->addDownloadTask(task);
        QSignalSpy done(mManager.get(), &SniffMgr::mgrAddDownloadedTask);
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 120000);

        const QString file = msgFilePath(task->mSniffInfo);
        // The value of ovdl_pname becomes a folder below the download folder.
        QCOMPARE(QFileInfo(file).absolutePath(), mFolder + QLatin1String("/Night Radio"));
        const QString lyrics = ToolMessage(task->mSniffInfo).msgMap().value(QStringLiteral("subtitle")).toString();
        // Lyrics share the media file's folder and base name. completeBaseName() drops only the
        // last suffix, so a file called a.b.mp3 would need a.b.lrc.
        QCOMPARE(lyrics, QFileInfo(file).absolutePath() + QLatin1Char('/') + QFileInfo(file).completeBaseName()
                             + QLatin1String(".lrc"));
        QVERIFY2(QFile::exists(lyrics), qPrintable(lyrics));
        QSettings().setValue(kDownload_AutoDownSubtitle, false);
    }

    // An album split by chapters lands as one folder of tracks, is one record across a restart
    // and, removed with its files, takes its tracks and nothing else. Chosen for the one
    // address of a playlist question, it is a folder of its own, not one inside a list folder.
    void anAlbumIsOneFolderOfTracks_data()
    {
        // Each row switches splitting on in one way only: the first through the setting with no
        // task option, the second through the task option with the setting off.
        QTest::addColumn<bool>("preference");
        QTest::addColumn<QString>("listItems");
        QTest::addColumn<QString>("options");
        QTest::newRow("by the preference") << true << QString() << QString();
        QTest::newRow("chosen in the playlist question")
            << false << QStringLiteral("&ovdl_pname=Album&ovdl_pindex=1&ovdl_pcount=1") << QStringLiteral("true");
    }

    void anAlbumIsOneFolderOfTracks()
    {
        QFETCH(bool, preference);
        QFETCH(QString, listItems);
        QFETCH(QString, options);
        QSettings settings;
        // Written for both rows, so the second runs with the setting off and can only succeed
        // through its task option.
        settings.setValue(kDownload_SplitChapters, preference);
        // The first track's lyrics are found: they come with it, and go with it.
        LookupServer lookups;
        QVERIFY(lookups.start());
        settings.setValue(kDownload_AutoDownSubtitle, true);
        settings.setValue(kDownload_Subtitle, QStringLiteral("English"));
        settings.setValue(kLyrics_LookupEnabled, true);
        settings.setValue(kLyrics_ServiceUrl, lookups.url(QStringLiteral("song/3")));
        QMap<QString, QString> taskOptions;
        // The option is left out, not passed as an empty string, when the setting is meant to
        // decide.
        if (!options.isEmpty())
            taskOptions.insert(QStringLiteral("split_chapters"), options);
        // The titles decode to "Night Drive|B", one for each of the two chapters, which gives the
        // tracks "01 - Night Drive" and "02 - B" expected below.
        const QString page = mServer.url(QStringLiteral("/album/Album.html?seconds=6&chapters=2&in=file&ext=mp3"
                                                        "&artist=The%20Examples&titles=Night%20Drive%7CB"));
        SniffTask *task = mManager->createTask(page + listItems, taskOptions, 0);
        mManager->addDownloadTask(task);
        QSignalSpy done(mManager.get(), &SniffMgr::mgrAddDownloadedTask);
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 120000);
        // The settings are put back before the result is checked, because a failing check returns
        // from the function at once and would leave them on for later tests.
        for (const QString &key : {kDownload_SplitChapters, kDownload_AutoDownSubtitle, kLyrics_LookupEnabled})
            settings.setValue(key, false);
        settings.remove(kLyrics_ServiceUrl);

        // For a split album the message's file path is the folder, not a track. It must lie
        // directly in the download folder even in the second row, whose address names a list.
        const QString album = msgFilePath(task->mSniffInfo);
        QCOMPARE(QFileInfo(album).absolutePath(), mFolder);
        QVERIFY2(QFileInfo(album).fileName().startsWith(QLatin1String("Album")), qPrintable(album));
        const QStringList tracks{QStringLiteral("01 - Night Drive.mp3"), QStringLiteral("02 - B.mp3")};
        // Sorted by name, the .lrc comes before the .mp3 of the same track. The second track has
        // no lyrics, so three files are expected in all, while the track count below stays at 2.
        QCOMPARE(QDir(album).entryList(QDir::Files, QDir::Name),
                 QStringList{QStringLiteral("01 - Night Drive.lrc")} + tracks);
        QCOMPARE(msgTrackCount(task->mFinishedInfo), 2);
        QVERIFY(!QDir(task->mTempDir).exists());

        // The second manager only knows what was saved, so saving has to come first. The album was
        // the last to finish and is therefore the first entry of its done list.
        mManager->saveDownloadLists();
        SniffMgr restarted;
        restarted.loadDownloadLists();
        QCOMPARE(msgFilePath(restarted.doneTasks().first()->mSniffInfo), album);
        QCOMPARE(msgTracks(restarted.doneTasks().first()->mFinishedInfo), tracks);

        writeFile(album + QLatin1String("/notes.txt"));
        // With true the files go as well: both tracks and the lyrics vanish, and the foreign file
        // keeps the folder in place. The task is not used after this call; the path was copied
        // earlier.
        mManager->removeDoneTask(task, true);
        QCOMPARE(QDir(album).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
        // Clears the folder for the next data row, which downloads an album of the same title.
        // rmdir() removes only an empty folder, so the foreign file has to go first.
        QFile::remove(album + QLatin1String("/notes.txt"));
        QDir().rmdir(album);
    }

    void aPlaylistsTracksGetOneAlbumGainOnceTheLastIsDone()
    {
        QSettings().setValue(kAudio_LoudnessTags, true);
        QList<SniffTask *> tasks;
        int index = 0;
        for (const char *kind : {"tone", "noise"}) {
            ++index;
            // arg() replaces the lowest-numbered marker wherever it occurs: the first call fills
            // both %1, the second %2. The %20 counts as marker 20 and survives as an encoded
            // blank; a third arg() call would replace it. For index 1 the result holds gain1.wav,
            // kind=tone and ovdl_pindex=1.
            const QString url = mServer.url(QStringLiteral("/media/gain%1.wav?seconds=3&kind=%2&ovdl_pname=Gain%20Album"
                                                           "&ovdl_pindex=%1&ovdl_pcount=2")
                                                .arg(index)
                                                .arg(QLatin1String(kind)));
            tasks += mManager->createTask(url, {}, 0);
            mManager->addDownloadTask(tasks.last());
        }
        QSignalSpy tagged(mManager->albumGain(), &PlaylistAlbumGain::albumTagged);
        QSignalSpy done(mManager.get(), &SniffMgr::mgrAddDownloadedTask);
        QJsonObject firstAlone;
        QObject watching; // the connection ends with this test
        connect(mManager.get(), &SniffMgr::mgrAddDownloadedTask, &watching, [&](SniffTask *task) {
            if (task == tasks.first()) // one at a time: the second has not run yet
                firstAlone = readReplayGainTags(msgFilePath(task->mSniffInfo));
        });
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 180000);
        // Waited for separately, since the album gain may be written only after the second track
        // has been reported as done.
        QTRY_COMPARE_WITH_TIMEOUT(tagged.size(), 1, 60000);
        QCOMPARE(tagged.first(), (QVariantList{QStringLiteral("Gain Album"), true}));

        QVERIFY(!firstAlone.value(QLatin1String("track_gain")).isNull());
        // isNull() holds only for an explicit JSON null. A key that is absent yields Undefined and
        // would fail here, so readReplayGainTags() has to return the key even when the file has no
        // such tag.
        QVERIFY(firstAlone.value(QLatin1String("album_gain")).isNull());
        const QJsonObject first = readReplayGainTags(msgFilePath(tasks.at(0)->mSniffInfo));
        const QJsonObject second = readReplayGainTags(msgFilePath(tasks.at(1)->mSniffInfo));
        QVERIFY(!first.value(QLatin1String("album_gain")).isNull());
        QCOMPARE(first.value(QLatin1String("album_gain")), second.value(QLatin1String("album_gain")));
        QCOMPARE(first.value(QLatin1String("album_peak")), second.value(QLatin1String("album_peak")));
        // Between the two tracks' own gains.
        const double album = gainDb(first.value(QLatin1String("album_gain")));
        const double low = qMin(gainDb(first.value(QLatin1String("track_gain"))), gainDb(second.value(QLatin1String("track_gain"))));
        const double high = qMax(gainDb(first.value(QLatin1String("track_gain"))), gainDb(second.value(QLatin1String("track_gain"))));
        // The tracks must differ by more than 1 dB, or lying between them would prove little. With
        // track gains of -10 and -4, an album gain of -7 passes, while one equal to either track's
        // fails.
        QVERIFY2(high - low > 1 && album > low && album < high, qPrintable(first.value(QLatin1String("album_gain")).toString()));
        QSettings().setValue(kAudio_LoudnessTags, false);
    }

    // The application quits between a playlist's tracks: the track finished before the restart
    // still belongs to the album, and gets the same album gain as the one finished after it.
    void anAlbumGainTakesInTracksFinishedBeforeARestart()
    {
        QSettings().setValue(kAudio_LoudnessTags, true);
        SniffTask *tasks[2];
        int index = 0;
        for (const char *kind : {"tone", "noise"}) {
            tasks[index] = mManager->createTask(
                mServer.url(QStringLiteral("/media/again%1.wav?seconds=3&kind=%2&ovdl_pname=Restart%20Album"
                                           "&ovdl_pindex=%1&ovdl_pcount=2")
                                .arg(index + 1)
                                .arg(QLatin1String(kind))),
                {}, 0);
            mManager->addDownloadTask(tasks[index++]);
        }
        // Paused before schedule(), so only the first track is downloaded and the saved lists hold
        // one finished and one waiting task of the same album.
        mManager->pauseTask(tasks[1], false); // the second waits for the next start
        QSignalSpy done(mManager.get(), &SniffMgr::mgrAddDownloadedTask);
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 120000);
        const QString first = msgFilePath(tasks[0]->mSniffInfo);
        mManager->saveDownloadLists();

        {
            SniffMgr restarted;
            restarted.loadDownloadLists();
            SniffTask *second = restarted.downloadingTasks().last();
            QSignalSpy tagged(restarted.albumGain(), &PlaylistAlbumGain::albumTagged);
            // ResumeOnStartup is off, so the loaded task stays paused until it is resumed
            // explicitly.
            restarted.resumeTask(second);
            restarted.schedule();
            // This one wait covers both the download of the second track and the tagging, hence
            // the longer limit.
            QTRY_COMPARE_WITH_TIMEOUT(tagged.size(), 1, 180000);

            // This file was finished under the other manager; an album gain in it proves that the
            // restarted one went back to a track it knew only from the saved list.
            const QJsonObject early = readReplayGainTags(first);
            const QJsonObject late = readReplayGainTags(msgFilePath(second->mSniffInfo));
            QVERIFY2(!early.value(QLatin1String("album_gain")).isNull(), qPrintable(first));
            QCOMPARE(early.value(QLatin1String("album_gain")), late.value(QLatin1String("album_gain")));
            QCOMPARE(early.value(QLatin1String("album_peak")), late.value(QLatin1String("album_peak")));
            // Two tracks of different loudness: the album's gain is neither one's own.
            QVERIFY(early.value(QLatin1String("album_gain")) != late.value(QLatin1String("track_gain")));
            QVERIFY(early.value(QLatin1String("album_gain")) != early.value(QLatin1String("track_gain")));
        }
        QSettings().setValue(kAudio_LoudnessTags, false);
        // This run's copy of the second task goes, which completes its album here as well.
        QSignalSpy tagged(mManager->albumGain(), &PlaylistAlbumGain::albumTagged);
        // It also empties the queue, which theListsComeBackAfterARestart() needs when it expects
        // exactly two waiting tasks.
        mManager->removeDownloadingTask(tasks[1]);
        QTRY_COMPARE_WITH_TIMEOUT(tagged.size(), 1, 60000);
    }

    // A site that refuses twice with 429 hands out the media on the third try, unasked.
    void aRefusedDownloadIsRetriedByItself()
    {
        SniffTask *task = mManager->createTask(mServer.url(QStringLiteral("/media/busy.mp3?seconds=2&refuse=2")), {}, 0);
        mManager->addDownloadTask(task);
        QSignalSpy started(task, &SniffTask::taskStarted);
        QSignalSpy done(mManager.get(), &SniffMgr::mgrAddDownloadedTask);
        QStringList rowTexts;
        connect(mManager.get(), &SniffMgr::retryWaitChanged, this,
                [&](const SniffTask *waiting) { rowTexts += mManager->retryWaitText(waiting); });
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 180000);

        // Two refusals and one success make three starts. Had the tool repeated the request within
        // one run, the server would still log two refusals, but there would be fewer starts.
        QCOMPARE(started.size(), 3);
        QVERIFY2(rowTexts.contains(QStringLiteral("Waiting to retry (429 Too Many Requests) - 0:01")),
                 qPrintable(rowTexts.join(QLatin1Char('|'))));
        QVERIFY(QFileInfo(msgFilePath(task->mSniffInfo)).size() > 1000);
        // The server's log covers all tests, so events are narrowed to this path before they are
        // counted.
        int refusals = 0;
        for (const QJsonObject &event : mServer.events()) {
            if (event.value(QStringLiteral("path")).toString() == QLatin1String("/media/busy.mp3")
                && event.value(QStringLiteral("status")).toInt() == 429)
                ++refusals;
        }
        QCOMPARE(refusals, 2);
    }

    void theListsComeBackAfterARestart()
    {
        SniffTask *failing = mManager->createTask(mServer.url(QStringLiteral("/status/404")), {}, 0);
        mManager->addDownloadTask(failing);
        SniffTask *paused = mManager->createTask(mServer.url(QStringLiteral("/media/later.mp3")), {}, 0);
        mManager->addDownloadTask(paused);
        // Paused before schedule() so that it never starts; the failing task alone runs, which
        // gives the saved queue one entry of each status.
        mManager->pauseTask(paused, false);
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(failing->mStatus, int(Failed), 120000);
        const int done = mManager->doneTasks().size();
        mManager->saveDownloadLists();

        SniffMgr restarted;
        restarted.loadDownloadLists();
        QCOMPARE(restarted.doneTasks().size(), done);
        // Counts just this test's two tasks, so earlier tests must have finished or removed
        // theirs.
        QCOMPARE(restarted.downloadingTasks().size(), 2);
        QCOMPARE(restarted.downloadingTasks().at(0)->mStatus, int(Failed));
        QCOMPARE(restarted.downloadingTasks().at(1)->mStatus, int(Paused));
        QCOMPARE(msgFilePath(restarted.doneTasks().first()->mSniffInfo),
                 msgFilePath(mManager->doneTasks().first()->mSniffInfo));
        QCOMPARE(restarted.runningDownloads(), 0); // nothing resumes unless asked to

        // Switched on before the manager is built and loads its lists. Only the paused task is
        // resumed then; the failed one stays failed.
        QSettings().setValue(kDownload_ResumeOnStartup, true);
        SniffMgr resuming;
        resuming.loadDownloadLists();
        QCOMPARE(resuming.downloadingTasks().at(0)->mStatus, int(Failed));
        QCOMPARE(resuming.downloadingTasks().at(1)->mStatus, int(Downloading));
        // Stops the download just resumed before its manager is destroyed. The two original tasks
        // remain in mManager, failed and paused, through the tests that follow.
        resuming.pauseAllDownloads();
        QSettings().setValue(kDownload_ResumeOnStartup, false);
    }

    // yt-dlp's own words for a refusal reach their cause and its retry rule.
    void realFailuresReachTheirCause_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("cause");
        QTest::addColumn<bool>("awaitsUpdate");
        // A 403 is put down to an outdated engine and makes the task wait for an update; a 404 has
        // no known cause and waits for nothing. The enum values are stored as int to fit the
        // column type.
        QTest::newRow("403") << QStringLiteral("/status/403") << int(FailureCause::EngineOutdated) << true;
        QTest::newRow("404") << QStringLiteral("/status/404") << int(FailureCause::Unknown) << false;
    }

    void realFailuresReachTheirCause()
    {
        QFETCH(QString, path);
        QFETCH(int, cause);
        QFETCH(bool, awaitsUpdate);
        SniffTask *task = mManager->createTask(mServer.url(path), {}, 0);
        mManager->addDownloadTask(task);
        QSignalSpy started(task, &SniffTask::taskStarted);
        QSignalSpy wanted(mManager.get(), &SniffMgr::engineUpdateWanted);
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 120000);
        const QString error = ToolMessage(task->mFinishedInfo).msgMap().value(QStringLiteral("exception")).toString();
        // QVERIFY2 is used so that a mismatch prints the tool's own error text, which is what the
        // cause was derived from.
        QVERIFY2(int(mManager->failureOf(task).cause()) == cause, qPrintable(error));
        QCOMPARE(mManager->awaitsEngineUpdate(task), awaitsUpdate);
        QCOMPARE(wanted.size(), awaitsUpdate ? 1 : 0);
        // One start means that neither failure is retried automatically, unlike the 429 above.
        QCOMPARE(started.size(), 1);
        // Removed only after the checks, as failureOf() and awaitsEngineUpdate() are asked about
        // this very task.
        mManager->removeDownloadingTask(task);
    }

    // Without FFmpeg the tool says so, and the download is a local problem left alone.
    void withoutFfmpegTheCauseIsLocal()
    {
        // A copy beside the application could be found without PATH, and emptying PATH would then
        // not hide FFmpeg.
        QVERIFY2(!QFileInfo::exists(appDir() + QLatin1String("/ffmpeg")), "the test needs FFmpeg from PATH only");
        QTemporaryDir bin;
        for (const char *program : {"python3", "yt-dlp"}) {
            // findExecutable() searches the current PATH, so the links have to be made before PATH
            // is replaced.
            const QString found = QStandardPaths::findExecutable(QLatin1String(program));
            QVERIFY2(!found.isEmpty(), program);
            QVERIFY(QFile::link(found, bin.filePath(QLatin1String(program))));
        }
        const QByteArray path = qgetenv("PATH");
        // Processes started from here on inherit a PATH with nothing but the two links. The old
        // value returns as soon as the task has failed, ahead of the checks, so that a failing
        // check can't leave later code without its programs.
        qputenv("PATH", QFile::encodeName(bin.path()));
        SniffTask *task = mManager->createTask(mServer.url(QStringLiteral("/media/noffmpeg.mp3?seconds=2")), {}, 0);
        mManager->addDownloadTask(task);
        mManager->schedule();
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 120000);
        qputenv("PATH", path);
        const FailureCause found = mManager->failureOf(task);
        QCOMPARE(int(found.cause()), int(FailureCause::LocalProblem));
        QCOMPARE(int(found.local()), int(FailureCause::Local::FfmpegMissing));
        // Permanent because repeating the download can't supply the missing program.
        QVERIFY(found.isPermanent());
        mManager->removeDownloadingTask(task);
    }

private:
    // Members are destroyed in reverse order, so the server outlives the manager even if
    // cleanupTestCase() has not released it.
    MediaServer mServer;
    std::unique_ptr<SniffMgr> mManager;
    QString mFolder;
};

TUNAVO_TEST_MAIN_CORE(TestDownloadFlow)
#include "tst_downloadflow.moc"
