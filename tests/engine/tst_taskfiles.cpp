/*
 * Builds an album folder on disk, hands removeTaskFiles a finished task whose record names that
 * folder, and compares what is left with what the row expects. The record is one JSON line of type
 * "finished" with the folder path and the track names, plus the lyrics names where a row has some.
 * The rows share one temporary directory, and a file outside the albums is written again before
 * each removal and must survive it.
 */
#include "engine/manager/taskfiles.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// What removing a finished album with its files takes from the disk: the tracks and the lyrics
// files its record names, then the folder if nothing else is left in it.
class TestTaskFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    static void touch(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

private slots:
    void anAlbumGoesWithWhatItsRecordNames_data()
    {
        QTest::addColumn<QStringList>("lyrics");   // "lyrics_files" of the record; none: older records
        QTest::addColumn<QStringList>("present");  // the album folder's files beside its two tracks
        QTest::addColumn<QStringList>("left");     // what stays; empty: the folder went too
        QTest::newRow("tracks and their lyrics")
            << QStringList{QStringLiteral("01 - A.lrc")} << QStringList{QStringLiteral("01 - A.lrc")} << QStringList();
        QTest::newRow("a record from before lyrics keeps a lyrics file it does not name")
            << QStringList() << QStringList{QStringLiteral("01 - A.lrc")} << QStringList{QStringLiteral("01 - A.lrc")};
        QTest::newRow("the user's own file stays, and the folder with it")
            << QStringList{QStringLiteral("01 - A.lrc")} << QStringList{QStringLiteral("01 - A.lrc"), QStringLiteral("notes.txt")}
            << QStringList{QStringLiteral("notes.txt")};
        // The album lies directly in mDir, so "../outside.lrc" leads to the file the test puts
        // there and ".." to mDir itself. The two tracks are still removed, which leaves the folder
        // empty, so it goes too.
        QTest::newRow("names that leave the folder are not followed")
            << QStringList{QStringLiteral("../outside.lrc"), QStringLiteral("..")} << QStringList() << QStringList();
    }

    void anAlbumGoesWithWhatItsRecordNames()
    {
        QFETCH(QStringList, lyrics);
        QFETCH(QStringList, present);
        QFETCH(QStringList, left);
        // The folder is named after the first ten characters of the row's tag, such as "tracks
        // and" or "names that". A new row has to differ from the others within those ten, or it
        // would work in a folder another row may have left files in.
        const QString album = mDir.filePath(QString::fromLatin1(QTest::currentDataTag()).left(10));
        QVERIFY(QDir().mkpath(album));
        const QString outside = mDir.filePath(QStringLiteral("outside.lrc"));
        touch(outside);
        const QStringList tracks{QStringLiteral("01 - A.mp3"), QStringLiteral("02 - B.mp3")};
        for (const QString &name : tracks + present)
            touch(QDir(album).filePath(name));

        QJsonObject msg{{QStringLiteral("filepath"), album}, {QStringLiteral("track_count"), tracks.size()},
                        {QStringLiteral("tracks"), QJsonArray::fromStringList(tracks)}};
        // Without lyrics the key is left out, not written as an empty array, because that is how
        // an older record looks.
        if (!lyrics.isEmpty())
            msg.insert(QStringLiteral("lyrics_files"), QJsonArray::fromStringList(lyrics));
        const QByteArray line = QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("finished")},
                                                          {QStringLiteral("msg"), msg}})
                                    .toJson(QJsonDocument::Compact);
        SniffTask task;
        task.mStatus = Finished;
        task.mDeleteFile = true;
        task.mSniffInfo = line;
        task.mFinishedInfo = line;
        removeTaskFiles(&task);

        QCOMPARE(QDir(album).exists(), !left.isEmpty());
        if (!left.isEmpty())
            QCOMPARE(QDir(album).entryList(QDir::Files, QDir::Name), left);
        QVERIFY(QFile::exists(outside));
    }
};

TUNAVO_TEST_MAIN_CORE(TestTaskFiles)
#include "tst_taskfiles.moc"
