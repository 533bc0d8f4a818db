/*
 * Runs the built tool on pages from a local media server, points its lyrics and parts look-ups at
 * a second local server, and checks the files, tags, messages and exit code that come out. A test
 * picks a route of the look-up server, download() or downloadAlbum() puts its address into the
 * job's JSON parameters and runs the tool, and small readers then fetch the result's path, its
 * .lrc text, its embedded lyrics and its length. Both servers and the temporary directory are
 * shared by the whole run, so a job needs a folder name of its own. init() clears the recorded
 * requests and the video id variable between tests, and the checks on who was asked depend on
 * that.
 */
#include "tests/common/mediaserver.h"
#include "tests/common/replaygaintags.h"
#include "tests/common/testenvironment.h"
#include "tests/tool/lookupserver.h"
#include "tests/tool/tooltestsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>

using namespace ToolTest;

namespace {

// A page whose title names the song as video sites do; its media is ten seconds long.
const QString kPageTitle = QStringLiteral("The Examples - Night Drive (Official Video)");
// A test that wants parts cut sets this variable in its own process, and the tool started from it
// inherits the environment. While it is unset the parts service gets no request, which the row
// "not a video of the site" checks.
const QString kStandInVariable = QStringLiteral("TUNAVO_SPONSORBLOCK_VIDEO_ID");

} // namespace

// The built tool asking its web services (stand-ins on 127.0.0.1) on the way: synced lyrics
// for a page without subtitles, and the non-music parts cut out of the result.
class TestToolLookups : public QObject
{
    Q_OBJECT

private:
    MediaServer mMedia;
    LookupServer mLookups;
    // Job folders are made directly below this directory, and the tool's log is looked for beside
    // them, not inside one. The directory and its contents go when the fixture is destroyed.
    QTemporaryDir mWork;

    // The two-argument arg() fills both places in one pass. Chained calls would be wrong if the
    // title went in first, since the "%20" and "%28" of its encoding look like place markers to a
    // later arg().
    QString pageUrl(const QString &name, const QString &subtitles = QString()) const
    {
        QString path = QStringLiteral("/page/%1.html?seconds=10&kind=audio&title=%2")
                           .arg(name, QString::fromLatin1(QUrl::toPercentEncoding(kPageTitle)));
        // Without this parameter the page offers no subtitles, which is the case in which the tool
        // turns to the lyrics service.
        if (!subtitles.isEmpty())
            path += QLatin1String("&subs=") + subtitles;
        return mMedia.url(path);
    }

    // Builds one song's job: services is merged into the "downloader" object and converterOptions
    // into "converter", then the tool runs on the written parameters. The name serves as both page
    // name and folder name, so it has to suit a URL path and a file system.
    Result download(const QString &name, const QString &format, const QJsonObject &services,
                    const QString &subtitles = QString(), const QJsonObject &converterOptions = QJsonObject())
    {
        const QString folder = mWork.filePath(name);
        QDir().mkpath(folder);
        QJsonObject params = downloadParams(pageUrl(name, subtitles), folder, format, QStringLiteral("128Kb/s"));
        QJsonObject downloader = params.value(QLatin1String("downloader")).toObject();
        downloader.insert(QStringLiteral("lyric"), QStringLiteral("en"));
        // insert() replaces the value of a key that is already there, so an entry given by the
        // test wins over the one from downloadParams() and over "lyric" above.
        for (auto it = services.begin(); it != services.end(); ++it)
            downloader.insert(it.key(), it.value());
        // toObject() returned a copy, so the changed object has to be put back; otherwise the job
        // would run without the service addresses.
        params.insert(QStringLiteral("downloader"), downloader);
        QJsonObject converter = params.value(QLatin1String("converter")).toObject();
        for (auto it = converterOptions.begin(); it != converterOptions.end(); ++it)
            converter.insert(it.key(), it.value());
        params.insert(QStringLiteral("converter"), converter);
        return run(writeParams(folder, params));
    }

