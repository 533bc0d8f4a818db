/*
 * Runs the built tool on pages and media from a local server and checks how an album with chapters
 * becomes a folder of tracks. Each test takes a fresh job folder, writes the parameters there,
 * runs the tool, and compares its "finished" line with what is on disk. Independent readers
 * (ffprobe, ffmpeg and mutagen) then judge length, codec, tags and audio packets, so the tool's
 * own report is not the only evidence. The server and the temporary folder are shared by the tests
 * and must be up before the first one, which initTestCase checks. The last test drives the process
 * itself, because it has to stop the tool halfway.
 */
#include "tests/common/mediaserver.h"
#include "tests/common/replaygaintags.h"
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>
#include <csignal>

using namespace ToolTest;

namespace {

// What a tag reader that is not ours finds in a track: the tags, whether a cover is embedded.
const char kTagReader[] = R"PY(
import json, sys, mutagen
path = sys.argv[1]
easy = mutagen.File(path, easy=True)
full = mutagen.File(path)
def first(key):
    values = easy.tags.get(key) if easy.tags else None
    return values[0] if values else ""
keys = list(full.tags.keys()) if full.tags else []
cover = any(str(k).startswith("APIC") for k in keys) or "covr" in keys or bool(getattr(full, "pictures", None))
print(json.dumps({"album": first("album"), "title": first("title"), "track": first("tracknumber"),
                  "artist": first("artist"), "cover": cover}))
)PY";

// Neither the exit code nor a timeout is looked at: a failed reader yields an empty object, and
// the caller's comparisons with real titles and names then fail.
QJsonObject tagsOf(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kTagReader), path});
    python.waitForFinished(60000);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Takes an address as well as a path, so the source can be measured straight from the server.
// Output that is no number, or none, becomes 0, which fails the length checks.
double secondsOf(const QString &pathOrUrl)
{
    QProcess ffprobe;
    // These output options leave the bare number, such as "3.018000", with no section wrapper and
    // no "duration=" before it, so it can be converted directly.
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                              QStringLiteral("format=duration"), QStringLiteral("-of"),
                                              QStringLiteral("default=noprint_wrappers=1:nokey=1"), pathOrUrl});
    ffprobe.waitForFinished(60000);
    return ffprobe.readAllStandardOutput().trimmed().toDouble();
}

// The checksum of every audio packet, in order: the same list for the tracks together as for
// the source proves that the audio went through untouched, never decoded and encoded again.
QStringList packetHashes(const QString &pathOrUrl)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), pathOrUrl,
                                            QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-c"),
                                            QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("framemd5"),
                                            QStringLiteral("-")});
    ffmpeg.waitForFinished(60000);
    QStringList hashes;
    for (const QByteArray &line : ffmpeg.readAllStandardOutput().split('\n')) {
        // "stream, dts, pts, duration, size, hash" and maybe side data after it.
        const QList<QByteArray> fields = line.split(',');
        // Header lines of framemd5 start with '#'. A packet line such as "0, 0, 0, 1024, 371,
        // <hash>" splits into six fields, and field 5 is the hash; anything shorter, like the
        // empty piece after the last newline, is skipped.
        if (!line.startsWith('#') && fields.size() > 5)
            hashes << QString::fromLatin1(fields.at(5).trimmed());
    }
    return hashes;
}

