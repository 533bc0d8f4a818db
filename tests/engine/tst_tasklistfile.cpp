/*
 * Checks saving and loading of the task list files against bytes put together by hand, so a change
 * of the layout on both sides at once still shows. Bytes and fixture() describe the format,
 * fillFirstRecord() gives the matching task, and the tests go from one to the other through
 * saveList and loadList. Further tests feed the loader cut or altered files, which must yield the
 * records before the damage and move the file aside under a name that takeDamagedListFiles returns
 * once. The last ones cover background saves and a save that runs out of room. Each test starts
 * with an empty data folder and its own task owner.
 */
#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "engine/lists/listwriter.h"
#include "engine/lists/tasklistfile.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "tests/common/testenvironment.h"

#include <QSettings>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>

namespace {

// Builds list file bytes by hand, independently of QDataStream.
struct Bytes
{
    QByteArray data;

    // Big-endian, the byte order QDataStream uses by default: 2 becomes 00 00 00 02. Like the
    // other writers it returns the object, so a chain of calls reads in the order of the fields.
    Bytes &u32(quint32 value)
    {
        char raw[4];
        qToBigEndian(value, raw);
        data.append(raw, 4);
        return *this;
    }
    // The length counts bytes, not characters, and the UTF-16 units follow with the high byte
    // first: "add" is the length 6, then 00 61 00 64 00 64. A null string is only the length
    // 0xFFFFFFFF, while an empty one has the length 0, so the two stay distinct in the file.
    Bytes &string(const QString &text)
    {
        if (text.isNull())
            return u32(0xFFFFFFFF);
        u32(quint32(text.size() * 2));
        for (const QChar c : text) {
            data.append(char(c.unicode() >> 8));
            data.append(char(c.unicode() & 0xFF));
        }
        return *this;
    }
    // A QVariant holding a byte array: type 12, the null flag 0, then the array.
    Bytes &variantBytes(const QByteArray &bytes)
    {
        // The flag stays 0 for a null array as well; that case shows only in the length
        // 0xFFFFFFFF, where an empty array has 0. Type, flag and length make 4 + 1 + 4 = 9 bytes
        // before the content, a figure the offsets in the damage test rely on.
        u32(12);
        data.append(char(0));
        if (bytes.isNull())
            return u32(0xFFFFFFFF);
        u32(quint32(bytes.size()));
        data.append(bytes);
        return *this;
    }
};

// The é checks that text outside ASCII survives. It is a single UTF-16 unit, so the address has 26
// units and takes 52 bytes after its length.
const QString kUrl = QStringLiteral("http://127.0.0.1/watch?v=é");
const QByteArray kSniff = "{\n    \"msg\": {\n        \"title\": \"Café\"\n    },\n    \"type\": \"sniff\"\n}\n";

// Two records: one with every field set (an empty, not null, media line among them), one
// as fresh as a task gets.
QByteArray fixture()
{
    Bytes b;
    b.u32(2);
    // The order is address, status, then the sniff, finished and media lines. The finished line is
    // null and the media line empty, and the reading test checks that they come back that way.
    b.string(kUrl).u32(4).variantBytes(kSniff).variantBytes(QByteArray()).variantBytes(QByteArray(""));
    b.string(QStringLiteral("/dl/.temp/17_AAAAAAAAAAA"));
    b.u32(3); // the map from the greatest key down
    b.string(QStringLiteral("fromPlaylist")).string(QStringLiteral("My List"));
    b.string(QStringLiteral("add_playlist_index")).string(QStringLiteral("true"));
    b.string(QStringLiteral("add")).string(QStringLiteral(""));
    b.string(QString()).variantBytes("{\"type\":\"downloading\"}");
    // The second record has nothing set: null strings and arrays, status 0 and a map with no
    // entries. Its null address takes just 4 bytes, which the damage test uses to find the fields
    // behind it.
    b.string(QString()).u32(0).variantBytes(QByteArray()).variantBytes(QByteArray()).variantBytes(QByteArray());
    b.string(QString()).u32(0).string(QString()).variantBytes(QByteArray());
    return b.data;
}

void fillFirstRecord(SniffTask *task)
{
    task->mUrl = kUrl;
    task->mStatus = Finished;
    task->mSniffInfo = kSniff;
    task->mMediaInfo = QByteArray("");
    task->mTempDir = QStringLiteral("/dl/.temp/17_AAAAAAAAAAA");
    task->mOptions = {{QStringLiteral("add"), QStringLiteral("")},
                      {QStringLiteral("add_playlist_index"), QStringLiteral("true")},
                      {QStringLiteral("fromPlaylist"), QStringLiteral("My List")}};
    task->mDownloadingInfo = "{\"type\":\"downloading\"}";
    task->mConvertingInfo = "{\"type\":\"converting\"}"; // never saved
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so a comparison with real content fails for a
// missing file too. Where absence itself matters, the tests ask QFile::exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTaskListFile : public QObject
{
    Q_OBJECT

private:
    QString mDownloadDir;
    QObject *mOwner = nullptr; // the owner of every loaded task, fresh for each test

private slots:
    void initTestCase()
    {
        mDownloadDir = QDir::homePath() + QLatin1String("/Music/dl");
        QSettings().setValue(kLocation_DownloadDir, mDownloadDir);
        QSettings().setValue(kLocation_ConvertDir, QString(QDir::homePath() + QLatin1String("/Music/conv")));
    }

    // Runs before each test and each data row. Removing the resume setting and the data folder
    // keeps a row that switched resuming on, or a list left on disk, from changing the outcome of
    // the next one.
    void init()
    {
        mOwner = new QObject(this);
        QSettings().remove(kDownload_ResumeOnStartup);
        QDir(appDataDir()).removeRecursively();
    }

    // Deleting the owner also deletes the tasks loaded under it, as they are its children.
    void cleanup() { delete mOwner; }

    void writesTheRecordLayoutByteForByte()
    {
        SniffTask first(nullptr, 9);
        fillFirstRecord(&first);
        SniffTask fresh(nullptr, 9);
        QVERIFY(saveList({&first, &fresh}, doneListPath()));
        QCOMPARE(readFile(doneListPath()), fixture());
    }

    void readsTheRecordLayout()
    {
        writeFile(doneListPath(), fixture());
        const QList<SniffTask *> tasks = loadList(doneListPath(), TaskListKind::Download, mOwner);
        QCOMPARE(tasks.size(), 2);
        SniffTask expected(nullptr, 9);
        fillFirstRecord(&expected);
        const SniffTask *task = tasks.first();
        QCOMPARE(task->parent(), mOwner);
        QCOMPARE(task->mUrl, expected.mUrl);
        QCOMPARE(task->mStatus, expected.mStatus);
        QCOMPARE(task->mSniffInfo, expected.mSniffInfo);
        QVERIFY(task->mFinishedInfo.isNull());
        QVERIFY(!task->mMediaInfo.isNull() && task->mMediaInfo.isEmpty());
        QCOMPARE(task->mTempDir, expected.mTempDir);
        QCOMPARE(task->mOptions, expected.mOptions);
        QVERIFY(task->mCoverPath.isNull());
        QCOMPARE(task->mDownloadingInfo, expected.mDownloadingInfo);
        QVERIFY(task->mConvertingInfo.isEmpty());
        // The fresh record was waiting and comes back paused.
        QCOMPARE(tasks.at(1)->mStatus, int(Paused));
        QVERIFY(tasks.at(1)->mTempDir.isNull());
        // A marker lying beside a list makes the next load set that list aside, as
        // strayMarkerSetsOnlyItsOwnListAside shows, so a load that went well must not leave one.
        QVERIFY(!QFile::exists(doneListPath() + QLatin1String(".tag")));
    }

    // An album split by chapters is one record: the tool's finished line names its folder's
    // tracks, so the record layout stays what it always was and a record without them (every
    // list written before, see readsTheRecordLayout) is one file.
    void anAlbumComesBackAsOneRecordWithItsTracks()
    {
        SniffTask album(nullptr, 9);
        album.mUrl = QStringLiteral("https://e.com/album");
        album.mStatus = Finished;
        // The J delimiter is needed because the text holds a closing parenthesis followed by a
        // quote, after "Album (2", which would end a plain raw string there. The path differs from
        // the one in the finished line, so the check below can tell which line it was read from.
        album.mSniffInfo = R"J({"type":"sniff","msg":{"title":"Album","filepath":"/m/Album (2)"}})J";
        album.mFinishedInfo = R"({"type":"finished","msg":{"ret_code":0,"filepath":"/t/Album","filetype":"MP3",)"
                              R"("track_count":2,"tracks":["01 - One.mp3","02 - Two.mp3"]}})";
        SniffTask song(nullptr, 9);
        song.mStatus = Finished;
        song.mFinishedInfo = R"({"type":"finished","msg":{"ret_code":0,"filepath":"/t/Song.mp3"}})";
        QVERIFY(saveList({&album, &song}, doneListPath()));

        const QList<SniffTask *> tasks = loadList(doneListPath(), TaskListKind::Download, mOwner);
        QCOMPARE(tasks.size(), 2);
        QCOMPARE(tasks.first()->mStatus, int(Finished));
        QCOMPARE(msgTrackCount(tasks.first()->mFinishedInfo), 2);
        QCOMPARE(msgTracks(tasks.first()->mFinishedInfo), (QStringList{QStringLiteral("01 - One.mp3"), QStringLiteral("02 - Two.mp3")}));
        QCOMPARE(msgFilePath(tasks.first()->mSniffInfo), QStringLiteral("/m/Album (2)"));
        QCOMPARE(msgTrackCount(tasks.last()->mFinishedInfo), 0);
        QVERIFY(msgTracks(tasks.last()->mFinishedInfo).isEmpty());
    }

    void emptyListIsAZeroCount()
    {
        QVERIFY(saveList({}, downloadListPath()));
        // The whole file is the record count, four zero bytes.
        QCOMPARE(readFile(downloadListPath()), QByteArray(4, '\0'));
        QVERIFY(loadList(downloadListPath(), TaskListKind::Download, mOwner).isEmpty());
        QVERIFY(loadList(convertListPath(), TaskListKind::Convert, mOwner).isEmpty()); // missing file
        QVERIFY(!QFile::exists(convertListPath() + QLatin1String(".tag")));
        QCOMPARE(takeDamagedListFiles(), QStringList());
    }

    void unfinishedTasksComeBackByTheResumeSetting_data()
    {
        QTest::addColumn<bool>("conversions");
        QTest::addColumn<bool>("resume");
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("restored");
        // These statuses mean work was still open when the list was saved. Without resuming, a
        // download comes back Paused and a conversion Preprocessed; with it, both come back
        // Waiting, whichever of the six was saved.
        const QList<int> unfinished = {Waiting, Downloading, Paused, Converting, Preprocessed, PreprocessFailed};
        for (int saved : unfinished) {
            QTest::addRow("download %d", saved) << false << false << saved << int(Paused);
            QTest::addRow("conversion %d", saved) << true << false << saved << int(Preprocessed);
            QTest::addRow("download %d, resume", saved) << false << true << saved << int(Waiting);
            QTest::addRow("conversion %d, resume", saved) << true << true << saved << int(Waiting);
        }
        // Settled tasks keep their status. The download rows have resuming on, to show that it
        // does not start a finished or failed task again.
        for (int saved : {Finished, Failed}) {
            QTest::addRow("download %d", saved) << false << true << saved << saved;
            QTest::addRow("conversion %d", saved) << true << false << saved << saved;
        }
    }

    void unfinishedTasksComeBackByTheResumeSetting()
    {
        QFETCH(bool, conversions);
        QFETCH(bool, resume);
        QFETCH(int, saved);
        QFETCH(int, restored);
        QSettings().setValue(kDownload_ResumeOnStartup, resume);
        const QString path = conversions ? convertListPath() : downloadListPath();
        SniffTask task(nullptr, 9);
        task.mStatus = saved;
        task.mOptions.insert(QStringLiteral("fromPlaylist"), QStringLiteral("1")); // no usage events
        QVERIFY(saveList({&task}, path));

        const QList<SniffTask *> tasks =
            loadList(path, conversions ? TaskListKind::Convert : TaskListKind::Download, mOwner);
        QCOMPARE(tasks.size(), 1);
        QCOMPARE(tasks.first()->mStatus, restored);
    }

    // Wherever a file ends early, the records before the cut load and the file is kept aside.
    void truncatedFileKeepsTheRecordsBeforeTheCut()
    {
        SniffTask first(nullptr, 9);
        fillFirstRecord(&first);
        QVERIFY(saveList({&first}, doneListPath()));
        // The count takes four bytes whether it says 1 or 2, so the size of a list with only the
        // first record is also the offset where that record ends in the two-record fixture.
        const int firstEnd = readFile(doneListPath()).size();
        const QByteArray whole = fixture();
        // Cuts at each length from one byte to one short of the whole. Below firstEnd the first
        // record is incomplete and nothing loads; from firstEnd on it loads alone. A cut exactly
        // at firstEnd still counts as damage, since the count promises a second record.
        for (int size = 1; size < whole.size(); ++size) {
            writeFile(doneListPath(), whole.left(size));
            const int loaded = loadList(doneListPath(), TaskListKind::Download, mOwner).size();
            QCOMPARE(loaded, size < firstEnd ? 0 : 1);
            QVERIFY(!QFile::exists(doneListPath()));
            QVERIFY(!QFile::exists(doneListPath() + QLatin1String(".tag")));
            const QStringList aside = takeDamagedListFiles();
            QCOMPARE(aside.size(), 1);
            QCOMPARE(readFile(aside.first()), whole.left(size));
            QFile::remove(aside.first());
        }
        // The uncut file is the counter-check: both records load, nothing is reported and the file
        // stays where it was.
        writeFile(doneListPath(), whole);
        QCOMPARE(loadList(doneListPath(), TaskListKind::Download, mOwner).size(), 2);
        QCOMPARE(takeDamagedListFiles(), QStringList());
        QVERIFY(QFile::exists(doneListPath()));
    }

    void damagedFileKeepsTheRecordsBeforeTheDamage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("loaded");
        SniffTask first(nullptr, 9);
        fillFirstRecord(&first);
        QVERIFY(saveList({&first}, doneListPath()));
        const int firstEnd = readFile(doneListPath()).size();
        // The record count, the address length, the 52 bytes of the address and the status come
        // first: 4 + 4 + 52 + 4 = 64. The type's low byte is its last one, hence the + 3 where the
        // rows below change it.
        const int firstVariantType = 4 + 4 + kUrl.size() * 2 + 4;
        // The second record begins at firstEnd with a null address of 4 bytes and a status of 4,
        // and its first variant follows.
        const int secondVariantType = firstEnd + 4 + 4;
        const QByteArray whole = fixture();

        QByteArray flipped = whole;
        flipped[firstVariantType + 3] = char(76); // one bit: type 12 becomes 76
        QTest::newRow("flipped variant type") << flipped << 0;
        QByteArray list = whole;
        list[secondVariantType + 3] = char(9); // a variant list where a byte array belongs
        QTest::newRow("list in the second record") << list << 1;

        // Each level is a type, a flag and a count, 9 bytes, so the rows' file grows by about
        // 900,000 bytes. A reader that went one call deeper for each level could run out of stack
        // here; the loader has to stop at the wrong type and keep the first record.
        Bytes nested;
        for (int i = 0; i < 100000; ++i) {
            nested.u32(9); // a list of one list of one list...
            nested.data.append(char(0));
            nested.u32(1);
        }
        nested.variantBytes("x");
        QTest::newRow("nested 100000 deep") << QByteArray(whole.left(secondVariantType) + nested.data) << 1;

        // The count claims 268,435,456 records where two follow. Both must load before the data
        // runs out, so the count can be neither a reason to reject the file at once nor a size to
        // rely on.
        Bytes hugeCount;
        hugeCount.u32(1u << 28);
        QTest::newRow("count 2^28") << QByteArray(hugeCount.data + whole.mid(4)) << 2;
        // Read as a signed 32-bit number this is -2147483648, so no record is loaded although two
        // intact ones follow.
        Bytes negative;
        negative.u32(0x80000000u);
        QTest::newRow("negative count") << QByteArray(negative.data + whole.mid(4)) << 0;

        // Offset of the option count in the first record: the sniff line with its 9 bytes of
        // header, 9 bytes each for the null finished line and the empty media line, then the
        // length and the UTF-16 bytes of the temporary folder. A field added before the options
        // has to be added here as well.
        const int mapCount = firstVariantType + (9 + int(kSniff.size())) + 9 + 9 + 4
            + QStringLiteral("/dl/.temp/17_AAAAAAAAAAA").size() * 2;
        Bytes hugeMap;
        hugeMap.u32(1u << 28);
        QTest::newRow("map count 2^28") << QByteArray(whole.left(mapCount) + hugeMap.data + whole.mid(mapCount + 4)) << 0;
        // An even length, so it passes as whole UTF-16 units and only the lack of data behind it
        // can give it away. It replaces bytes 4 to 7, the length of the first address, so no
        // record survives.
        Bytes hugeString;
        hugeString.u32(0x7FFFFFFE);
        QTest::newRow("string of 2 GB") << QByteArray(whole.left(4) + hugeString.data + whole.mid(8)) << 0;
        // UTF-16 units take two bytes each, so a length of 3 cannot be a string.
        Bytes oddString;
        oddString.u32(3);
        QTest::newRow("odd string length") << QByteArray(whole.left(4) + oddString.data + whole.mid(8)) << 0;
        // Both records are intact and load, yet the surplus bytes are enough for the file to be
        // set aside as damaged.
        QTest::newRow("bytes after the last record") << QByteArray(whole + "xyz") << 2;
    }

    void damagedFileKeepsTheRecordsBeforeTheDamage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, loaded);
        // Drops names that earlier tests may have left to be taken, so the count below is about
        // this file alone.
        takeDamagedListFiles();
        writeFile(doneListPath(), bytes);
        const QList<SniffTask *> tasks = loadList(doneListPath(), TaskListKind::Download, mOwner);
        QCOMPARE(tasks.size(), loaded);
        if (loaded > 0)
            QCOMPARE(tasks.first()->mSniffInfo, kSniff);
        QVERIFY(!QFile::exists(doneListPath() + QLatin1String(".tag")));
        // The damaged file is kept, byte for byte, and named once.
        const QStringList aside = takeDamagedListFiles();
        QCOMPARE(aside.size(), 1);
        QVERIFY2(QFileInfo(aside.first()).fileName().startsWith(QLatin1String("done_list.dat.damaged-")), qPrintable(aside.first()));
        QCOMPARE(readFile(aside.first()), bytes);
        QCOMPARE(takeDamagedListFiles(), QStringList());
        // The next save and load are sound again.
        QVERIFY(saveList(tasks, doneListPath()));
        QCOMPARE(loadList(doneListPath(), TaskListKind::Download, mOwner).size(), loaded);
        QCOMPARE(takeDamagedListFiles(), QStringList());
    }

    void strayMarkerSetsOnlyItsOwnListAside()
    {
        SniffTask task(nullptr, 9);
        fillFirstRecord(&task);
        QVERIFY(saveList({&task}, downloadListPath()));
        QVERIFY(saveList({&task}, doneListPath()));
        const QByteArray saved = readFile(doneListPath());
        // An empty file will do as the marker; its presence is what counts. The list itself is
        // intact, so the marker alone causes it to be set aside.
        writeFile(doneListPath() + QLatin1String(".tag"), QByteArray());

        QCOMPARE(loadList(downloadListPath(), TaskListKind::Download, mOwner).size(), 1);
        QVERIFY(loadList(doneListPath(), TaskListKind::Download, mOwner).isEmpty());
        QVERIFY(!QFile::exists(doneListPath()));
        QVERIFY(!QFile::exists(doneListPath() + QLatin1String(".tag")));
        QVERIFY(!QFile::exists(downloadListPath() + QLatin1String(".tag")));
        const QStringList aside = takeDamagedListFiles();
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readFile(aside.first()), saved);
        // The start after that one finds neither.
        QVERIFY(loadList(doneListPath(), TaskListKind::Download, mOwner).isEmpty());
        QCOMPARE(takeDamagedListFiles(), QStringList());
    }

    // A restored record brings its folder name; building it numbers nothing and makes no folder.
    void loadingTouchesNeitherCountersNorFolders()
    {
        SniffTask task(nullptr, 9);
        QVERIFY(saveList({&task}, downloadListPath()));
        // The folder is removed and the counter set only after the record is saved, so a change
        // seen below can come only from the load.
        QDir(mDownloadDir).removeRecursively();
        QSettings().setValue(kDownloadNum, 7);
        QCOMPARE(loadList(downloadListPath(), TaskListKind::Download, mOwner).size(), 1);
        QVERIFY(!QDir(mDownloadDir).exists());
        QCOMPARE(QSettings().value(kDownloadNum).toInt(), 7);
    }

    void tenThousandRecordsKeepTheirOrder()
    {
        QList<SniffTask *> list;
        QObject owner;
        for (int i = 0; i < 10000; ++i) {
            auto *task = new SniffTask(&owner, 9);
            task->mUrl = QStringLiteral("http://127.0.0.1/clip/%1").arg(i);
            // Finished and Failed are the statuses a load leaves alone; an unfinished one would
            // come back changed and fail the comparison. The index also goes into the address, the
            // finished line and the options, so a record out of place or mixed with its neighbour
            // is noticed.
            task->mStatus = i % 2 ? Finished : Failed;
            task->mFinishedInfo = "{\"type\":\"finished\",\"msg\":{\"ret_code\":\"0\",\"n\":\"" + QByteArray::number(i) + "\"}}";
            task->mOptions.insert(QStringLiteral("n"), QString::number(i));
            list.append(task);
        }
        QVERIFY(saveList(list, doneListPath()));
        const QList<SniffTask *> tasks = loadList(doneListPath(), TaskListKind::Download, mOwner);
        QCOMPARE(tasks.size(), list.size());
        for (int i = 0; i < tasks.size(); ++i) {
            QCOMPARE(tasks.at(i)->mUrl, list.at(i)->mUrl);
            QCOMPARE(tasks.at(i)->mStatus, list.at(i)->mStatus);
            QCOMPARE(tasks.at(i)->mFinishedInfo, list.at(i)->mFinishedInfo);
            QCOMPARE(tasks.at(i)->mOptions, list.at(i)->mOptions);
        }
    }

    // Saves in the background: the newest version of a list is what lands, byte for byte as a
    // direct save writes it; a save that fails stops none after it; reading waits for them.
    void laterSavesLandWholeAndInOrder()
    {
        SniffTask first(nullptr, 9);
        fillFirstRecord(&first);
        SniffTask fresh(nullptr, 9);
        const QString unwritable = QDir::homePath() + QLatin1String("/no such folder/list.dat");
        // The first save of this list is outdated by the third call, which holds the records of
        // fixture(). The save between them goes to a folder that does not exist and must neither
        // stop the later ones nor create anything.
        saveListLater({&fresh}, doneListPath());
        saveListLater({&first}, unwritable);
        saveListLater({&first, &fresh}, doneListPath());
        saveListLater({&fresh, &first, &fresh}, downloadListPath());
        ListWriter::instance().flush();
        QCOMPARE(readFile(doneListPath()), fixture());
        QVERIFY(!QFile::exists(unwritable));

        QList<SniffTask *> many;
        for (int i = 0; i < 3000; ++i) {
            auto *task = new SniffTask(mOwner, 9);
            *task = first;
            task->mUrl = QStringLiteral("https://media.example.net/%1").arg(i);
            many.append(task);
        }
        saveListLater(many, downloadListPath());
        // There is no flush before this load, on purpose. If it did not wait for the pending save,
        // it could find the list of three records written above instead of the 3000.
        const QList<SniffTask *> loaded = loadList(downloadListPath(), TaskListKind::Download, mOwner);
        QCOMPARE(loaded.size(), many.size());
        QCOMPARE(loaded.last()->mUrl, many.last()->mUrl);
    }

    // A disk that fills up in the middle of a save leaves the previous list as it was.
    void failedSaveKeepsThePreviousList()
    {
        SniffTask task(nullptr, 9);
        fillFirstRecord(&task);
        QVERIFY(saveList({&task}, doneListPath()));
        const QByteArray before = readFile(doneListPath());

        // The addresses alone take 2000 times 56 bytes, 112,000 in all, which is well over the
        // limit of 65,536 set below, so the save cannot fit.
        QList<SniffTask *> big;
        QObject owner;
        for (int i = 0; i < 2000; ++i) {
            auto *entry = new SniffTask(&owner, 9);
            *entry = task;
            big.append(entry);
        }
        rlimit saved;
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        // Going over the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored the write fails with an error instead, and saveList can report it.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered; the hard one stays, so the process may raise the soft
        // limit back afterwards.
        small.rlim_cur = 64 * 1024;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        // The result is kept and checked only after the limit and the handler are restored,
        // because a failing QVERIFY returns at once and would leave both in force for whatever
        // runs next.
        const bool saved2000 = saveList(big, doneListPath());
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!saved2000);
        QCOMPARE(readFile(doneListPath()), before);
        // The listing also shows that the failed save left no partial file beside the list.
        const QStringList left = QDir(appDataDir()).entryList(QDir::Files);
        QCOMPARE(left, QStringList{QStringLiteral("done_list.dat")});
        QCOMPARE(loadList(doneListPath(), TaskListKind::Download, mOwner).size(), 1);
    }
};

TUNAVO_TEST_MAIN_CORE(TestTaskListFile)
#include "tst_tasklistfile.moc"
