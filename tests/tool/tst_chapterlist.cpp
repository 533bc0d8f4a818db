/*
 * Checks how chapter lists become album tracks, track titles, file names and shifted starts, with
 * input built in memory or parsed from JSON literals. Qt Test calls each function ending in _data
 * first to fill the rows for the test of the same name, which fetches one row at a time. The
 * helpers under plain private build chapter and string lists and flatten tracks to text; since
 * they are not slots, Qt Test does not run them as tests. The last three tests have no table and
 * compare results directly.
 */
#include "tests/common/testenvironment.h"
#include "tool/chapterlist.h"

#include <QJsonArray>
#include <QJsonDocument>

// Qt's meta-type system must know the type before addColumn and QFETCH can carry a chapter list in
// a test table.
Q_DECLARE_METATYPE(QVector<Chapter>)

// From the chapters a page or a file names to the tracks an album is cut into.
class TestChapterList : public QObject
{
    Q_OBJECT

private:
    static QStringList texts(std::initializer_list<const char *> list)
    {
        QStringList result;
        for (const char *text : list)
            result << QString::fromUtf8(text);
        return result;
    }

    static QVector<Chapter> chapters(std::initializer_list<std::pair<double, const char *>> list)
    {
        QVector<Chapter> result;
        for (const auto &item : list)
            result.append({item.first, QString::fromUtf8(item.second)});
        return result;
    }

    // "start-end title" per track, end "end" for the source's end.
    static QStringList described(const QVector<AlbumTrack> &tracks)
    {
        QStringList lines;
        for (const AlbumTrack &track : tracks) {
            // Whole doubles print without a decimal point, so 100.0 becomes "100", and any
            // negative end becomes "end". The title is filled in last, so a % marker inside it
            // cannot be replaced by a later arg().
            lines << QStringLiteral("%1 %2-%3 %4")
                         .arg(track.number)
                         .arg(track.start)
                         .arg(track.end < 0 ? QStringLiteral("end") : QString::number(track.end))
                         .arg(track.title);
        }
        return lines;
    }

private slots:
    void tracksMeetFromStartToEnd_data()
    {
        QTest::addColumn<QVector<Chapter>>("input");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("in order") << chapters({{0, "A"}, {100, "B"}, {250, "C"}}) << 300.0
                                  << texts({"1 0-100 A", "2 100-250 B", "3 250-end C"});
        QTest::newRow("unsorted") << chapters({{250, "C"}, {0, "A"}, {100, "B"}}) << 300.0
                                  << texts({"1 0-100 A", "2 100-250 B", "3 250-end C"});
        // The first track starts at 0 although its chapter starts at 12.5, so the sound before the
        // first chapter stays in the album.
        QTest::newRow("an intro joins the first") << chapters({{12.5, "A"}, {100, "B"}}) << 300.0
                                                  << texts({"1 0-100 A", "2 100-end B"});
        // 100.4 lies only 0.4 seconds after 100, so "B again" makes no track. The earlier title
        // stays, and B runs on to the next kept start, 200.
        QTest::newRow("same start twice") << chapters({{0, "A"}, {100, "B"}, {100.4, "B again"}, {200, "C"}}) << 300.0
                                          << texts({"1 0-100 A", "2 100-200 B", "3 200-end C"});
        // A start half a second before the end (299.5 of 300) is dropped like one beyond it (400).
        // B then becomes the last track and runs to the end.
        QTest::newRow("past the end") << chapters({{0, "A"}, {100, "B"}, {299.5, "Tail"}, {400, "Beyond"}}) << 300.0
                                      << texts({"1 0-100 A", "2 100-end B"});
        // A duration of 0 means unknown, not empty: no start counts as past the end.
        QTest::newRow("length unknown") << chapters({{0, "A"}, {100, "B"}}) << 0.0
                                        << texts({"1 0-100 A", "2 100-end B"});
        // A single chapter would only repeat the whole recording, so the result is no tracks
        // rather than one.
        QTest::newRow("one chapter") << chapters({{0, "A"}}) << 300.0 << QStringList();
        QTest::newRow("none") << QVector<Chapter>() << 300.0 << QStringList();
        QVector<Chapter> many;
        // The <= makes one chapter more than kMaxTracks. The expected result is an empty list, not
        // a list cut off at the limit.
        for (int i = 0; i <= ChapterList::kMaxTracks; ++i)
            many.append({i * 10.0, QStringLiteral("Part %1").arg(i)});
        QTest::newRow("too many to be an album") << many << 10000.0 << QStringList();
        // 350 lies past 300 and is dropped, which leaves one chapter. The minimum of two therefore
        // applies to what remains, not to the input.
        QTest::newRow("all but one past the end") << chapters({{0, "A"}, {350, "B"}}) << 300.0 << QStringList();
    }

    void tracksMeetFromStartToEnd()
    {
        QFETCH(QVector<Chapter>, input);
        QFETCH(double, duration);
        QFETCH(QStringList, expected);
        QCOMPARE(described(ChapterList::tracks(input, duration)), expected);
    }