    // An album page of two seconds a chapter, split by them, its tracks' lyrics asked of service.
    Result downloadAlbum(const QString &name, const QString &format, const QString &service, const QStringList &titles)
    {
        const QString folder = mWork.filePath(name);
        QDir().mkpath(folder);
        // Three titles give seconds=6 and chapters=3. The "%20" in the artist also counts as a
        // place marker, number 20, but arg() fills the lowest number first, so three calls use up
        // 1, 2 and 3 and leave it alone. The encoded titles must go in last, and a fourth arg()
        // would damage the text. An empty title still keeps its place between the separators.
        const QString page = mMedia.url(QStringLiteral("/album/Songs.html?seconds=%1&chapters=%2&ext=m4a&in=page"
                                                       "&artist=The%20Examples&titles=%3")
                                            .arg(2 * titles.size())
                                            .arg(titles.size())
                                            .arg(QString::fromLatin1(QUrl::toPercentEncoding(titles.join(QLatin1Char('|'))))));
        QJsonObject params = downloadParams(page, folder, format, QStringLiteral("128Kb/s"));
        QJsonObject downloader = params.value(QLatin1String("downloader")).toObject();
        downloader.insert(QStringLiteral("lyric"), QStringLiteral("en"));
        downloader.insert(QStringLiteral("split_chapters"), QStringLiteral("true"));
        downloader.insert(QStringLiteral("lyrics_service"), mLookups.url(service));
        params.insert(QStringLiteral("downloader"), downloader);
        return run(writeParams(folder, params));
    }

    // The path is taken from the last "finished" message, not worked out from the title. For a
    // song it is the audio file, for a split album the folder that holds the tracks.
    static QString resultPath(const Result &result)
    {
        return result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
    }

