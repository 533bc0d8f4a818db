/*
 * Checks how finished files leave a task's working folder for the music folder. placeResult()
 * takes a single file and its lyrics, placeAlbum() a folder with named tracks, and
 * playlistNameOfUrl() reads the playlist name that may add a folder in between. The tests work on
 * real files under the home directory: the working folder lies in .temp inside the target folder,
 * and init() rebuilds both before each data line. What is refused and what must stay untouched is
 * checked along with what arrives.
 */
#include "engine/manager/resultplacement.h"
#include "tests/common/testenvironment.h"

namespace {

// Creates missing parent folders first, because open() does not. A failed QVERIFY marks the test
// as failed but leaves just this helper, so the caller goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as empty, so a comparison with expected text fails.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestResultPlacement : public QObject
{
    Q_OBJECT

private slots:
    // Deletes Music under the home directory with everything in it, so the run needs a home of its
    // own. Files that tests write beside Music, such as secret.txt, are not removed here. The
    // target folder exists afterwards as a parent of mTemp.
    void init()
    {
        mRoot = QDir::homePath() + QLatin1String("/Music");
        mTemp = mRoot + QLatin1String("/.temp/7_abcdefghijk");
        QDir(mRoot).removeRecursively();
        QDir().mkpath(mTemp);
    }

    // The address has to be split into parameters before the percent codes are decoded: in
    // "Rock%20%26%20Roll%3D1" a decoded & would end the name after "Rock". The key must match in
    // full, so ovdl_pname2 gives no name, the same empty result as an address without the
    // parameter.
    void playlistNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("encoded blank") << QStringLiteral("https://x.org/watch?v=1&list=PL&ovdl_pname=My%20List&ovdl_pindex=2")
                                       << QStringLiteral("My List");
        QTest::newRow("none") << QStringLiteral("https://x.org/watch?v=1") << QString();
        QTest::newRow("encoded ampersand") << QStringLiteral("https://x.org/a?ovdl_pname=Rock%20%26%20Roll%3D1")
                                           << QStringLiteral("Rock & Roll=1");
        QTest::newRow("utf-8") << QStringLiteral("https://x.org/a?ovdl_pname=%C3%89t%C3%A9") << QString::fromUtf8("Été");
        QTest::newRow("similar key") << QStringLiteral("https://x.org/a?ovdl_pname2=x") << QString();
    }

