/*
 * Exercises task records from construction to saved cover: numbering of temporary folders, status
 * announcements, usage events, copying, searching and naming of cover files. The cases build tasks
 * directly, write their fields by hand, and then check return values, emitted signals, settings or
 * files on disk. Settings are shared by the whole run, so the setup stores the folders before any
 * task exists, and cases that depend on an exact count seed the counters themselves. Counts reach
 * the settings with a delay, which is why several cases flush the counter first or poll for the
 * stored value.
 */
#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/statusevent.h"
#include "engine/tasks/taskcounter.h"
#include "engine/tasks/taskid.h"
#include "engine/tasks/usageevents.h"
#include "tests/common/pngbytes.h"
#include "tests/common/testenvironment.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>


namespace {

using TaskSignal = void (SniffTask::*)(const SniffTask *);

// Pairs each signal with the name the data rows use for it. The shared signature lets one loop
// connect them all. A signal left out of this list would go unnoticed if it were emitted by
// mistake.
const QList<QPair<QString, TaskSignal>> kSignals = {
    {QStringLiteral("taskStarted"), &SniffTask::taskStarted},
    {QStringLiteral("taskPaused"), &SniffTask::taskPaused},
    {QStringLiteral("taskResumed"), &SniffTask::taskResumed},
    {QStringLiteral("taskSniffed"), &SniffTask::taskSniffed},
    {QStringLiteral("taskDownloading"), &SniffTask::taskDownloading},
    {QStringLiteral("taskConverting"), &SniffTask::taskConverting},
    {QStringLiteral("taskFinished"), &SniffTask::taskFinished},
    {QStringLiteral("taskpreprosessed"), &SniffTask::taskpreprosessed},
};

} // namespace

// QtTest finds the private slots through the meta-object and runs them in declaration order. A
// slot ending in _data is not a test itself: it supplies the rows for the slot of the same name,
// which then runs once per row.
class TestSniffTask : public QObject
{
    Q_OBJECT

private:
    // Set once in the setup and only read afterwards, as the base of the expected .temp and .thumb
    // paths.
    QString mDownloadDir;

private slots:
    // QtTest calls this once before the first test, so the folder settings are in place for every
    // task made later.
    void initTestCase()
    {
        mDownloadDir = QDir::homePath() + QLatin1String("/Music/dl");
        QSettings().setValue(kLocation_DownloadDir, mDownloadDir);
        QSettings().setValue(kLocation_ConvertDir, QString(QDir::homePath() + QLatin1String("/Music/conv")));
    }