    // Looks beside the audio for the same name with its last suffix swapped, as in "01 - Night
    // Drive.mp3" to "01 - Night Drive.lrc". A missing file and an empty one both give an empty
    // string, so a test that must tell them apart lists the folder as well.
    static QString lrcText(const QString &audio)
    {
        QFile file(QFileInfo(audio).dir().filePath(QFileInfo(audio).completeBaseName() + QLatin1String(".lrc")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Reads the tag with a separate Python script, so the check does not rest on the tool's own
    // report. The output is compared untrimmed, so the script must not print a newline after the
    // last line of the lyrics.
    static QString embeddedLyrics(const QString &path)
    {
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TUNAVO_EMBEDDEDLYRICS_SCRIPT), path});
        reader.waitForFinished(30000);
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

    static double seconds(const QString &path)
    {
        return probe(path).value(QLatin1String("format")).toObject().value(QLatin1String("duration")).toString().toDouble();
    }

private slots:
    // When a check here fails, Qt Test runs none of the test functions, so a tool that was not
    // built shows up once, with its path, and not as a row of failed downloads.
    void initTestCase()
    {
        QVERIFY(mWork.isValid());
        QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath()));
        QVERIFY(mMedia.start());
        QVERIFY(mLookups.start());
    }

    // Qt Test calls this before each data row too. A video id left from the row "service error"
    // would otherwise make the next row, "not a video of the site", ask the parts service, and old
    // requests would upset the tests that expect none.
    void init()
    {
        mLookups.takeRequests();
        qunsetenv(qPrintable(kStandInVariable));
    }

    // The number in the route is the length of the song the service knows, set against media of
    // ten seconds: 12 is two off and still matches, 13 is three off and does not.
    void lyricsComeOnlyFromAMatchingAnswer_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("found");
        QTest::newRow("hit, MP3") << "song/10" << "mp3" << true;
        QTest::newRow("hit, M4A") << "song/10" << "m4a" << true;
        QTest::newRow("hit, OGG") << "song/10" << "ogg" << true;
        QTest::newRow("hit, FLAC") << "song/10" << "flac" << true;
        QTest::newRow("2 s longer still matches") << "song/12" << "mp3" << true;
        QTest::newRow("3 s longer: the service has none") << "song/13" << "mp3" << false;
        // Here the service does answer, so it is the tool itself that has to compare the lengths
        // and turn the lyrics down.
        QTest::newRow("3 s longer: a service that answers all the same") << "lenient/13" << "m4a" << false;
        QTest::newRow("miss") << "missing" << "mp3" << false;
        QTest::newRow("error") << "error" << "mp3" << false;
        QTest::newRow("huge answer") << "huge" << "m4a" << false;
        QTest::newRow("instrumental") << "instrumental/10" << "mp3" << false;
    }

    void lyricsComeOnlyFromAMatchingAnswer()
    {
        QFETCH(QString, service);
        QFETCH(QString, format);
        QFETCH(bool, found);
        // The row's name becomes a folder and page name, with each run of other characters turned
        // into one dash: "hit, MP3" becomes "hit-MP3". Two rows whose names differ only in
        // punctuation would share a folder.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")),
                                                                                  QStringLiteral("-"));
        const Result result = download(name, format, {{QStringLiteral("lyrics_service"), mLookups.url(service)}});

        // The exit code is 0 in the failing rows too: a miss, an error or an oversized answer
        // costs the song its lyrics, not the job.
        QCOMPARE(result.exitCode, 0);
        const QString file = resultPath(result);
        QVERIFY(QFileInfo(file).isFile());
        // The file keeps the page's title; only the look-up was cleaned.
        QVERIFY2(QFileInfo(file).completeBaseName().startsWith(QLatin1String("The Examples - Night Drive")), qPrintable(file));
        QCOMPARE(qRound(seconds(file)), 10);
        const QVector<QJsonObject> requests = mLookups.takeRequests();
        QVERIFY(!requests.isEmpty());
        // The agent string is compared whole, version included, so a change of the tool's version
        // has to be followed here.
        QCOMPARE(requests.first().value(QLatin1String("user_agent")).toString(),
                 QStringLiteral("Tunavo/2.6.0 (https://brambleworks.org/tunavo/)"));
        QCOMPARE(requests.first().value(QLatin1String("query")).toObject().value(QLatin1String("duration")).toString(),
                 QStringLiteral("10"));

        const QString lrc = lrcText(file);
        const QString embedded = embeddedLyrics(file);
        if (found) {
            QVERIFY2(lrc.contains(QLatin1String("[00:00.50] First line of the night\n[00:01.50] Second line of the night")),
                     qPrintable(lrc));
            // The tag holds plain text: the time stamps of the .lrc, and the space after each, are
            // gone.
            QCOMPARE(embedded, QStringLiteral("First line of the night\nSecond line of the night"));
        } else {
            QCOMPARE(lrc, QString());
            QCOMPARE(embedded, QString());
            // lrcText() is also empty for an empty file, so this makes sure that no .lrc was left
            // behind at all.
            QCOMPARE(QDir(QFileInfo(file).path()).entryList({QStringLiteral("*.lrc")}), QStringList());
        }
    }

    // The service is set to a route that would have matched, so the absence of requests is down to
    // the subtitles. The text differs as well, "of the song" against "of the night", which shows
    // where the .lrc came from. Subtitles go into the .lrc but not into the tag.
    void aPageWithSubtitlesAsksNoOne()
    {
        const Result result = download(QStringLiteral("with-subtitles"), QStringLiteral("mp3"),
                                       {{QStringLiteral("lyrics_service"), mLookups.url(QStringLiteral("song/10"))}},
                                       QStringLiteral("en"));
        QCOMPARE(result.exitCode, 0);
        QVERIFY(lrcText(resultPath(result)).contains(QLatin1String("First line of the song")));
        QCOMPARE(embeddedLyrics(resultPath(result)), QString());
        QCOMPARE(mLookups.takeRequests().size(), 0);
    }

    void aSilentLyricsServiceHoldsTheJobTenSecondsAtMost()
    {
        QElapsedTimer timer;
        timer.start();
        const Result result = download(QStringLiteral("lyrics-time-out"), QStringLiteral("mp3"),
                                       {{QStringLiteral("lyrics_service"), mLookups.url(QStringLiteral("slow"))}});
        // The service would hold its answer for a minute.
        QVERIFY2(timer.elapsed() < 40000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(result.exitCode, 0);
        QVERIFY(QFileInfo(resultPath(result)).isFile());
        QCOMPARE(lrcText(resultPath(result)), QString());
        QFile log(mWork.filePath(QStringLiteral("vidoray-dl.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("lyrics look-up failed: no answer within 10 s"));
    }

    // Starts the tool through QProcess directly, because the test has to signal it while it is
    // still running.
    void aStopWhileALookUpIsOutEndsTheJobAtOnce()
    {
        const QString folder = mWork.filePath(QStringLiteral("stop-while-asking"));
        QDir().mkpath(folder);
        QJsonObject params = downloadParams(pageUrl(QStringLiteral("stop-while-asking")), folder);
        QJsonObject downloader = params.value(QLatin1String("downloader")).toObject();
        downloader.insert(QStringLiteral("lyric"), QStringLiteral("en"));
        downloader.insert(QStringLiteral("lyrics_service"), mLookups.url(QStringLiteral("slow")));
        params.insert(QStringLiteral("downloader"), downloader);
        QProcess tool;
        tool.start(toolPath(), {writeParams(folder, params)});
        QVERIFY(tool.waitForStarted());
        // The media is fetched and the tool waits for the lyrics service, which says nothing.
        QVector<QJsonObject> requests;
        // Requests are added up over the polls, so one taken in an earlier poll still counts in
        // the next.
        auto asked = [&] {
            requests += mLookups.takeRequests();
            return !requests.isEmpty();
        };
        // The signal must wait for the request; sent earlier it would interrupt the download and
        // leave the look-up untested.
        QTRY_VERIFY_WITH_TIMEOUT(asked(), 60000);

        QElapsedTimer sinceStop;
        sinceStop.start();
        ::kill(pid_t(tool.processId()), SIGTERM);
        QVERIFY(tool.waitForFinished(30000));
        // Five seconds is less than the ten a silent look-up may take, so a tool that merely let
        // the look-up run out after the signal would fail here.
        QVERIFY2(sinceStop.elapsed() < 5000, qPrintable(QString::number(sinceStop.elapsed())));
        const QVector<QJsonObject> lines = parseLines(tool.readAllStandardOutput());
        // A stopped job must still write a closing message, and its code, 5, sets it apart from a
        // finished one.
        QCOMPARE(lines.last().value(QLatin1String("msg")).toObject().value(QLatin1String("ret_code")).toInt(), 5);
    }

    // The route "parts" marks three seconds of the ten, which leaves 7. In the other rows nothing
    // is cut, whether because nothing is marked, the service fails or it is not asked.
    void markedNonMusicPartsAreCutOut_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<bool>("standIn");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("expectedSeconds");
        QTest::newRow("one part marked, MP3") << "parts" << true << "mp3" << 7.0;
        QTest::newRow("one part marked, M4A") << "parts" << true << "m4a" << 7.0;
        QTest::newRow("none marked") << "noparts" << true << "mp3" << 10.0;
        QTest::newRow("service error") << "error" << true << "mp3" << 10.0;
        QTest::newRow("not a video of the site") << "parts" << false << "mp3" << 10.0;
    }

    void markedNonMusicPartsAreCutOut()
    {
        QFETCH(QString, service);
        QFETCH(bool, standIn);
        QFETCH(QString, format);
        QFETCH(double, expectedSeconds);
        if (standIn)
            qputenv(qPrintable(kStandInVariable), "dQw4w9WgXcQ");
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")),
                                                                                  QStringLiteral("-"));
        const Result result = download(name, format, {{QStringLiteral("sponsorblock_service"), mLookups.url(service)}});

        QCOMPARE(result.exitCode, 0);
        const QString file = resultPath(result);
        // Encoders write whole frames, so the length is rarely exact; a tenth of a second is far
        // less than the three seconds a missed cut would leave.
        QVERIFY2(qAbs(seconds(file) - expectedSeconds) <= 0.1, qPrintable(QString::number(seconds(file))));
        // toInt() gives 0 for a number that is not whole, so the message has to carry rounded
        // seconds: 7, not 6.97.
        QCOMPARE(result.last(QStringLiteral("finished")).value(QLatin1String("duration")).toInt(), qRound(expectedSeconds));
        // With a video id the service must have been asked, even in the rows where nothing is cut;
        // without one it must not have been.
        QCOMPARE(mLookups.takeRequests().isEmpty(), !standIn);
    }

    void aSilentPartsServiceLeavesTheSongWholeWithinSeconds()
    {
        qputenv(qPrintable(kStandInVariable), "dQw4w9WgXcQ");
        QElapsedTimer timer;
        timer.start();
        const Result result = download(QStringLiteral("parts-time-out"), QStringLiteral("mp3"),
                                       {{QStringLiteral("sponsorblock_service"), mLookups.url(QStringLiteral("slow"))}});
        // Less than the minute the service holds its answer, so the tool must have given up by
        // itself, and the full ten seconds checked below show that nothing was cut.
        QVERIFY2(timer.elapsed() < 35000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(result.exitCode, 0);
        QVERIFY(qAbs(seconds(resultPath(result)) - 10.0) <= 0.1);
    }

    void lyricsAreAskedForTheSongThatIsLeft()
    {
        // Ten seconds less the three marked: the song the lyrics service knows is seven long.
        qputenv(qPrintable(kStandInVariable), "dQw4w9WgXcQ");
        // This pins the order of the steps. Asked with the uncut length, a song of seven seconds
        // would be three off and refused, so the lyrics can appear only if the query uses the
        // length after the cut.
        const Result result = download(QStringLiteral("cut-and-lyrics"), QStringLiteral("mp3"),
                                       {{QStringLiteral("sponsorblock_service"), mLookups.url(QStringLiteral("parts"))},
                                        {QStringLiteral("lyrics_service"), mLookups.url(QStringLiteral("song/7"))}});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(qAbs(seconds(resultPath(result)) - 7.0) <= 0.1);
        QVERIFY(lrcText(resultPath(result)).contains(QLatin1String("[00:00.50] First line of the night")));
        QCOMPARE(embeddedLyrics(resultPath(result)), QStringLiteral("First line of the night\nSecond line of the night"));
    }

    void cutsLyricsAndLoudnessTagsTogether()
    {
        // The cut and the measurement share one filter graph, and the MP3's lyrics frame outlives
        // the rewrite that adds the loudness tags.
        qputenv(qPrintable(kStandInVariable), "dQw4w9WgXcQ");
        const Result result = download(QStringLiteral("cut-lyrics-loudness"), QStringLiteral("mp3"),
                                       {{QStringLiteral("sponsorblock_service"), mLookups.url(QStringLiteral("parts"))},
                                        {QStringLiteral("lyrics_service"), mLookups.url(QStringLiteral("song/7"))}},
                                       QString(), {{QStringLiteral("loudness_tags"), QStringLiteral("true")}});
        QCOMPARE(result.exitCode, 0);
        const QString file = resultPath(result);
        QVERIFY2(qAbs(seconds(file) - 7.0) <= 0.1, qPrintable(QString::number(seconds(file))));
        QCOMPARE(embeddedLyrics(file), QStringLiteral("First line of the night\nSecond line of the night"));
        const QJsonObject tags = readReplayGainTags(file);
        // The value of the gain is left open; the tag must be there and read as a finite number.
        QVERIFY2(std::isfinite(gainDb(tags.value(QLatin1String("track_gain")))), QJsonDocument(tags).toJson().constData());
        QVERIFY(result.last(QStringLiteral("finished")).contains(QLatin1String("loudness")));
    }

    // An album split by chapters asks for each named track's lyrics with that track's title and
    // length: the hit gets its .lrc beside it and its lyrics in its tag, the miss neither, and
    // the finished message lists the .lrc so that removing the album removes it too.
    void albumTracksGetTheirOwnLyrics_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("MP3, tagged by Tunavo") << QStringLiteral("mp3");
        QTest::newRow("M4A, tagged by FFmpeg") << QStringLiteral("m4a");
    }

    void albumTracksGetTheirOwnLyrics()
    {
        QFETCH(QString, format);
        // Tracks of two seconds fit the route's length, so the title alone decides between the
        // first two. The empty third title stands for a chapter without a name, which becomes
        // "Track 03".
        const Result result = downloadAlbum(QStringLiteral("album-") + format, format, QStringLiteral("song/2"),
                                            {QStringLiteral("Night Drive"), QStringLiteral("Other Song"), QString()});
        QCOMPARE(result.exitCode, 0);

        const QString album = resultPath(result);
        const QString hit = QDir(album).filePath(QStringLiteral("01 - Night Drive.") + format);
        const QString miss = QDir(album).filePath(QStringLiteral("02 - Other Song.") + format);
        // Compares the whole folder, so a stray .lrc or leftover file fails too. The expected
        // order holds for both formats, as "lrc" sorts before "m4a" and "mp3".
        QCOMPARE(QDir(album).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("01 - Night Drive.lrc"), QFileInfo(hit).fileName(), QFileInfo(miss).fileName(),
                              QStringLiteral("03 - Track 03.") + format}));
        QVERIFY2(lrcText(hit).contains(QLatin1String("[00:00.50] First line of the night")), qPrintable(lrcText(hit)));
        QCOMPARE(embeddedLyrics(hit), QStringLiteral("First line of the night\nSecond line of the night"));
        QCOMPARE(embeddedLyrics(miss), QString());
        // The message lists bare file names, relative to the album's folder, not full paths.
        QCOMPARE(result.last(QStringLiteral("finished")).value(QLatin1String("lyrics_files")).toArray(),
                 QJsonArray{QStringLiteral("01 - Night Drive.lrc")});

        // The two named tracks were asked for, with their own lengths; the unnamed one was not.
        QStringList asked;
        for (const QJsonObject &request : mLookups.takeRequests()) {
            const QJsonObject query = request.value(QLatin1String("query")).toObject();
            asked += query.value(QLatin1String("track_name")).toString() + QLatin1Char('/')
                     + query.value(QLatin1String("artist_name")).toString() + QLatin1Char('/')
                     + query.value(QLatin1String("duration")).toString();
        }
        // Look-ups of one album can run side by side, so their order of arrival is not fixed and
        // is evened out before comparing.
        asked.sort();
        QCOMPARE(asked, (QStringList{QStringLiteral("Night Drive/The Examples/2"), QStringLiteral("Other Song/The Examples/2")}));
    }

    // Nine tracks, four asked at a time, from a service that answers none: the album gives up
    // what is left when one look-up's time is over, not after three rounds of it.
    void anAlbumWaitsForItsLyricsNoLongerThanASong()
    {
        // Nine tracks at four a time make rounds of 4, 4 and 1; at ten seconds each, waiting them
        // all out would take thirty.
        QStringList titles;
        for (int i = 1; i <= 9; ++i)
            titles += QStringLiteral("Song %1").arg(i);
        const Result result = downloadAlbum(QStringLiteral("album-time-out"), QStringLiteral("mp3"), QStringLiteral("slow"), titles);
        QCOMPARE(result.exitCode, 0);
        // Giving up the lyrics must not cost any track: all nine files are there, with no .lrc
        // among them.
        QCOMPARE(QDir(resultPath(result)).entryList({QStringLiteral("*.mp3")}).size(), 9);
        QCOMPARE(QDir(resultPath(result)).entryList({QStringLiteral("*.lrc")}), QStringList());
        QFile log(mWork.filePath(QStringLiteral("vidoray-dl.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The proof is this log line and not a timer: it tells that the remaining tracks were
        // dropped because of the album's shared limit.
        QVERIFY(log.readAll().contains("tracks given up: the album's look-ups took too long"));
    }

    // The counterpart of the tests above: a video id is set and the page has no subtitles, but
    // with no service address given the song stays whole, gets no lyrics and causes no request.
    void withoutServicesNothingIsAsked()
    {
        qputenv(qPrintable(kStandInVariable), "dQw4w9WgXcQ");
        const Result result = download(QStringLiteral("no-services"), QStringLiteral("mp3"), {});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(qAbs(seconds(resultPath(result)) - 10.0) <= 0.1);
        QCOMPARE(embeddedLyrics(resultPath(result)), QString());
        QCOMPARE(mLookups.takeRequests().size(), 0);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file, not in a header.
TUNAVO_TEST_MAIN_CORE(TestToolLookups)
#include "tst_toollookups.moc"