    void titlesWithoutAName_data()
    {
        QTest::addColumn<QVector<Chapter>>("input");
        QTest::addColumn<QStringList>("titles");
        // A title of blanks counts as empty. The substitute uses the track's own number padded to
        // two digits, so the second track becomes "Track 02".
        QTest::newRow("empty") << chapters({{0, "Intro"}, {10, ""}, {20, "  "}})
                               << texts({"Intro", "Track 02", "Track 03"});
        QTest::newRow("placeholder") << chapters({{0, "<Untitled Chapter 1>"}, {10, "Song"}})
                                     << texts({"Track 01", "Song"});
        // Titles are compared without regard to case or outer blanks, so "interlude " repeats
        // "Interlude". The first one keeps its name and only the later one is numbered.
        QTest::newRow("repeated") << chapters({{0, "Interlude"}, {10, "Song"}, {20, "interlude "}})
                                  << texts({"Interlude", "Song", "Track 03"});
        // The tab and the space after it shrink to one space, and the trailing newline goes.
        QTest::newRow("blanks inside") << chapters({{0, "A\t song\n"}, {10, "B"}}) << texts({"A song", "B"});
    }

    void titlesWithoutAName()
    {
        QFETCH(QVector<Chapter>, input);
        QFETCH(QStringList, titles);
        QStringList names;
        // A length of 100 lies well beyond the latest start in these rows, 20, so no track is lost
        // to the end check and only titles are tested.
        for (const AlbumTrack &track : ChapterList::tracks(input, 100))
            names << track.title;
        QCOMPARE(names, titles);
    }

    void fileNamesAreNumberedToTheCount_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("two digits") << 1 << 12 << QStringLiteral("First chapter") << QStringLiteral("01 - First chapter");
        // The width follows the count, not the number: 120 has three digits, so 7 becomes "007".
        QTest::newRow("three digits") << 7 << 120 << QStringLiteral("Song") << QStringLiteral("007 - Song");
        // A count of 3 still gives two digits, the minimum width. The slash, colon and question
        // mark each become one underscore, while the space stays.
        QTest::newRow("unsafe title") << 2 << 3 << QStringLiteral("AC/DC: Back?") << QStringLiteral("02 - AC_DC_ Back_");
    }

    void fileNamesAreNumberedToTheCount()
    {
        QFETCH(int, number);
        QFETCH(int, count);
        QFETCH(QString, title);
        QFETCH(QString, name);
        AlbumTrack track;
        track.number = number;
        track.title = title;
        QCOMPARE(ChapterList::fileBaseName(track, count), name);
    }

    // Non-music parts cut out of the recording move the chapters after them.
    void chaptersFollowTheCuts()
    {
        // The parts are in milliseconds, the chapters in seconds. The first cut removes 10 seconds
        // and the second 5, so 60 moves to 50 and 120 to 105. The chapter at 10 lies inside the
        // first cut and moves to where that cut began, 5.
        const TimeRanges parts{{5000, 15000}, {95000, 100000}};
        QStringList starts;
        for (const Chapter &chapter : ChapterList::withoutParts(chapters({{0, "A"}, {10, "In a part"}, {60, "B"}, {120, "C"}}), parts))
            starts << QString::number(chapter.start);
        QCOMPARE(starts, texts({"0", "5", "50", "105"}));
    }

    // yt-dlp's information and ffprobe's report, as they spell their chapters.
    void readsBothReports()
    {
        const QJsonObject info = QJsonDocument::fromJson(R"({"chapters": [
            {"start_time": 0, "end_time": 61.5, "title": "One"},
            {"start_time": 61.5, "end_time": 120, "title": "Two"}]})").object();
        // Here the times are strings and the title sits under "tags", unlike the plain numbers and
        // direct title above. The second chapter has no title and must still be kept, with an
        // empty one.
        const QJsonObject probe = QJsonDocument::fromJson(R"({"chapters": [
            {"id": 0, "start_time": "0.000000", "end_time": "61.500000", "tags": {"title": "One"}},
            {"id": 1, "start_time": "61.500000", "end_time": "120.000000", "tags": {}}]})").object();
        const QVector<Chapter> fromInfo = ChapterList::fromInfo(info);
        const QVector<Chapter> fromProbe = ChapterList::fromProbe(probe);
        QCOMPARE(fromInfo.size(), 2);
        QCOMPARE(fromInfo.at(1).start, 61.5);
        QCOMPARE(fromInfo.at(1).title, QStringLiteral("Two"));
        QCOMPARE(fromProbe.size(), 2);
        QCOMPARE(fromProbe.at(1).start, 61.5);
        QCOMPARE(fromProbe.at(1).title, QString());
        QVERIFY(ChapterList::fromInfo(QJsonObject()).isEmpty());
    }

    // Starts no recording has, nor a number once in milliseconds, are no chapters.
    void leavesOutStartsBeyondAnyRecording()
    {
        // 1e308 is a finite double, but multiplied by 1000 it overflows to infinity. 604800
        // seconds is exactly seven days and must still be accepted.
        const QJsonObject info = QJsonDocument::fromJson(R"({"chapters": [
            {"start_time": 0, "title": "One"}, {"start_time": 1e308, "title": "Far"},
            {"start_time": -1e308, "title": "Before"}, {"start_time": 604800, "title": "A week in"}]})").object();
        // QString's number parsing accepts "nan" and "inf", so a successful conversion alone does
        // not prove a usable start. Only the first entry may survive.
        const QJsonObject probe = QJsonDocument::fromJson(R"({"chapters": [
            {"start_time": "0.000000"}, {"start_time": "1e300"}, {"start_time": "nan"}, {"start_time": "inf"}]})").object();
        QStringList titles;
        for (const Chapter &chapter : ChapterList::fromInfo(info))
            titles << chapter.title;
        QCOMPARE(titles, texts({"One", "A week in"}));
        QCOMPARE(ChapterList::fromProbe(probe).size(), 1);
    }
};

TUNAVO_TEST_MAIN_CORE(TestChapterList)
#include "tst_chapterlist.moc"