    // Each row names a kind, the number expected in its folder name, and both counters afterwards.
    // An empty number means that no folder is assigned.
    void constructionNumbersTheTemporaryFolder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("downloadNum");
        QTest::addColumn<int>("convertNum");
        // The counters start at download 16 and conversion 5.
        QTest::newRow("download") << int(DownloadTaskKind) << QStringLiteral("17") << 17 << 5;
        // Conversions draw on their own counter: 5 becomes 6, and the download count stays at 16.
        QTest::newRow("conversion") << int(ConvertTaskKind) << QStringLiteral("6") << 16 << 6;
        QTest::newRow("added conversion") << int(AddedConvertTaskKind) << QStringLiteral("6") << 16 << 6;
        // A restored record gets no new folder and uses up no number, so both counters keep their
        // seeds.
        QTest::newRow("restored record") << int(RestoredTaskKind) << QString() << 16 << 5;
        QTest::newRow("other kind") << 9 << QString() << 16 << 5;
    }

    void constructionNumbersTheTemporaryFolder()
    {
        QFETCH(int, kind);
        QFETCH(QString, number);
        QFETCH(int, downloadNum);
        QFETCH(int, convertNum);
        // Writes out any count still pending from an earlier test. Without this, that late write
        // could replace the seeds set next.
        TaskCounter::flush();
        QSettings().setValue(kDownloadNum, 16);
        QSettings().setValue(kConvertNum, 5);

        // Owns the task, so it is deleted at the end of the scope even when a failed check returns
        // early.
        QObject parent;
        const SniffTask *task = new SniffTask(&parent, kind);
        // The count reaches the settings a moment later, not with every task.
        QTRY_COMPARE(QSettings().value(kDownloadNum).toInt(), downloadNum);
        QCOMPARE(task->parent(), &parent);
        QCOMPARE(task->mStatus, int(Waiting));
        if (number.isEmpty()) {
            QVERIFY(task->mTempDir.isEmpty());
        } else {
            // The root is escaped because characters such as the dot in .temp have a meaning in a
            // pattern. With number 17, the rest of the path must be exactly "17_" followed by
            // eleven id characters.
            const QRegularExpression name(QLatin1Char('^') + QRegularExpression::escape(tempRoot(false))
                                          + number + QLatin1String("_[A-Za-z0-9_-]{11}$"));
            QVERIFY2(name.match(task->mTempDir).hasMatch(), qPrintable(task->mTempDir));
            QVERIFY(QDir(mDownloadDir + QLatin1String("/.temp")).exists());
            QVERIFY(!QDir(task->mTempDir).exists()); // made later, by the operator that needs it
        }
        QTRY_COMPARE(QSettings().value(kConvertNum).toInt(), convertNum);
    }

    void missingCounterStartsAtOne()
    {
        // Has to come before the key is removed, or a pending count could bring the key back.
        TaskCounter::flush();
        QSettings().remove(kDownloadNum);
        const SniffTask task(nullptr, DownloadTaskKind);
        QVERIFY(task.mTempDir.startsWith(tempRoot(false) + QLatin1String("1_")));
        // Forces the delayed write, so the stored value can be compared at once instead of polled
        // for.
        TaskCounter::flush();
        QCOMPARE(QSettings().value(kDownloadNum).toInt(), 1);
    }

    // Seeded with 100, the 500 tasks must end at folder number 600, while the settings file keeps
    // its modification time for the whole loop.
    void aLongPlaylistWritesTheCountOnce()
    {
        TaskCounter::flush();
        QSettings().setValue(kDownloadNum, 100);
        const QString file = QSettings().fileName();
        const QDateTime written = QFileInfo(file).lastModified();
        QObject parent;
        QStringList folders;
        for (int i = 0; i < 500; ++i)
            folders += (new SniffTask(&parent, DownloadTaskKind))->mTempDir;
        QVERIFY(folders.last().startsWith(tempRoot(false) + QLatin1String("600_")));
        // Must stay ahead of the polling check below, because the count is expected to be written
        // during that wait.
        QCOMPARE(QFileInfo(file).lastModified(), written); // no write per task
        QTRY_COMPARE(QSettings().value(kDownloadNum).toInt(), 600);
    }

    void taskIdsAreElevenUrlSafeCharactersAndNeverRepeat()
    {
        // A set drops duplicates, so its final size of 1000 proves that no id came up twice.
        QSet<QString> ids;
        for (int i = 0; i < 1000; ++i) {
            const QString id = makeTaskId();
            QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{11}$")).match(id).hasMatch());
            ids.insert(id);
        }
        QCOMPARE(ids.size(), 1000);
    }

    // Tasks made in one go (a pasted batch, one scheduling pass) each get a folder of their own.
    void tasksMadeTogetherGetTheirOwnFolders()
    {
        QSettings().setValue(kDownloadNum, 16);
        const SniffTask first(nullptr, DownloadTaskKind);
        QSettings().setValue(kDownloadNum, 16); // as when two managers share the counter
        const SniffTask second(nullptr, DownloadTaskKind);
        // Only the whole paths are compared. The counter was set back to 16 in between, so the
        // number alone is not relied on to tell the folders apart.
        QVERIFY(first.mTempDir != second.mTempDir);

        const QString prefix = tempRoot(true) + QLatin1String("0_");
        QSet<QString> folders;
        // Each folder is created before the next is requested, so every later call has to avoid
        // the names already on disk.
        for (int i = 0; i < 50; ++i) {
            const QString folder = unusedTaskFolder(prefix);
            QVERIFY(!QFileInfo::exists(folder));
            QVERIFY(QDir().mkpath(folder));
            folders.insert(folder);
        }
        QCOMPARE(folders.size(), 50);
    }

    // Several statuses may share a signal: 4 and 5 both announce taskFinished, 6 and 7 both
    // taskpreprosessed. No row expects taskStarted or taskSniffed, so the test also proves that
    // setStatus leaves those two silent.
    void setStatusAnnouncesTheNewStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("announcement");
        QTest::newRow("0") << 0 << QStringLiteral("taskResumed");
        QTest::newRow("1") << 1 << QStringLiteral("taskDownloading");
        QTest::newRow("2") << 2 << QStringLiteral("taskPaused");
        QTest::newRow("3") << 3 << QStringLiteral("taskConverting");
        QTest::newRow("4") << 4 << QStringLiteral("taskFinished");
        QTest::newRow("5") << 5 << QStringLiteral("taskFinished");
        QTest::newRow("6") << 6 << QStringLiteral("taskpreprosessed");
        QTest::newRow("7") << 7 << QStringLiteral("taskpreprosessed");
        // The empty name equals no entry in the signal list, so every signal must stay silent,
        // though the status itself is still stored.
        QTest::newRow("unknown") << 8 << QString();
    }

    void setStatusAnnouncesTheNewStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, announcement);
        SniffTask task;
        task.mOptions.insert(QStringLiteral("fromPlaylist"), QStringLiteral("1")); // no usage events
        // Collects the senders under the signal's name. The signals are delivered directly within
        // one thread, so the lists are complete as soon as setStatus returns.
        QMap<QString, QList<const SniffTask *>> heard;
        for (const auto &taskSignal : kSignals) {
            connect(&task, taskSignal.second, this, [&heard, name = taskSignal.first](const SniffTask *sender) {
                heard[name].append(sender);
            });
        }

        for (int round = 1; round <= 2; ++round) { // the same status again is announced again
            task.setStatus(status);
            QCOMPARE(task.mStatus, status);
            for (const auto &taskSignal : kSignals) {
                const bool expected = taskSignal.first == announcement;
                // The lists grow across rounds: the expected signal has one entry after the first
                // round and two after the second, all others none. A name never heard reads as an
                // empty list.
                QCOMPARE(heard.value(taskSignal.first).size(), expected ? round : 0);
                if (expected)
                    QCOMPARE(heard.value(taskSignal.first).last(), &task);
            }
        }
    }

    void onlyTheEndsOfARunAreReported()
    {
        // Keyed by old and new status. A run going 1, 3, 4 reports twice: leaving 1 for 3 counts
        // as a successful clip, and 3 to 4 as a successful conversion.
        const QMap<QPair<int, int>, QStringList> reported = {
            {{1, 3}, {QStringLiteral("Download"), QStringLiteral("ClipSuccessRate"), QStringLiteral("Success")}},
            {{1, 4}, {QStringLiteral("Download"), QStringLiteral("ClipSuccessRate"), QStringLiteral("Success")}},
            {{1, 5}, {QStringLiteral("Download"), QStringLiteral("ClipSuccessRate"), QStringLiteral("Fail")}},
            {{1, 6}, {QStringLiteral("Convert"), QStringLiteral("ClipSuccessRate"), QStringLiteral("Success")}},
            {{3, 4}, {QStringLiteral("Download"), QStringLiteral("ConvertSuccessRate"), QStringLiteral("Success")}},
            {{3, 5}, {QStringLiteral("Download"), QStringLiteral("ConvertSuccessRate"), QStringLiteral("Fail")}},
        };
        // Tries all 81 pairs of 0 to 8, including a status followed by itself. The six listed
        // pairs must give their event, and the other 75 an empty one.
        for (int from = 0; from <= 8; ++from) {
            for (int to = 0; to <= 8; ++to) {
                const StatusEvent event = statusChangeEvent(from, to);
                const QStringList expected = reported.value({from, to});
                const QStringList actual = event.isEmpty() ? QStringList()
                                                           : QStringList{event.category, event.action, event.label};
                QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 -> %2").arg(from).arg(to)));
            }
        }
    }

    void playlistEntriesReportNoStatusEvents()
    {
        // Listens to the shared instance, so it hears events from both tasks below.
        QSignalSpy reported(UsageEvents::instance(), &UsageEvents::reported);
        SniffTask entry;
        entry.mOptions.insert(QStringLiteral("fromPlaylist"), QStringLiteral("My List"));
        entry.setStatus(Downloading);
        entry.setStatus(Finished);
        SniffTask clip;
        clip.setStatus(Downloading);
        clip.setStatus(Downloading); // a repeated status is no change
        clip.setStatus(Failed);

        // One event in total: the playlist entry adds none, although its Downloading to Finished
        // run would otherwise count, and the clip reports just its failure.
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.first(), (QVariantList{QStringLiteral("Download"), QStringLiteral("ClipSuccessRate"),
                                                 QStringLiteral("Fail")}));
    }

    void copyKeepsEverythingButTheConvertingLine()
    {
        QObject parent;
        // Kind 9 is given no folder of its own, so the temporary path is filled in by hand below.
        SniffTask original(&parent, 9);
        original.mUrl = QStringLiteral("http://127.0.0.1/watch?v=1");
        original.mStatus = Paused;
        original.mSniffInfo = "sniff";
        original.mDownloadingInfo = "downloading";
        original.mConvertingInfo = "converting";
        original.mFinishedInfo = "finished";
        original.mMediaInfo = "media";
        original.mTempDir = QStringLiteral("/tmp/.temp/3_abc");
        original.mCoverPath = QStringLiteral("/tmp/.thumb/a.png");
        original.mOptions = {{QStringLiteral("fromPlaylist"), QStringLiteral("x")}};
        // A made-up address that is only compared. It shows that copies take over the pointer
        // itself.
        original.mThumbOperator = reinterpret_cast<ThumbOperator *>(0x10);
        original.mRemoveOnStop = original.mHasOperator = original.mDeleteFile = true;

        // Compares every field a copy must share. The parent and the converting line are left out
        // because they are meant to differ, and are checked separately.
        auto sameRecord = [&original](const SniffTask &copy) {
            return copy.mUrl == original.mUrl && copy.mStatus == original.mStatus
                   && copy.mSniffInfo == original.mSniffInfo && copy.mDownloadingInfo == original.mDownloadingInfo
                   && copy.mFinishedInfo == original.mFinishedInfo && copy.mMediaInfo == original.mMediaInfo
                   && copy.mTempDir == original.mTempDir && copy.mCoverPath == original.mCoverPath
                   && copy.mOptions == original.mOptions && copy.mThumbOperator == original.mThumbOperator
                   && copy.mRemoveOnStop && copy.mHasOperator && copy.mDeleteFile;
        };
        const SniffTask copy(original);
        QVERIFY(sameRecord(copy));
        // A copy-constructed task has no parent, so whoever makes the copy is responsible for its
        // lifetime.
        QCOMPARE(copy.parent(), nullptr);
        QVERIFY(copy.mConvertingInfo.isEmpty());

        QObject otherParent;
        SniffTask assigned(&otherParent, 9);
        // Assignment differs from copy construction here: the target keeps its own converting line
        // and its own parent, whereas a new copy starts with an empty line.
        assigned.mConvertingInfo = "its own";
        assigned = original;
        QVERIFY(sameRecord(assigned));
        QCOMPARE(assigned.parent(), &otherParent);
        QCOMPARE(assigned.mConvertingInfo, QByteArray("its own"));
    }

    void matchesTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("matches");
        // An empty word list filters nothing out, so it matches even a record that has no title.
        QTest::newRow("no words") << QStringLiteral("anything") << QStringList() << true;
        QTest::newRow("no words, no title") << QString() << QStringList() << true;
        // Words are looked for anywhere in the title, in any order and any case: "abc" is found
        // inside "abcd", and "XYZ" matches "xyz".
        QTest::newRow("every word, any case") << QStringLiteral("xyz abcd")
                                              << QStringList{QStringLiteral("abc"), QStringLiteral("XYZ")} << true;
        QTest::newRow("one word missing") << QStringLiteral("abc")
                                          << QStringList{QStringLiteral("abc"), QStringLiteral("XYZ")} << false;
        QTest::newRow("no title") << QString() << QStringList{QStringLiteral("a")} << false;
        // Case folding must cover letters beyond ASCII: "été" has to find "Été".
        QTest::newRow("accented") << QStringLiteral("Café Été") << QStringList{QStringLiteral("été")} << true;
    }

    void matchesTitle()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, words);
        QFETCH(bool, matches);
        SniffTask task;
        // A null title leaves the sniff line empty, as in a record not sniffed yet. The title goes
        // into the JSON unescaped, so row titles must not contain quotes or backslashes.
        if (!title.isNull())
            task.mSniffInfo = "{\"type\":\"sniff\",\"msg\":{\"title\":\"" + title.toUtf8() + "\"}}";
        QCOMPARE(task.matchesTitle(words), matches);
    }

    // What a search reads is kept, and read again whenever the line or the URL changes,
    // whichever way it is changed.
    void searchesFollowEveryChangeOfTheRecord()
    {
        SniffTask task;
        task.mSniffInfo = "{\"type\":\"sniff\",\"msg\":{\"title\":\"First Tune\"}}";
        task.mUrl = QStringLiteral("/music/old.mp3");
        // These first searches make the task read its title and file name, so the later checks
        // would catch stale values.
        QVERIFY(task.matchesTitle({QStringLiteral("FIRST")}));
        QVERIFY(!task.hasThumbnail());
        QVERIFY(task.matchesFileName({QStringLiteral("old")}));

        task.mSniffInfo = "{\"type\":\"sniff\",\"msg\":{\"title\":\"Second\",\"thumbnail\":\"http://x/t.jpg\"}}";
        task.mUrl = QStringLiteral("/music/new.mp3");
        QVERIFY(!task.matchesTitle({QStringLiteral("first")}));
        QCOMPARE(task.lowerTitle(), QStringLiteral("second"));
        QVERIFY(task.hasThumbnail());
        QVERIFY(task.matchesFileName({QStringLiteral("NEW")}));

        // Both words are six bytes long, so the line keeps its length, and a change check based on
        // size alone would miss this edit.
        task.mSniffInfo.replace("Second", "Third!"); // changed in place
        QCOMPARE(task.lowerTitle(), QStringLiteral("third!"));
        QCOMPARE(task.title(), QStringLiteral("Third!"));
        SniffTask copy;
        copy = task;
        QCOMPARE(copy.lowerTitle(), QStringLiteral("third!"));
        task.mSniffInfo.clear();
        QCOMPARE(task.lowerTitle(), QString());
    }

    void matchesFileName_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("matches");
        QTest::newRow("local file") << QStringLiteral("/music/My Song.mp3") << QStringList{QStringLiteral("song")} << true;
        // Only the last part of the path is searched, so the folder "music" does not match.
        QTest::newRow("folder is not the name") << QStringLiteral("/music/My Song.mp3")
                                                << QStringList{QStringLiteral("music")} << false;
        // A local path is not parsed as a URL: the "#" stays in the name instead of starting a
        // fragment.
        QTest::newRow("hash in a local name") << QStringLiteral("/music/a#b.mp3") << QStringList{QStringLiteral("A#B")} << true;
        // For a web address, "b%20c.m4a" is searched as "b c.m4a", and the query after "?" is
        // ignored.
        QTest::newRow("encoded URL is decoded") << QStringLiteral("http://127.0.0.1/x/b%20c.m4a?q=song")
                                                << QStringList{QStringLiteral("b c")} << true;
        QTest::newRow("query is not the name") << QStringLiteral("http://127.0.0.1/x/b.m4a?q=song")
                                               << QStringList{QStringLiteral("song")} << false;
    }

    void matchesFileName()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, words);
        QFETCH(bool, matches);
        SniffTask task;
        task.mUrl = url;
        QCOMPARE(task.matchesFileName(words), matches);
    }

    void saveCover_data()
    {
        QTest::addColumn<QString>("tempDir");
        QTest::addColumn<QString>("expectedName"); // empty: a fresh task id
        // The cover takes the last part of the temporary folder's path and adds .png, so
        // 17_AbCdEfGhIjK gives 17_AbCdEfGhIjK.png.
        QTest::newRow("named after the task") << QStringLiteral("/x/.temp/17_AbCdEfGhIjK") << QStringLiteral("17_AbCdEfGhIjK.png");
        QTest::newRow("no folder") << QString() << QString();
    }

    // The cover is the task's, not the title's: the file path the tool reported plays no part.
    void saveCover()
    {
        QFETCH(QString, tempDir);
        QFETCH(QString, expectedName);
        SniffTask task;
        task.mTempDir = tempDir;
        task.mSniffInfo = "{\"type\":\"sniff\",\"msg\":{\"filepath\":\"../../evil/Song.m4a\"}}";
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        task.saveCover(pngOf(image));

        const QFileInfo cover(task.mCoverPath);
        // The cover goes under the configured download folder, even though this task's temporary
        // folder lies under /x.
        QCOMPARE(cover.absolutePath(), mDownloadDir + QLatin1String("/.thumb"));
        if (expectedName.isEmpty())
            QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{11}\\.png$")).match(cover.fileName()).hasMatch());
        else
            QCOMPARE(cover.fileName(), expectedName);
        // Reading the file back as PNG shows that a complete image was written, still 40 by 30 and
        // not scaled.
        const QImage saved(task.mCoverPath, "PNG");
        QCOMPARE(saved.size(), image.size());
    }
};

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included here, after the class.
TUNAVO_TEST_MAIN_GUI(TestSniffTask)
#include "tst_snifftask.moc"