QString str(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Media with chapters split into a folder of tagged tracks, through the built tool with the
// real yt-dlp and FFmpeg against pages served from 127.0.0.1.
class TestAlbumSplit : public QObject
{
    Q_OBJECT

private:
    // The counter goes up before use, so the folders are "1", "2" and so on. Each data row gets
    // its own, and files of an earlier job cannot satisfy or upset the checks on a later one.
    QString newJobFolder()
    {
        const QString path = mWork.filePath(QString::number(++mJobs));
        QDir().mkpath(path);
        return path;
    }

    // A page of an album of three 3-second chapters, in the page's schema.org data or in the
    // media file itself.
    QString albumPage(const QString &ext, const QString &chaptersIn, const QString &titles) const
    {
        // The three values are put in by one arg() call on purpose. The encoded titles contain
        // sequences like "%7C" for "|", and a further chained arg() could take the "%7" in them
        // for a place marker.
        return mServer.url(QStringLiteral("/album/Album.html?seconds=9&chapters=3&ext=%1&in=%2&titles=%3")
                               .arg(ext, chaptersIn, QString::fromLatin1(QUrl::toPercentEncoding(titles))));
    }

    // Works on its own copy of the parameters. value() also returns a copy of the inner object, so
    // the changed "downloader" has to be inserted again or the option would be lost.
    static QJsonObject withSplit(QJsonObject params, bool split)
    {
        QJsonObject downloader = params.value(QLatin1String("downloader")).toObject();
        downloader.insert(QStringLiteral("split_chapters"), split ? QStringLiteral("true") : QStringLiteral("false"));
        params.insert(QStringLiteral("downloader"), downloader);
        return params;
    }

    // Started once in initTestCase and used by all the tests, including the data functions that
    // build page addresses.
    MediaServer mServer;
    // Holds the job folders and removes them with their contents when the test object is
    // destroyed.
    QTemporaryDir mWork;
    int mJobs = 0;

private slots:
    // Qt Test runs this first, before the data functions too, and a failure here skips the tests.
    // A missing tool is thus reported once with its path, not as a failed run in each row.
    void initTestCase()
    {
        QVERIFY(mWork.isValid());
        QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath()));
        QVERIFY(mServer.start());
    }

    void splitsIntoTaggedTracks_data()
    {
        QTest::addColumn<QString>("ext");        // the source's
        QTest::addColumn<QString>("chaptersIn"); // where the chapters are named
        QTest::addColumn<QString>("titles");
        QTest::addColumn<QString>("format");     // the result's
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QStringList>("tracks");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("copied");        // the source's audio goes into the tracks as it is
        // The titles end with "|", so the third chapter has an empty name and its track falls back
        // to its number, "Track 03".
        QTest::newRow("M4A, chapters in the file") << str("m4a") << str("file") << str("First chapter|Second|") << str("m4a") << str("Best")
            << QStringList{str("01 - First chapter.m4a"), str("02 - Second.m4a"), str("03 - Track 03.m4a")} << str("aac") << true;
        // The third title, "intro", differs from the first only in case; the expected name is
        // again the numbered one, so two tracks never share a title that way.
        QTest::newRow("MP3, chapters in the file") << str("mp3") << str("file") << str("Intro|Song|intro") << str("mp3") << str("Best")
            << QStringList{str("01 - Intro.mp3"), str("02 - Song.mp3"), str("03 - Track 03.mp3")} << str("mp3") << true;
        // Here the media file itself carries no chapters; the cut points come from the page alone.
        QTest::newRow("M4A, chapters on the page") << str("m4a") << str("page") << str("One|Two|Three") << str("m4a") << str("Best")
            << QStringList{str("01 - One.m4a"), str("02 - Two.m4a"), str("03 - Three.m4a")} << str("aac") << true;
        // Encoded once as a whole, then cut by copying.
        QTest::newRow("M4A to MP3") << str("m4a") << str("page") << str("One|Two|Three") << str("mp3") << str("128Kb/s")
            << QStringList{str("01 - One.mp3"), str("02 - Two.mp3"), str("03 - Three.mp3")} << str("mp3") << false;
        // Lossless: cut by encoding again, which loses nothing and gives each file its own length.
        QTest::newRow("to FLAC") << str("mp3") << str("file") << str("One|Two|Three") << str("flac") << str("Best")
            << QStringList{str("01 - One.flac"), str("02 - Two.flac"), str("03 - Three.flac")} << str("flac") << false;
        // Vorbis frames do not stand alone: each track is encoded once from a lossless master.
        QTest::newRow("to OGG") << str("m4a") << str("file") << str("One|Two|Three") << str("ogg") << str("128Kb/s")
            << QStringList{str("01 - One.ogg"), str("02 - Two.ogg"), str("03 - Three.ogg")} << str("vorbis") << false;
    }

    // Goes from the outside in: first the tool's report, then the folder, then each track, and
    // last the tracks together against the source. The copied column decides whether packet hashes
    // are compared, since encoded audio has other packets than its source.
    void splitsIntoTaggedTracks()
    {
        QFETCH(QString, ext);
        QFETCH(QString, chaptersIn);
        QFETCH(QString, titles);
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QFETCH(QStringList, tracks);
        QFETCH(QString, codec);
        QFETCH(bool, copied);
        const QString folder = newJobFolder();
        const QString page = albumPage(ext, chaptersIn, titles);
        const Result result = run(writeParams(folder, withSplit(downloadParams(page, folder, format, quality), true)));

        QCOMPARE(result.exitCode, 0);
        const QJsonObject finished = result.last(str("finished"));
        // The default of -1 makes a missing "ret_code" fail; a plain toInt() would turn it into 0
        // and pass as success.
        QCOMPARE(finished.value(QLatin1String("ret_code")).toInt(-1), 0);
        const QString album = finished.value(QLatin1String("filepath")).toString();
        QCOMPARE(QFileInfo(album).fileName(), str("Album"));
        // Both sides are canonical, so a temporary folder reached through a symbolic link still
        // compares equal. The album must lie directly in the job folder.
        QCOMPARE(QFileInfo(album).dir().canonicalPath(), QDir(folder).canonicalPath());
        QVERIFY(QFileInfo(album).isDir() && !QFileInfo(album).isSymLink());
        QCOMPARE(finished.value(QLatin1String("track_count")).toInt(), 3);
        QCOMPARE(finished.value(QLatin1String("tracks")).toVariant().toStringList(), tracks);
        // The folder holds the tracks and nothing else; no piece or master is left anywhere.
        QCOMPARE(QDir(album).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), tracks);
        QCOMPARE(QDir(folder).entryList({str("*.work-*"), str(".media*")}, QDir::AllEntries | QDir::Hidden), QStringList());

        // The address of the media itself, used below as the reference for length and packets.
        // Chapters and titles are added only for the rows where the file carries them, to ask for
        // the same source as the page does.
        const QString source = mServer.url(QStringLiteral("/media/Album.%1?seconds=9&kind=tone").arg(ext))
                               + (chaptersIn == QLatin1String("file")
                                      ? QStringLiteral("&chapters=3&titles=") + QString::fromLatin1(QUrl::toPercentEncoding(titles))
                                      : QString());
        double total = 0;
        qint64 size = 0;
        QStringList trackHashes;
        for (int i = 0; i < tracks.size(); ++i) {
            const QString track = QDir(album).filePath(tracks.at(i));
            const double seconds = secondsOf(track);
            // Nine seconds in three chapters make 3 seconds a track. The tenth of a second allows
            // for copied audio, which can only be cut between whole frames.
            QVERIFY2(qAbs(seconds - 3.0) < 0.1, qPrintable(QStringLiteral("%1: %2 s").arg(tracks.at(i)).arg(seconds)));
            total += seconds;
            size += QFileInfo(track).size();
            QCOMPARE(firstStream(probe(track), str("audio")).value(QLatin1String("codec_name")).toString(), codec);
            const QJsonObject tags = tagsOf(track);
            QCOMPARE(tags.value(QLatin1String("album")).toString(), str("Album"));
            QCOMPARE(tags.value(QLatin1String("artist")).toString(), str("The Testers"));
            QCOMPARE(tags.value(QLatin1String("track")).toString(), QStringLiteral("%1/3").arg(i + 1));
            // The number prefix "01 - " is five characters long, so "01 - One.m4a" becomes
            // "One.m4a" and then "One". The section ends at the first dot, so titles in the rows
            // must not contain one.
            QCOMPARE(tags.value(QLatin1String("title")).toString(), tracks.at(i).mid(5).section(QLatin1Char('.'), 0, 0));
            // The cover is checked for the other formats only. There it must be embedded, and as
            // wide as it is high.
            if (format != QLatin1String("ogg")) {
                QVERIFY(tags.value(QLatin1String("cover")).toBool());
                const QJsonObject cover = firstStream(probe(track), str("video"));
                QCOMPARE(cover.value(QLatin1String("width")).toInt(), cover.value(QLatin1String("height")).toInt());
            }
            // Tracks are visited in album order, so the joined list can be compared with the
            // source's packets one by one.
            if (copied)
                trackHashes << packetHashes(track);
        }
        const double sourceSeconds = secondsOf(source);
        // Catches small losses that add up: three tracks each 0.09 s short would pass the check
        // above, but together they miss 0.27 s and fail here.
        QVERIFY2(qAbs(total - sourceSeconds) < 0.1, qPrintable(QStringLiteral("%1 s of %2 s").arg(total).arg(sourceSeconds)));
        // The reported size is the sum of the track files, not the size of a folder entry. JSON
        // numbers are doubles, hence the comparison as such.
        QCOMPARE(finished.value(QLatin1String("filesize")).toDouble(), double(size));
        // A packet lost, doubled or changed at a cut makes the lists differ.
        if (copied)
            QCOMPARE(trackHashes, packetHashes(source));
    }

    // With loudness tags asked for, each track cut without decoding is measured on its own and
    // gets its track gain and the album's, as another tag reader sees them; the audio stays
    // untouched.
    void tracksGetTrackAndAlbumGain_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("copied");
        QTest::newRow("M4A, copied") << str("m4a") << str("m4a") << true;
        QTest::newRow("MP3, copied") << str("mp3") << str("mp3") << true;
        // The FLAC tracks are encoded, so their packets cannot match the MP3 source and only the
        // tags are checked.
        QTest::newRow("to FLAC") << str("mp3") << str("flac") << false;
    }

    // The source is a steady tone, which makes the expected values simple: the three track gains
    // and the album gain should nearly agree, whatever the loudness itself is.
    void tracksGetTrackAndAlbumGain()
    {
        QFETCH(QString, ext);
        QFETCH(QString, format);
        QFETCH(bool, copied);
        const QString folder = newJobFolder();
        QJsonObject params = withSplit(downloadParams(albumPage(ext, str("file"), str("A|B|C")), folder, format, str("Best")), true);
        // The loudness option belongs to the "converter" part, while withSplit changes
        // "downloader". As there, the inner object is a copy and has to be put back.
        QJsonObject converter = params.value(QLatin1String("converter")).toObject();
        converter.insert(str("loudness_tags"), str("true"));
        params.insert(str("converter"), converter);
        const Result result = run(writeParams(folder, params));
        QCOMPARE(result.exitCode, 0);
        const QString album = result.last(str("finished")).value(QLatin1String("filepath")).toString();
        // Sorting by name gives the album order, because the names begin with the track number;
        // the hashes collected below rely on it.
        const QStringList tracks = QDir(album).entryList(QDir::Files, QDir::Name);
        QCOMPARE(tracks.size(), 3);

        QString albumGain;
        QStringList hashes;
        for (const QString &name : tracks) {
            const QString track = QDir(album).filePath(name);
            const QJsonObject tags = readReplayGainTags(track);
            // One steady tone: every track as loud as the album.
            const double trackGain = gainDb(tags.value(QLatin1String("track_gain")));
            // A gain that is not a finite number stops the test here, with the name of the track.
            QVERIFY2(std::isfinite(trackGain), qPrintable(name));
            QVERIFY(tags.value(QLatin1String("track_peak")).toString().toDouble() > 0);
            // The first track's album gain becomes the reference, and the others must carry
            // exactly the same text. Only the comparison with the track's own gain has a
            // tolerance, 0.2 dB.
            if (albumGain.isEmpty())
                albumGain = tags.value(QLatin1String("album_gain")).toString();
            QCOMPARE(tags.value(QLatin1String("album_gain")).toString(), albumGain);
            QVERIFY(qAbs(gainDb(tags.value(QLatin1String("album_gain"))) - trackGain) < 0.2);
            QVERIFY(tags.value(QLatin1String("cover")).toBool());
            if (copied)
                hashes << packetHashes(track);
        }
        if (copied) {
            // arg() replaces only the lowest-numbered marker, here "%1", so the "%7" inside "%7C"
            // survives. A second arg() chained on would overwrite it and spoil the titles.
            QCOMPARE(hashes, packetHashes(mServer.url(QStringLiteral("/media/Album.%1?seconds=9&kind=tone&chapters=3&titles=A%7CB%7CC").arg(ext))));
        }
    }

    // The page's chapters are known before anything is fetched: the analysis of a page alone,
    // the playlist question's and the download's first line all count the tracks.
    void theAnalysisCountsTheChapters()
    {
        const QString page = albumPage(str("m4a"), str("page"), str("One|Two|Three"));
        // The three runs share this folder. Each writeParams replaces the parameter file of the
        // run before, which has ended by then.
        const QString folder = newJobFolder();
        const Result sniff = run(writeParams(folder, {{str("url"), page}, {str("sniff_only"), str("true")},
                                                      {str("log_path"), folder}}));
        QCOMPARE(sniff.last(str("sniff")).value(QLatin1String("chapters")).toInt(), 3);

        const Result list = run(writeParams(folder, {{str("downloader"), QJsonObject{{str("url"), page}, {str("playlist"), str("true")}}},
                                                     {str("log_path"), folder}}));
        const QJsonArray videos = list.last(str("playlist")).value(QLatin1String("videos")).toArray();
        // A page with a single album counts as a list of one video, with the chapters given on
        // that entry.
        QCOMPARE(videos.size(), 1);
        QCOMPARE(videos.first().toObject().value(QLatin1String("chapters")).toInt(), 3);

        // No split is asked for here, yet the "sniff" line still has to name the number of
        // chapters.
        const Result download = run(writeParams(folder, downloadParams(page, folder, str("mp3"), str("128Kb/s"))));
        QCOMPARE(download.last(str("sniff")).value(QLatin1String("chapters")).toInt(), 3);
    }

    // Without the option, or without chapters, a job makes one file as it always did.
    void oneFileOtherwise_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("split");
        // The two rows each lack one of the two conditions for splitting: this one has chapters
        // but not the option, the next has the option but no chapters.
        QTest::newRow("option off") << albumPage(str("m4a"), str("file"), str("One|Two|Three")) << false;
        QTest::newRow("no chapters") << mServer.url(str("/page/Plain.html?seconds=4&kind=audio")) << true;
    }

    void oneFileOtherwise()
    {
        QFETCH(QString, page);
        QFETCH(bool, split);
        const QString folder = newJobFolder();
        const Result result = run(writeParams(folder, withSplit(downloadParams(page, folder, str("mp3"), str("128Kb/s")), split)));
        QCOMPARE(result.exitCode, 0);
        const QJsonObject finished = result.last(str("finished"));
        // The missing "track_count" is what tells a single file from an album in the "finished"
        // line; "filepath" then names a file, not a folder.
        QVERIFY(!finished.contains(QLatin1String("track_count")));
        const QString file = finished.value(QLatin1String("filepath")).toString();
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(QFileInfo(file).suffix(), str("mp3"));
    }

    // A stop while the tracks are made: FFmpeg ends with the tool, and neither the album's
    // folder nor the job's private one is left behind.
    void aStopWhileTracksAreMadeLeavesNothing()
    {
        const QString folder = newJobFolder();
        // Four minutes of audio to be encoded as OGG keep the tool busy long enough to be stopped
        // while it works on the tracks.
        const QString page = mServer.url(str("/album/Long.html?seconds=240&chapters=3&ext=m4a&in=page&titles=A%7CB%7CC"));
        const QString params = writeParams(folder, withSplit(downloadParams(page, folder, str("ogg"), str("320Kb/s")), true));
        // run() would block until the tool has ended, so the process is driven here. Its output is
        // gathered by the signal handler while the waits below let events through.
        QProcess tool;
        QByteArray output;
        connect(&tool, &QProcess::readyReadStandardOutput, this, [&] { output += tool.readAllStandardOutput(); });
        tool.start(toolPath(), {params});
        QVERIFY(tool.waitForStarted());
        // Read while the tool runs, since processId() is 0 once it has ended. The same number is
        // used as the process group, so the later check covers FFmpeg only if the tool leads a
        // group of its own.
        const qint64 group = tool.processId();
        // The tracks' folder exists from the cut on.
        const auto cutting = [&] {
            // The work folder's name starts with a dot, so it is listed only with the Hidden flag.
            // Before the work folder or its "album" exists the answer is simply false, and the
            // caller asks again.
            for (const QString &work : QDir(folder).entryList({str(".work-*")}, QDir::Dirs | QDir::Hidden))
                if (QDir(QDir(folder).filePath(work)).exists(str("album")))
                    return true;
            return false;
        };
        // Polls for up to two minutes, as download and preparation come first. The signal that
        // follows goes to the tool's process alone, not to its group, so ending FFmpeg is left to
        // the tool.
        QTRY_VERIFY_WITH_TIMEOUT(cutting(), 120000);
        ::kill(pid_t(group), SIGTERM);
        QVERIFY(tool.waitForFinished(60000));
        // Children may take a moment longer to disappear than the tool, so the group is polled and
        // not checked just once.
        QTRY_VERIFY_WITH_TIMEOUT(groupMembers(group).isEmpty(), 30000);
        const QVector<QJsonObject> lines = parseLines(output);
        QVERIFY(!lines.isEmpty());
        // A stopped job must still finish its output properly: the last line carries the code 5. A
        // missing code reads as 0 and fails.
        QCOMPARE(lines.last().value(QLatin1String("msg")).toObject().value(QLatin1String("ret_code")).toInt(), 5);
        // The job folder is not empty, as param.json stays in it; therefore only names containing
        // the page's "Long" are looked for, and work folders separately below.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(str("Long")), QStringList());
        QCOMPARE(QDir(folder).entryList({str(".work-*")}, QDir::AllEntries | QDir::Hidden), QStringList());
    }
};

TUNAVO_TEST_MAIN_CORE(TestAlbumSplit)
#include "tst_albumsplit.moc"
