/*
 * Starts the tool as a separate process for each job and judges it from outside: by its JSON
 * messages, exit code, result files as probe() reads them, log, and the requests the local media
 * server recorded. A case usually makes a job folder, writes a parameter file, runs the tool and
 * reads the "finished" message to find the result. Cases that stop a job keep the QProcess
 * themselves to follow its output and process group. The media server and temporary folder live
 * for the whole class, so sources are reused and folder names have to differ wherever contents are
 * checked.
 */
#include "tests/common/mediaserver.h"
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>

using namespace ToolTest;

// The built tool with the real yt-dlp and FFmpeg against media served from 127.0.0.1.
class TestVidorayDl : public QObject
{
    Q_OBJECT

private:
    QString newJobFolder(const QString &name)
    {
        const QString path = mWork.filePath(name);
        // mkpath() also succeeds for an existing folder and leaves its contents, so a name used
        // twice carries files over from one case to the next.
        QDir().mkpath(path);
        return path;
    }

    static QStringList filesIn(const QString &folder)
    {
        // The tool's working names begin with a dot, so hidden files have to be listed or leftover
        // checks would miss them. Sorting by name lets whole lists be compared.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Shared by the cases: its events include requests of earlier ones, and a rate set in one case
    // has to be put back before the next.
    MediaServer mServer;
    QTemporaryDir mWork;

private slots:
    void initTestCase()
    {
        QVERIFY(mWork.isValid());
        QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath()));
        QVERIFY(mServer.start());
    }

    // The served file is MP3 and the job asks for M4A, so this run goes through all stages:
    // looking at the address, fetching and converting.
    void downloadsDirectAudioFile()
    {
        const QString folder = newJobFolder(QStringLiteral("direct"));
        const QString url = mServer.url(QStringLiteral("/media/direct.mp3?seconds=3&kind=noise"));
        const Result result = run(writeParams(folder, downloadParams(url, folder, QStringLiteral("m4a"), QStringLiteral("128Kb/s"))));

        QCOMPARE(result.exitCode, 0);
        // value(0) gives an empty string for an empty list, so a run without messages fails here
        // before last() is reached, which needs at least one entry.
        QCOMPARE(result.types().value(0), QStringLiteral("param"));
        QCOMPARE(result.types().last(), QStringLiteral("finished"));
        QVERIFY(result.types().contains(QStringLiteral("sniff")));
        QVERIFY(result.types().contains(QStringLiteral("downloading")));
        QVERIFY(!result.last(QStringLiteral("converting")).value(QLatin1String("pid")).toString().isEmpty());
        const QJsonObject finished = result.last(QStringLiteral("finished"));
        QCOMPARE(finished.value(QLatin1String("ret_code")).toInt(-1), 0);
        QCOMPARE(finished.value(QLatin1String("filetype")).toString(), QStringLiteral("M4A"));
        QCOMPARE(finished.value(QLatin1String("quality")).toString(), QStringLiteral("128Kb/s"));
        QCOMPARE(finished.value(QLatin1String("duration")).toInt(), 3);
        const QString file = finished.value(QLatin1String("filepath")).toString();
        // Canonical paths on both sides, since the temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(QFileInfo(file).dir().canonicalPath(), QDir(folder).canonicalPath());
        QCOMPARE(QFileInfo(file).suffix(), QStringLiteral("m4a"));
        QCOMPARE(finished.value(QLatin1String("filesize")).toDouble(), double(QFileInfo(file).size()));
        QCOMPARE(firstStream(probe(file), QStringLiteral("audio")).value(QLatin1String("codec_name")).toString(),
                 QStringLiteral("aac"));
        // Only the result is left: the fetched media and its leftovers are gone.
        QCOMPARE(filesIn(folder).filter(QStringLiteral("media.")), QStringList());
        QCOMPARE(filesIn(folder).filter(QStringLiteral(".part")), QStringList());
    }

    void pageWithVideoAndSubtitlesGivesTaggedAudioAndLyrics()
    {
        const QString folder = newJobFolder(QStringLiteral("page"));
        // Full of characters that file names cannot or should not hold; the tag must keep them,
        // the file name must not.
        const QString title = QStringLiteral("AC/DC: Back/In Black?*");
        const QString url = mServer.url(QStringLiteral("/page/clip.html?seconds=3&kind=video&subs=en&title=")
                                        + QString::fromLatin1(QUrl::toPercentEncoding(title)));
        QJsonObject params = downloadParams(url, folder);
        // toObject() returns a copy, so the changed downloader object has to be inserted back or
        // the run would not see the lyric setting.
        QJsonObject downloader = params.value(QLatin1String("downloader")).toObject();
        downloader.insert(QStringLiteral("lyric"), QStringLiteral("en"));
        params.insert(QStringLiteral("downloader"), downloader);
        const Result result = run(writeParams(folder, params));

        QCOMPARE(result.exitCode, 0);
        const QJsonObject sniff = result.last(QStringLiteral("sniff"));
        // Only the first 22 characters, the length of the title, are compared, so the sniffed
        // title may have something after them.
        QCOMPARE(sniff.value(QLatin1String("title")).toString().left(title.size()), title);
        QVERIFY(sniff.value(QLatin1String("thumbnail")).toString().endsWith(QLatin1String("/cover.jpg")));
        QVERIFY(QFileInfo(sniff.value(QLatin1String("local_thumbnail")).toString()).isFile());
        const QString file = result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        QCOMPARE(sniff.value(QLatin1String("filepath")).toString(), file);
        // Slash, colon and question mark each turn into an underscore. The comparison ends there,
        // at character 21, and leaves open what becomes of the asterisk.
        QVERIFY2(QFileInfo(file).fileName().startsWith(QLatin1String("AC_DC_ Back_In Black_")), qPrintable(file));
        QCOMPARE(QFileInfo(file).dir().canonicalPath(), QDir(folder).canonicalPath());

        const QJsonObject report = probe(file);
        QCOMPARE(firstStream(report, QStringLiteral("audio")).value(QLatin1String("codec_name")).toString(), QStringLiteral("mp3"));
        QCOMPARE(report.value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject()
                     .value(QLatin1String("title")).toString().left(title.size()), title);
        // The 16:9 thumbnail went in as a square cover.
        const QJsonObject cover = firstStream(report, QStringLiteral("video"));
        // A missing picture stream would read as 0 by 0 and pass for a square, so the width is
        // checked first.
        QVERIFY(cover.value(QLatin1String("width")).toInt() > 0);
        QCOMPARE(cover.value(QLatin1String("width")).toInt(), cover.value(QLatin1String("height")).toInt());

        // completeBaseName() cuts only the last suffix, so a title with dots keeps them: "a.b.mp3"
        // gives "a.b" and the lyrics file "a.b.lrc".
        QFile lyrics(QFileInfo(file).dir().filePath(QFileInfo(file).completeBaseName() + QLatin1String(".lrc")));
        QVERIFY(lyrics.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(lyrics.readAll());
        // LRC times are minutes, seconds and hundredths, so half a second is [00:00.50]. In the
        // second line the ampersand has to be plain text, not an escaped entity.
        QVERIFY2(text.contains(QLatin1String("[00:00.50]First line of the song")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("[00:02.00]Second line & more")));
        QCOMPARE(filesIn(folder).filter(QStringLiteral(".lrc")).size(), 1);
        // What yt-dlp fetched under our fixed names is gone; the cover stays for the application.
        for (const QString &name : filesIn(folder)) {
            for (const char *prefix : {".media", ".subs", ".thumb", ".encoding"})
                QVERIFY2(!name.startsWith(QLatin1String(prefix)), qPrintable(name));
        }
    }

    void podcastFeedListsEntriesAndDownloadsANumberedEntry_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("reverse");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("counted from the start") << 1 << QStringLiteral("false") << QStringLiteral("01 - Episode 1.mp3");
        // Counted from the end, entry 1 of 3 gets 3 - 1 + 1 = 3, hence "03"; the title still says
        // Episode 1.
        QTest::newRow("counted from the end") << 1 << QStringLiteral("true") << QStringLiteral("03 - Episode 1.mp3");
    }

    // Two runs in a row: the first lists the feed, the second downloads one address taken from
    // that list. The playlist's name, position and length travel from one run to the other inside
    // the address, as ovdl_ query items.
    void podcastFeedListsEntriesAndDownloadsANumberedEntry()
    {
        QFETCH(int, entry);
        QFETCH(QString, reverse);
        QFETCH(QString, expectedName);
        const QString folder = newJobFolder(QStringLiteral("feed-") + reverse);
        // No converter section: the job only asks for the entries. %26 keeps the ampersand inside
        // the title instead of starting a new query item.
        const QJsonObject listParams{
            {QStringLiteral("downloader"), QJsonObject{{QStringLiteral("url"), mServer.url(QStringLiteral("/feed.rss?items=3&seconds=2&title=Night%20%26%20Day"))},
                                                       {QStringLiteral("playlist"), QStringLiteral("true")},
                                                       {QStringLiteral("read_cookie"), QStringLiteral("true")}}},
            {QStringLiteral("log_path"), mWork.path()}};
        const Result list = run(writeParams(folder, listParams));
        QCOMPARE(list.exitCode, 0);
        QCOMPARE(list.types(), QStringList({QStringLiteral("param"), QStringLiteral("playlist")}));
        const QJsonObject playlist = list.last(QStringLiteral("playlist"));
        QCOMPARE(playlist.value(QLatin1String("title")).toString(), QStringLiteral("Night & Day"));
        const QJsonArray videos = playlist.value(QLatin1String("videos")).toArray();
        QCOMPARE(videos.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(videos.at(i).toObject().value(QLatin1String("title")).toString(), QStringLiteral("Episode %1").arg(i + 1));
        // The array counts from 0, the entries from 1, so entry 1 is videos.at(0) with
        // ovdl_pindex=1.
        const QString entryUrl = videos.at(entry - 1).toObject().value(QLatin1String("url")).toString();
        const QUrl address(entryUrl);
        QVERIFY2(address.query().contains(QStringLiteral("ovdl_pindex=%1").arg(entry)), qPrintable(entryUrl));
        QVERIFY(address.query().contains(QLatin1String("ovdl_pcount=3")));
        // The name has a space and an ampersand, which are encoded in the query; decoding makes it
        // comparable.
        QVERIFY(address.query(QUrl::FullyDecoded).contains(QLatin1String("ovdl_pname=Night & Day")));
        QCOMPARE(filesIn(folder), QStringList({QStringLiteral("param.json")}));

        QJsonObject params = downloadParams(entryUrl, folder);
        QJsonObject downloader = params.value(QLatin1String("downloader")).toObject();
        downloader.insert(QStringLiteral("add_playlist_index"), QStringLiteral("true"));
        downloader.insert(QStringLiteral("playlist_reverse_index"), reverse);
        params.insert(QStringLiteral("downloader"), downloader);
        const Result download = run(writeParams(folder, params));
        QCOMPARE(download.exitCode, 0);
        const QString file = download.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        QCOMPARE(QFileInfo(file).fileName(), expectedName);
        const QJsonObject tags = probe(file).value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject();
        QCOMPARE(tags.value(QLatin1String("album")).toString(), QStringLiteral("Night & Day"));
        // The track tag keeps the position in feed order: it is 1/3 in both rows, even where the
        // file name begins with 03.
        QCOMPARE(tags.value(QLatin1String("track")).toString(), QStringLiteral("%1/3").arg(entry));
        // The site never saw our query items.
        for (const QJsonObject &event : mServer.events())
            QVERIFY(!event.value(QLatin1String("query")).toString().contains(QLatin1String("ovdl_")));
    }

    void siteErrorsReachTheApplication_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::newRow("too many requests") << QStringLiteral("/status/429") << QStringLiteral("HTTP Error 429");
        QTest::newRow("not found") << QStringLiteral("/status/404") << QStringLiteral("HTTP Error 404");
    }

    void siteErrorsReachTheApplication()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        // The last three characters are the status, which gives each row its own folder, such as
        // error429.
        const QString folder = newJobFolder(QStringLiteral("error") + path.right(3));
        const Result result = run(writeParams(folder, downloadParams(mServer.url(path), folder)));
        // A job that was accepted but failed ends with 1; badInputEndsWithOneFinishedLine expects
        // 2 for one refused at the start.
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.types().last(), QStringLiteral("finished"));
        QCOMPARE(result.types().count(QStringLiteral("finished")), 1);
        const QJsonObject finished = result.last(QStringLiteral("finished"));
        // Here the default of toInt() is 0, so a missing ret_code fails too; where success is
        // expected, toInt(-1) does the same.
        QVERIFY(finished.value(QLatin1String("ret_code")).toInt() != 0);
        QVERIFY2(finished.value(QLatin1String("exception")).toString().contains(text),
                 qPrintable(finished.value(QLatin1String("exception")).toString()));
    }
    void proxyWithLoginCarriesTheDownloadAndKeepsThePasswordSecret()
    {
        // Colon, at sign and percent sign have a meaning in a proxy address with user info, so the
        // password survives only if it is escaped or kept out of such an address.
        const QString password = QStringLiteral("pr0xy-S3cret:@%word");
        // A server of its own with a login keeps the recorded events to this one job, so every
        // request among them can be required to have come through the proxy.
        MediaServer proxied;
        QVERIFY(proxied.start(QStringLiteral("listener"), password));
        const QString folder = newJobFolder(QStringLiteral("proxy"));
        QJsonObject params = downloadParams(proxied.url(QStringLiteral("/media/viaproxy.mp3?seconds=2")), folder);
        QJsonObject downloader = params.value(QLatin1String("downloader")).toObject();
        downloader.insert(QStringLiteral("proxy"), QJsonObject{{QStringLiteral("protocol"), QStringLiteral("http")},
                                                               {QStringLiteral("host"), QStringLiteral("127.0.0.1")},
                                                               {QStringLiteral("port"), QString::number(proxied.proxyPort())},
                                                               {QStringLiteral("username"), QStringLiteral("listener")},
                                                               {QStringLiteral("password"), password}});
        params.insert(QStringLiteral("downloader"), downloader);
        // The password reaches the tool inside this file; the command line holds just the path.
        const QString paramPath = writeParams(mWork.path(), params);

        QProcess tool;
        tool.start(toolPath(), {paramPath});
        QVERIFY(tool.waitForStarted());
        // Every command line on the machine stays free of the password while the job runs.
        const QByteArray secret = password.toUtf8();
        // waitForFinished() returns false after 20 ms while the tool runs, so the loop body looks
        // through /proc about that often and ends with the job.
        while (!tool.waitForFinished(20)) {
            const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
            for (const QString &pid : processes) {
                QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
                // Folders in /proc that are no processes have no cmdline, and a process may end
                // between listing and opening; both are passed over.
                if (commandLine.open(QIODevice::ReadOnly))
                    QVERIFY2(!commandLine.readAll().contains(secret), qPrintable(pid));
            }
        }
        const QByteArray output = tool.readAllStandardOutput() + tool.readAllStandardError();
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY(!output.contains(secret));
        QFile log(mWork.filePath(QStringLiteral("vidoray-dl.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(!log.readAll().contains(secret));

        // Needed besides the check on requests, which would also pass with no events at all.
        bool mediaViaProxy = false;
        for (const QJsonObject &event : proxied.events()) {
            if (event.value(QLatin1String("event")).toString() == QLatin1String("request"))
                QCOMPARE(event.value(QLatin1String("via")).toString(), QStringLiteral("test-proxy"));
            if (event.value(QLatin1String("event")).toString() == QLatin1String("proxied")
                && event.value(QLatin1String("path")).toString() == QLatin1String("/media/viaproxy.mp3"))
                mediaViaProxy = true;
        }
        QVERIFY(mediaViaProxy);
    }

    void convertsOneSourceToEveryFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("kbps");
        QTest::newRow("MP3") << QStringLiteral("mp3") << QStringLiteral("128K") << QStringLiteral("mp3") << 128;
        QTest::newRow("M4A") << QStringLiteral("m4a") << QStringLiteral("128K") << QStringLiteral("aac") << 128;
        QTest::newRow("AAC") << QStringLiteral("aac") << QStringLiteral("64K") << QStringLiteral("aac") << 64;
        QTest::newRow("OGG") << QStringLiteral("ogg") << QStringLiteral("128K") << QStringLiteral("vorbis") << 128;
        QTest::newRow("MKA") << QStringLiteral("mka") << QStringLiteral("128K") << QStringLiteral("opus") << 128;
        // Uncompressed sound: 44100 samples x 16 bits x 2 channels = 1411200 bit/s, or 1411
        // kbit/s.
        QTest::newRow("WAV") << QStringLiteral("wav") << QStringLiteral("origin") << QStringLiteral("pcm_s16le") << 1411;
        QTest::newRow("AIFF") << QStringLiteral("aiff") << QStringLiteral("origin") << QStringLiteral("pcm_s16be") << 1411;
        // 0 means no target rate, since FLAC's depends on the sound; the test then asks for more
        // than 300.
        QTest::newRow("FLAC") << QStringLiteral("flac") << QStringLiteral("origin") << QStringLiteral("flac") << 0;
    }

    void convertsOneSourceToEveryFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QFETCH(QString, codec);
        QFETCH(int, kbps);
        // A name FFmpeg would misread without the file: prefix.
        const QString source = mWork.filePath(QStringLiteral("-source: mix.wav"));
        if (!QFileInfo::exists(source)) {
            QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("anoisesrc=color=pink:sample_rate=44100:duration=3"),
                               QStringLiteral("-ac"), QStringLiteral("2"), QLatin1String("file:") + source}));
        }
        const QString folder = newJobFolder(QStringLiteral("convert-") + format);
        const QJsonObject params{
            {QStringLiteral("ffmpeg_location"), ffmpegFolder()},
            {QStringLiteral("log_path"), mWork.path()},
            {QStringLiteral("media_type"), QStringLiteral("audio")},
            {QStringLiteral("uuid"), QStringLiteral("0a1b2c3d")},
            {QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), source},
                                                      {QStringLiteral("preset"), presetPath(format)},
                                                      {QStringLiteral("save_path"), folder},
                                                      {QStringLiteral("isNeedConvert"), QStringLiteral("true")},
                                                      {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), quality}}}}}};
        const Result result = run(writeParams(mWork.path(), params));
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.types().contains(QStringLiteral("converting")));
        const QJsonObject finished = result.last(QStringLiteral("finished"));
        const QString file = finished.value(QLatin1String("filepath")).toString();
        // From "-source: mix.wav" the leading dash is dropped and the colon becomes an underscore,
        // giving "source_ mix.mp3" for MP3.
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("source_ mix.") + format);
        QCOMPARE(finished.value(QLatin1String("filetype")).toString(), format.toUpper());

        const QJsonObject report = probe(file);
        const QJsonObject audio = firstStream(report, QStringLiteral("audio"));
        QCOMPARE(audio.value(QLatin1String("codec_name")).toString(), codec);
        QString bitRate = audio.value(QLatin1String("bit_rate")).toString();
        // Some containers state no rate per stream, Matroska among them; then the rate of the
        // whole file is used, which includes a little container overhead.
        if (bitRate.isEmpty())
            bitRate = report.value(QLatin1String("format")).toObject().value(QLatin1String("bit_rate")).toString();
        const double measured = bitRate.toDouble() / 1000;
        // 15 % either way: a target of 128 accepts rates between 108.8 and 147.2, one of 64
        // between 54.4 and 73.6.
        if (kbps > 0)
            QVERIFY2(measured > kbps * 0.85 && measured < kbps * 1.15, qPrintable(bitRate));
        else
            QVERIFY2(measured > 300, qPrintable(bitRate));
    }

    void conversionKeepsTheSourcesCover()
    {
        const QString source = mWork.filePath(QStringLiteral("with cover.mp3"));
        // Two generated inputs become one MP3: a tone, and a single picture (0.2 s at 5 frames a
        // second is one frame) marked attached_pic, which makes it a cover and not a video track.
        QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=2"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=320x180:duration=0.2:rate=5"), QStringLiteral("-map"), QStringLiteral("0:a"),
                           QStringLiteral("-map"), QStringLiteral("1:v"), QStringLiteral("-c:v"), QStringLiteral("mjpeg"), QStringLiteral("-disposition:v:0"),
                           QStringLiteral("attached_pic"), QStringLiteral("-metadata"), QStringLiteral("artist=Someone"), source}));
        const QString folder = newJobFolder(QStringLiteral("convert-cover"));
        // No ffmpeg_location, log_path or uuid here: a job with just a converter section has to
        // work as well.
        const QJsonObject params{{QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), source},
                                                                           {QStringLiteral("preset"), presetPath(QStringLiteral("m4a"))},
                                                                           {QStringLiteral("save_path"), folder},
                                                                           {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), QStringLiteral("origin")}}}}}};
        const Result result = run(writeParams(mWork.path(), params));
        QCOMPARE(result.exitCode, 0);
        const QJsonObject report = probe(result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString());
        const QJsonObject cover = firstStream(report, QStringLiteral("video"));
        // 320 by 180 comes out as 180 by 180: the shorter side sets the square.
        QCOMPARE(cover.value(QLatin1String("width")).toInt(), 180);
        QCOMPARE(cover.value(QLatin1String("height")).toInt(), 180);
        QCOMPARE(report.value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject()
                     .value(QLatin1String("artist")).toString(), QStringLiteral("Someone"));
    }

    void conversionTrustsTheApplicationsProbeOnlyForTheSameFile_data()
    {
        // Names the fact to falsify; an empty name leaves the facts as probed.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("taken");
        QTest::newRow("unchanged file") << QString() << true;
        QTest::newRow("other size") << QStringLiteral("file_size") << false;
        QTest::newRow("other time") << QStringLiteral("file_modified_ms") << false;
    }

    // A job may carry probe results for its source, and they count only while size and
    // modification time still match the file. Each row makes them right or wrong and looks for the
    // tool's choice in its log, since the result has to be an MP3 either way.
    void conversionTrustsTheApplicationsProbeOnlyForTheSameFile()
    {
        QFETCH(QString, change);
        QFETCH(bool, taken);
        const QString source = mWork.filePath(QStringLiteral("facts.wav"));
        if (!QFileInfo::exists(source)) {
            QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("sine=duration=2"), source}));
        }
        // The facts of a changed file may be anything: here they call the PCM source MP3,
        // which copied into an MP3 would fail.
        QJsonObject facts = probe(source);
        const QFileInfo file(source);
        // Size and time in milliseconds identify the state of the file the facts describe. Both
        // are strings, so they are turned into numbers below before 1 is added.
        facts.insert(QStringLiteral("file_size"), QString::number(file.size()));
        facts.insert(QStringLiteral("file_modified_ms"), QString::number(file.lastModified().toMSecsSinceEpoch()));
        if (!change.isEmpty()) {
            // One byte or one millisecond off is enough to make the facts stale.
            facts.insert(change, QString::number(facts.value(change).toString().toLongLong() + 1));
            // Arrays and objects come out as copies, so the false codec is written back step by
            // step: audio into streams, streams into facts.
            QJsonArray streams = facts.value(QLatin1String("streams")).toArray();
            QJsonObject audio = streams.at(0).toObject();
            audio.insert(QStringLiteral("codec_name"), QStringLiteral("mp3"));
            streams.replace(0, audio);
            facts.insert(QStringLiteral("streams"), streams);
        }
        // The length of the changed name tells the rows apart: facts-0, facts-9 and facts-16.
        const QString folder = newJobFolder(QStringLiteral("facts-") + QString::number(change.size()));
        // Each row logs to its own folder; in a shared log, the line from the unchanged row would
        // still be found by the others.
        const QJsonObject params{
            {QStringLiteral("log_path"), folder},
            {QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), source},
                                                      {QStringLiteral("preset"), presetPath(QStringLiteral("mp3"))},
                                                      {QStringLiteral("save_path"), folder},
                                                      {QStringLiteral("source"), facts},
                                                      {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), QStringLiteral("Best")}}}}}};
        const Result result = run(writeParams(mWork.path(), params));
        QCOMPARE(result.exitCode, 0);
        const QString output = result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        QCOMPARE(firstStream(probe(output), QStringLiteral("audio")).value(QLatin1String("codec_name")).toString(),
                 QStringLiteral("mp3"));
        QFile log(QDir(folder).filePath(QStringLiteral("vidoray-dl.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll().contains("source facts taken"), taken);
    }

    void sourceWithoutAudioFailsWithCodeTwo()
    {
        // The suffix promises media and the contents do not, so the tool has to look inside the
        // file to find out.
        const QString source = mWork.filePath(QStringLiteral("not-media.mp3"));
        QFile text(source);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just some text, no audio at all\n");
        text.close();
        const QString folder = newJobFolder(QStringLiteral("no-audio"));
        const QJsonObject params{{QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), source},
                                                                           {QStringLiteral("preset"), presetPath(QStringLiteral("mp3"))},
                                                                           {QStringLiteral("save_path"), folder},
                                                                           {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), QStringLiteral("origin")}}}}}};
        const Result result = run(writeParams(mWork.path(), params));
        // Two different codes: the process ends with 1 like other failed jobs, while the exception
        // text of the message is "2".
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.last(QStringLiteral("finished")).value(QLatin1String("exception")).toString(), QStringLiteral("2"));
        // The parameter file went to mWork, so anything in this folder would be from the tool.
        QCOMPARE(filesIn(folder), QStringList());
    }

    // The application keeps what the tool prints on its error output; a run, good or failed,
    // prints nothing there that nobody needs (its messages and its log say what happened).
    void errorOutputStaysQuiet_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("conversion") << QStringLiteral("conversion") << 0;
        QTest::newRow("download") << QStringLiteral("/media/quiet.mp3?seconds=2&kind=noise") << 0;
        QTest::newRow("failed download") << QStringLiteral("/status/404") << 1;
    }

    void errorOutputStaysQuiet()
    {
        QFETCH(QString, job);
        QFETCH(int, exitCode);
        const QString folder = newJobFolder(QStringLiteral("quiet-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QJsonObject params;
        if (job == QLatin1String("conversion")) {
            const QString source = mWork.filePath(QStringLiteral("quiet.wav"));
            QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=2"), source}));
            params = QJsonObject{{QStringLiteral("log_path"), folder},
                                 {QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), source},
                                                                           {QStringLiteral("preset"), presetPath(QStringLiteral("mp3"))},
                                                                           {QStringLiteral("save_path"), folder},
                                                                           {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), QStringLiteral("128K")}}}}}};
        } else {
            params = downloadParams(mServer.url(job), folder);
        }
        const Result result = run(writeParams(folder, params));
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.types().last(), QStringLiteral("finished"));
        QCOMPARE(QString::fromUtf8(result.errorOutput), QString());
    }

    void stoppingDuringConversionLeavesNoFfmpeg_data()
    {
        QTest::addColumn<bool>("closeInput");
        QTest::newRow("terminated") << false;
        QTest::newRow("application gone") << true;
    }

    // Both ways of stopping have to take the whole process group along: SIGTERM to the tool alone,
    // and the end of its standard input, which it takes as the application being gone. So whoever
    // starts the tool has to keep its input open for as long as the conversion should run.
    void stoppingDuringConversionLeavesNoFfmpeg()
    {
        QFETCH(bool, closeInput);
        const QString source = mWork.filePath(QStringLiteral("long.wav"));
        // Five minutes of noise keep FFmpeg busy until the stop arrives; both rows use the same
        // file.
        if (!QFileInfo::exists(source)) {
            QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("anoisesrc=sample_rate=44100:duration=300"),
                               QStringLiteral("-ac"), QStringLiteral("2"), source}));
        }
        const QString folder = newJobFolder(closeInput ? QStringLiteral("stop-eof") : QStringLiteral("stop-term"));
        const QJsonObject params{{QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), source},
                                                                           {QStringLiteral("preset"), presetPath(QStringLiteral("mp3"))},
                                                                           {QStringLiteral("save_path"), folder},
                                                                           {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), QStringLiteral("320K")}}}}}};
        QProcess tool;
        QByteArray output;
        connect(&tool, &QProcess::readyReadStandardOutput, this, [&] { output += tool.readAllStandardOutput(); });
        tool.start(toolPath(), {writeParams(folder, params)});
        QVERIFY(tool.waitForStarted());
        qint64 ffmpeg = 0;
        auto converting = [&] {
            for (const QJsonObject &line : parseLines(output)) {
                if (line.value(QLatin1String("type")).toString() == QLatin1String("converting"))
                    ffmpeg = line.value(QLatin1String("msg")).toObject().value(QLatin1String("pid")).toString().toLongLong();
            }
            return ffmpeg > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(converting(), 60000);
        // Alive and, below, in the tool's group before the stop, so that its absence afterwards
        // means something.
        QVERIFY(processAlive(ffmpeg));

        // Kept because processId() gives 0 after the end, when the group is still to be checked.
        const qint64 group = tool.processId();
        QVERIFY(groupMembers(group).contains(ffmpeg));
        if (closeInput)
            tool.closeWriteChannel();
        else
            ::kill(pid_t(tool.processId()), SIGTERM);
        QVERIFY(tool.waitForFinished(60000));
        // The tool's own end does not prove that its children are gone, so both are polled for.
        QTRY_VERIFY_WITH_TIMEOUT(!processAlive(ffmpeg), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(groupMembers(group).isEmpty(), 30000);
        // An interrupted conversion must not report success; lines without ret_code read as -1 and
        // pass.
        for (const QJsonObject &line : parseLines(output))
            QVERIFY(line.value(QLatin1String("msg")).toObject().value(QLatin1String("ret_code")).toInt(-1) != 0);
    }

    void stoppedDownloadResumesItsPartialFile()
    {
        const QString folder = newJobFolder(QStringLiteral("resume"));
        const QString url = mServer.url(QStringLiteral("/media/resume.mp3?seconds=20&kind=noise"));
        const QString paramPath = writeParams(mWork.path(), downloadParams(url, folder));
        // Slowed down so that the stop falls in the middle of the download; the file would
        // otherwise be complete too soon.
        mServer.setRate(40000);

        QProcess tool;
        QByteArray output;
        connect(&tool, &QProcess::readyReadStandardOutput, this, [&] { output += tool.readAllStandardOutput(); });
        tool.start(toolPath(), {paramPath});
        QVERIFY(tool.waitForStarted());
        // Waits for some progress, not just for the first message, so that there is something on
        // disk to resume.
        auto partlyDownloaded = [&] {
            for (const QJsonObject &line : parseLines(output)) {
                if (line.value(QLatin1String("type")).toString() == QLatin1String("downloading")
                    && line.value(QLatin1String("msg")).toObject().value(QLatin1String("progress")).toDouble() > 0.1)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(partlyDownloaded(), 60000);
        const qint64 group = tool.processId();
        QVERIFY(groupMembers(group).size() >= 2);
        ::kill(pid_t(tool.processId()), SIGTERM);
        QVERIFY(tool.waitForFinished(60000));
        // yt-dlp went with the tool.
        QTRY_VERIFY_WITH_TIMEOUT(groupMembers(group).isEmpty(), 30000);
        // Put back before the second run, which would crawl otherwise, and for the cases that
        // follow on the same server.
        mServer.setRate(0);
        // size() is 0 for a missing file too, so the check below covers both existence and
        // content. A stopped job keeps its partial file, a finished one removes it.
        const qint64 partial = QFileInfo(QDir(folder).filePath(QStringLiteral(".media.download.part"))).size();
        QVERIFY(partial > 0);

        // The same parameters are used again, so resuming depends on the partial file found in the
        // save folder.
        const Result again = run(paramPath);
        QCOMPARE(again.exitCode, 0);
        bool resumed = false;
        for (const QJsonObject &event : mServer.events()) {
            // From "bytes=5000-", mid(6) leaves "5000-" and section() the 5000. A range from 0
            // would fetch the whole file again and does not count.
            const QString range = event.value(QLatin1String("range")).toString();
            if (event.value(QLatin1String("path")).toString() == QLatin1String("/media/resume.mp3")
                && range.startsWith(QLatin1String("bytes=")) && range.mid(6).section(QLatin1Char('-'), 0, 0).toLongLong() > 0)
                resumed = true;
        }
        QVERIFY(resumed);
        // Of 20 seconds; a file put together wrongly, from the tail alone for instance, would be
        // shorter.
        QCOMPARE(probe(again.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString())
                     .value(QLatin1String("format")).toObject().value(QLatin1String("duration")).toString().toDouble() > 19.5,
                 true);
    }

    void badInputEndsWithOneFinishedLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        const QString folder = mWork.filePath(QStringLiteral("bad-input"));
        const QByteArray preset = presetPath(QStringLiteral("mp3")).toUtf8();
        // Empty contents tell the test to name a file that does not exist.
        QTest::newRow("missing file") << QByteArray() << QStringLiteral("cannot be read");
        QTest::newRow("not JSON") << QByteArray("{ this is not json") << QStringLiteral("not a JSON object");
        QTest::newRow("local file address")
            << QByteArray("{\"downloader\": {\"url\": \"file:///etc/passwd\", \"save_path\": \"" + folder.toUtf8()
                          + "\"}, \"converter\": {\"input\": \"downloader\", \"preset\": \"" + preset + "\"}}")
            << QStringLiteral("Not an http or https address");
        // Passed on unchecked, an address with leading dashes would be read by yt-dlp as an
        // option, here one that runs a command.
        QTest::newRow("option as address")
            << QByteArray("{\"downloader\": {\"url\": \"--exec=touch x\", \"save_path\": \"" + folder.toUtf8()
                          + "\"}, \"converter\": {\"input\": \"downloader\", \"preset\": \"" + preset + "\"}}")
            << QStringLiteral("Not an http or https address");
        QTest::newRow("missing source")
            << QByteArray("{\"converter\": {\"input\": \"/nonexistent/song.mp3\", \"save_path\": \"" + folder.toUtf8()
                          + "\", \"preset\": \"" + preset + "\"}}")
            << QStringLiteral("source file does not exist");
    }

    void badInputEndsWithOneFinishedLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        const QString folder = newJobFolder(QStringLiteral("bad-input"));
        QString paramPath = mWork.filePath(QStringLiteral("bad-param.json"));
        QFile::remove(paramPath);
        if (content.isEmpty()) {
            paramPath = mWork.filePath(QStringLiteral("no-such-param.json"));
        } else {
            // Goes out of scope before the run; the destructor closes the file and so flushes the
            // contents.
            QFile file(paramPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const Result result = run(paramPath);
        QCOMPARE(result.exitCode, 2);
        // A single message and no "param" before it: the job is turned down before any work is
        // announced.
        QCOMPARE(result.types(), QStringList({QStringLiteral("finished")}));
        const QJsonObject finished = result.last(QStringLiteral("finished"));
        QVERIFY(finished.value(QLatin1String("ret_code")).toInt() != 0);
        QVERIFY2(finished.value(QLatin1String("exception")).toString().contains(expected),
                 qPrintable(finished.value(QLatin1String("exception")).toString()));
        // Shared by the rows and never written to by the test, so it has to stay empty throughout.
        QCOMPARE(filesIn(folder), QStringList());
    }

    void sniffOnlyReportsThePageWithoutDownloading()
    {
        const QString folder = newJobFolder(QStringLiteral("sniff"));
        const QString page = QStringLiteral("/page/sniffed.html?seconds=2&kind=audio&title=Quiet%20Song");
        // A flat form of the parameters: url and sniff_only stand at the top level, without
        // downloader or converter.
        const QJsonObject params{{QStringLiteral("url"), mServer.url(page)}, {QStringLiteral("sniff_only"), QStringLiteral("true")}};
        // Earlier cases did fetch media, so only events after this count are looked at.
        const int before = mServer.events().size();
        const Result result = run(writeParams(folder, params));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.types(), QStringList({QStringLiteral("param"), QStringLiteral("sniff")}));
        const QJsonObject sniff = result.last(QStringLiteral("sniff"));
        QVERIFY(sniff.value(QLatin1String("title")).toString().startsWith(QLatin1String("Quiet Song")));
        QVERIFY(sniff.value(QLatin1String("thumbnail")).toString().endsWith(QLatin1String("/cover.jpg")));
        const QVector<QJsonObject> events = mServer.events();
        for (int i = before; i < events.size(); ++i)
            QVERIFY(!events.at(i).value(QLatin1String("path")).toString().startsWith(QLatin1String("/media/")));
        QCOMPARE(filesIn(folder), QStringList({QStringLiteral("param.json")}));
    }
};

// The .moc has to be included here because the class with Q_OBJECT is defined in this source file
// and not in a header.
TUNAVO_TEST_MAIN_CORE(TestVidorayDl)
#include "tst_vidoraydl.moc"