    void playlistNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(playlistNameOfUrl(url), name);
    }

    // The lyrics need not share the name of the audio file: a.lrc arrives as Song.lrc. It is
    // expected ahead of B.lrc, although in byte order B (0x42) comes before a (0x61), so a plain
    // byte-wise sort would break this test.
    void movesTheFileAndItsLyrics()
    {
        writeFile(mTemp + QLatin1String("/Song.mp3"), "new");
        writeFile(mTemp + QLatin1String("/B.lrc"), "lyrics b");
        writeFile(mTemp + QLatin1String("/a.lrc"), "lyrics a");
        writeFile(mTemp + QLatin1String("/x.LRC"), "not a match");

        const PlacedResult placed = placeResult(mTemp + QLatin1String("/Song.mp3"), mTemp, mRoot, QString());
        QVERIFY(placed.ok);
        QCOMPARE(placed.filePath, mRoot + QLatin1String("/Song.mp3"));
        QCOMPARE(readFile(placed.filePath), QByteArray("new"));
        QCOMPARE(placed.lyricPath, mRoot + QLatin1String("/Song.lrc"));
        QCOMPARE(readFile(placed.lyricPath), QByteArray("lyrics a"));
    }

    // Another task's file of the same title stays; the new one takes the next free name,
    // its lyrics with it.
    void sameTitleTwiceKeepsBothFiles_data()
    {
        // Title.mp3 and Title (2).mp3 in place give Title (3). An older Title.lrc blocks the name
        // just when the new file brings lyrics, because both must share one base name and the
        // older lyrics must stay; without lyrics the audio takes "Title".
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<bool>("lyrics");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one before") << QStringList{QStringLiteral("Title.mp3")} << false << QStringLiteral("Title (2)");
        QTest::newRow("two before")
            << QStringList{QStringLiteral("Title.mp3"), QStringLiteral("Title (2).mp3")} << false << QStringLiteral("Title (3)");
        QTest::newRow("lyrics of another")
            << QStringList{QStringLiteral("Title.lrc")} << true << QStringLiteral("Title (2)");
        QTest::newRow("lyrics of another, none now")
            << QStringList{QStringLiteral("Title.lrc")} << false << QStringLiteral("Title");
        // The link points to nothing, so a check that follows links would call the name free; it
        // still has to count as taken.
        QTest::newRow("dangling link") << QStringList{QStringLiteral("link:Title.mp3")} << false << QStringLiteral("Title (2)");
    }

    void sameTitleTwiceKeepsBothFiles()
    {
        QFETCH(QStringList, existing);
        QFETCH(bool, lyrics);
        QFETCH(QString, expected);
        for (const QString &name : existing) {
            if (name.startsWith(QLatin1String("link:")))
                QVERIFY(QFile::link(QDir::homePath() + QLatin1String("/nowhere"), mRoot + QLatin1Char('/') + name.mid(5)));
            else
                writeFile(mRoot + QLatin1Char('/') + name, "older " + name.toUtf8());
        }
        writeFile(mTemp + QLatin1String("/Title.mp3"), "newer");
        if (lyrics)
            writeFile(mTemp + QLatin1String("/Title.lrc"), "newer lyrics");

        const PlacedResult placed = placeResult(mTemp + QLatin1String("/Title.mp3"), mTemp, mRoot, QString());
        QVERIFY(placed.ok);
        QCOMPARE(placed.filePath, mRoot + QLatin1Char('/') + expected + QLatin1String(".mp3"));
        // The lyric path is given beside the audio even when no lyrics were placed; with an older
        // Title.lrc and no new lyrics it names the older file.
        QCOMPARE(placed.lyricPath, mRoot + QLatin1Char('/') + expected + QLatin1String(".lrc"));
        QCOMPARE(readFile(placed.filePath), QByteArray("newer"));
        if (lyrics)
            QCOMPARE(readFile(placed.lyricPath), QByteArray("newer lyrics"));
        for (const QString &name : existing) {
            if (!name.startsWith(QLatin1String("link:")))
                QCOMPARE(readFile(mRoot + QLatin1Char('/') + name), QByteArray("older " + name.toUtf8()));
        }
    }

    void aPlaylistEntryGoesIntoItsSafeFolder_data()
    {
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<QString>("folder");
        // A name that would climb out, ../../.., adds no folder and the file lands in the root
        // itself; a slash inside a name becomes an underscore, so AC/DC stays one folder and not
        // two.
        QTest::newRow("plain") << QStringLiteral("My List") << QStringLiteral("/My List");
        QTest::newRow("climbing") << QStringLiteral("../../..") << QString();
        QTest::newRow("separators") << QStringLiteral("AC/DC") << QStringLiteral("/AC_DC");
    }

    void aPlaylistEntryGoesIntoItsSafeFolder()
    {
        QFETCH(QString, playlist);
        QFETCH(QString, folder);
        writeFile(mTemp + QLatin1String("/07 - Tune.m4a"), "x");
        const PlacedResult placed = placeResult(mTemp + QLatin1String("/07 - Tune.m4a"), mTemp, mRoot, playlist);
        QVERIFY(placed.ok);
        QCOMPARE(placed.filePath, mRoot + folder + QLatin1String("/07 - Tune.m4a"));
        QVERIFY(QFile::exists(placed.filePath));
    }

    void refusesFilesOutsideTheTaskFolder_data()
    {
        // The first three files exist, so their place must cause the refusal.
        // %TEMP%/../../../secret.txt climbs from 7_abcdefghijk over .temp and Music to the home
        // directory. The file of another task lies inside the music folder, so being below the
        // root is not enough; it must be in the task's own folder.
        QTest::addColumn<QString>("produced");
        QTest::newRow("elsewhere") << QDir::homePath() + QLatin1String("/secret.txt");
        QTest::newRow("climbing") << QStringLiteral("%TEMP%/../../../secret.txt");
        QTest::newRow("another task") << QDir::homePath() + QLatin1String("/Music/.temp/8_x/a.mp3");
        QTest::newRow("missing") << QStringLiteral("%TEMP%/none.mp3");
    }

    void refusesFilesOutsideTheTaskFolder()
    {
        QFETCH(QString, produced);
        // The data function runs before init() of its own lines, so the table holds %TEMP% and the
        // folder is put in here.
        produced.replace(QLatin1String("%TEMP%"), mTemp);
        writeFile(QDir::homePath() + QLatin1String("/secret.txt"), "keep");
        writeFile(QDir::homePath() + QLatin1String("/Music/.temp/8_x/a.mp3"), "keep");
        const PlacedResult placed = placeResult(produced, mTemp, mRoot, QString());
        QVERIFY(!placed.ok);
        QVERIFY(!placed.error.isEmpty());
        QCOMPARE(readFile(QDir::homePath() + QLatin1String("/secret.txt")), QByteArray("keep"));
        QVERIFY(!QFile::exists(mRoot + QLatin1String("/secret.txt")));
        QVERIFY(QFile::exists(QDir::homePath() + QLatin1String("/Music/.temp/8_x/a.mp3")));
    }

    // An album is a new folder of its own: one of the same name, or a link under it, stays
    // as it is and the album takes the next free name; only its named tracks go along.
    void anAlbumBecomesANewFolder_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QString() << QString() << QStringLiteral("/Album");
        QTest::newRow("folder of another") << QStringLiteral("dir") << QString() << QStringLiteral("/Album (2)");
        QTest::newRow("link to elsewhere") << QStringLiteral("link") << QString() << QStringLiteral("/Album (2)");
        QTest::newRow("in its playlist") << QString() << QStringLiteral("My List") << QStringLiteral("/My List/Album");
    }

    void anAlbumBecomesANewFolder()
    {
        QFETCH(QString, existing);
        QFETCH(QString, playlist);
        QFETCH(QString, expected);
        const QString elsewhere = QDir::homePath() + QLatin1String("/elsewhere");
        // init() clears just Music, so this folder is emptied here; otherwise a file left from
        // before would look like a track written through the link.
        QDir(elsewhere).removeRecursively();
        QDir().mkpath(elsewhere);
        if (existing == QLatin1String("dir"))
            writeFile(mRoot + QLatin1String("/Album/01 - One.mp3"), "older");
        else if (existing == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, mRoot + QLatin1String("/Album")));
        writeFile(mTemp + QLatin1String("/Album/01 - One.mp3"), "one");
        writeFile(mTemp + QLatin1String("/Album/02 - Two.mp3"), "two");
        writeFile(mTemp + QLatin1String("/Album/not a track"), "stays");

        const PlacedResult placed = placeAlbum(mTemp + QLatin1String("/Album"),
                                               {QStringLiteral("01 - One.mp3"), QStringLiteral("02 - Two.mp3")}, mTemp,
                                               mRoot, playlist);
        QVERIFY2(placed.ok, qPrintable(placed.error));
        QCOMPARE(placed.filePath, mRoot + expected);
        // Hidden files are listed too, so an extra one such as the unnamed "not a track" would
        // show; the sort by name makes the order fixed.
        QCOMPARE(QDir(placed.filePath).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral("01 - One.mp3"), QStringLiteral("02 - Two.mp3")}));
        QCOMPARE(readFile(placed.filePath + QLatin1String("/02 - Two.mp3")), QByteArray("two"));
        // A link named Album must not be followed: tracks written through it would end up here.
        QVERIFY(QDir(elsewhere).isEmpty());
        if (existing == QLatin1String("dir"))
            QCOMPARE(readFile(mRoot + QLatin1String("/Album/01 - One.mp3")), QByteArray("older"));
    }

    void refusesAnAlbumThatIsNotTheTasks_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("track");
        // %HOME%/elsewhere/a.mp3 does exist, so the folder's place must cause the refusal.
        // link.mp3 lies inside the album but leads to that same file, and a missing track refuses
        // the album instead of giving an empty one.
        QTest::newRow("folder elsewhere") << QStringLiteral("%HOME%/elsewhere") << QStringLiteral("a.mp3");
        QTest::newRow("track climbing") << QStringLiteral("%TEMP%/Album") << QStringLiteral("../../secret.mp3");
        QTest::newRow("track is a link") << QStringLiteral("%TEMP%/Album") << QStringLiteral("link.mp3");
        QTest::newRow("track missing") << QStringLiteral("%TEMP%/Album") << QStringLiteral("none.mp3");
    }

    void refusesAnAlbumThatIsNotTheTasks()
    {
        QFETCH(QString, folder);
        QFETCH(QString, track);
        folder.replace(QLatin1String("%TEMP%"), mTemp).replace(QLatin1String("%HOME%"), QDir::homePath());
        writeFile(QDir::homePath() + QLatin1String("/elsewhere/a.mp3"), "keep");
        writeFile(mRoot + QLatin1String("/secret.mp3"), "keep");
        QDir().mkpath(mTemp + QLatin1String("/Album"));
        QVERIFY(QFile::link(QDir::homePath() + QLatin1String("/elsewhere/a.mp3"), mTemp + QLatin1String("/Album/link.mp3")));
        const PlacedResult placed = placeAlbum(folder, {track}, mTemp, mRoot, QString());
        QVERIFY(!placed.ok);
        QVERIFY(!placed.error.isEmpty());
        QCOMPARE(readFile(QDir::homePath() + QLatin1String("/elsewhere/a.mp3")), QByteArray("keep"));
        QCOMPARE(readFile(mRoot + QLatin1String("/secret.mp3")), QByteArray("keep"));
        // A refused album must leave no empty folder in the target.
        QVERIFY(!QFileInfo::exists(mRoot + QLatin1String("/Album")));
    }

private:
    QString mRoot;
    QString mTemp;
};

TUNAVO_TEST_MAIN_CORE(TestResultPlacement)
#include "tst_resultplacement.moc"
