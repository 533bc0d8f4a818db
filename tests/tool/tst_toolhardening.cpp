#include "tests/common/mediaserver.h"
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"
#include "tool/ffmpegcommand.h"
#include "tool/safefilename.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace ToolTest;

// The built tool against hostile pages, stalled servers and bad parameter files, with the
// real yt-dlp and FFmpeg and media served from 127.0.0.1.
class TestToolHardening : public QObject
{
    Q_OBJECT

private:
    QString newJobFolder(const QString &name)
    {
        const QString path = mWork.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static bool isPlainFile(const QString &path)
    {
        const QFileInfo file(path);
        return file.isFile() && !file.isSymLink();
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The MD5 of the packets of a file's first audio stream: equal only for a copied stream.
    // What the server sends for a path, fetched apart from the tool.
    QString fetch(const QString &path, const QString &file)
    {
        QProcess python;
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                                 QStringLiteral("import sys, urllib.request; open(sys.argv[2], 'wb').write(urllib.request.urlopen(sys.argv[1]).read())"),
                                                 mServer.url(path), file});
        python.waitForFinished(60000);
        return file;
    }

    MediaServer mServer;
    QTemporaryDir mWork;

private slots:
    void initTestCase()
    {
        QVERIFY(mWork.isValid());
        QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath()));
        QVERIFY(mServer.start());
    }

    // Bad parameter files end with one "finished" line before any "param" line, at once.
    void badParameterFilesEndBeforeTheJob_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
        QTest::newRow("endless device") << QStringLiteral("/dev/zero") << QStringLiteral("not a regular file");
        QTest::newRow("over 1 MB") << QStringLiteral("big") << QStringLiteral("larger than 1 MB");
        QTest::newRow("broken preset") << QStringLiteral("broken preset") << QStringLiteral("format preset");
        QTest::newRow("unknown quality") << QStringLiteral("quality") << QStringLiteral("Unknown audio quality");
    }

    void badParameterFilesEndBeforeTheJob()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        const QString folder = newJobFolder(QStringLiteral("bad-") + QString(kind).replace(QLatin1Char('/'), QLatin1Char('_')));
        QString paramPath = QDir(folder).filePath(QStringLiteral("param.json"));
        QJsonObject params = downloadParams(mServer.url(QStringLiteral("/media/unused.mp3")), folder);
        if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(paramPath).constData(), 0600) == 0);
        } else if (kind.startsWith(QLatin1Char('/'))) {
            paramPath = kind;
        } else if (kind == QLatin1String("big")) {
            params.insert(QStringLiteral("padding"), QString(1100 * 1024, QLatin1Char('x')));
            writeParams(folder, params);
        } else if (kind == QLatin1String("broken preset")) {
            const QString preset = QDir(folder).filePath(QStringLiteral("broken.json"));
            writeFile(preset, "{\"format\": \"MP3\", \"codec\": ");
            QJsonObject converter = params.value(QLatin1String("converter")).toObject();
            converter.insert(QStringLiteral("preset"), preset);
            params.insert(QStringLiteral("converter"), converter);
            writeParams(folder, params);
        } else {
            params = downloadParams(mServer.url(QStringLiteral("/media/unused.mp3")), folder, QStringLiteral("mp3"),
                                    QStringLiteral("999Mb/s"));
            writeParams(folder, params);
        }
        const Result result = run(paramPath);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.types(), QStringList({QStringLiteral("finished")}));
        const QString exception = result.last(QStringLiteral("finished")).value(QLatin1String("exception")).toString();
        QVERIFY2(exception.contains(expected), qPrintable(exception));
    }

    // A title past the kernel's 128 KiB per-argument limit once kept FFmpeg from starting.
    void pageWithAHugeTitleDownloads()
    {
        const QString folder = newJobFolder(QStringLiteral("huge-title"));
        const QString unit = QString::fromUtf8("\xF0\x9D\x84\x9E \xC3\xBC ");
        const int repeat = 131100 / unit.toUtf8().size() + 1;
        const QString url = mServer.url(QStringLiteral("/page/huge.html?seconds=1&kind=audio&title=")
                                        + QString::fromLatin1(QUrl::toPercentEncoding(unit))
                                        + QStringLiteral("&title_repeat=%1").arg(repeat));
        const Result result = run(writeParams(folder, downloadParams(url, folder)));
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.last(QStringLiteral("sniff")).value(QLatin1String("title")).toString().toUtf8().size() >= 131100);
        const QString file = result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        const QString tag = probe(file).value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject()
                                .value(QLatin1String("title")).toString();
        QVERIFY(tag.size() > 1000 && tag.size() <= 1024);
        QVERIFY(unit.repeated(repeat).startsWith(tag));
    }

    // A playlist served as the media file names a local file; FFmpeg must not read it into
    // the user's result.
    void playlistServedAsMediaCannotReadLocalFiles_data()
    {
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("format");
        QTest::newRow("as MP3 to MP3") << QStringLiteral("song.mp3") << QStringLiteral("mp3");
        QTest::newRow("as M4A to M4A") << QStringLiteral("song.m4a") << QStringLiteral("m4a");
        QTest::newRow("as MP3 to FLAC") << QStringLiteral("song.mp3") << QStringLiteral("flac");
        // yt-dlp hands a playlist with a key it cannot handle to its FFmpeg.
        QTest::newRow("as a keyed playlist") << QStringLiteral("song.m3u8?as=playlist&key=SAMPLE-AES&x=") << QStringLiteral("mp3");
    }

    void playlistServedAsMediaCannotReadLocalFiles()
    {
        QFETCH(QString, served);
        QFETCH(QString, format);
        const QString privateFile = mWork.filePath(QStringLiteral("private.wav"));
        if (!QFile::exists(privateFile))
            QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("sine=frequency=1000:duration=4"), privateFile}));
        const QString folder = newJobFolder(QStringLiteral("hls-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QString url = mServer.url(QStringLiteral("/playlist-as-media/") + served
                                        + (served.contains(QLatin1Char('?')) ? QStringLiteral("&target=file://") : QStringLiteral("?target="))
                                        + QString::fromLatin1(QUrl::toPercentEncoding(privateFile)));
        const Result result = run(writeParams(folder, downloadParams(url, folder, format, QStringLiteral("Best"))));
        const QJsonObject finished = result.last(QStringLiteral("finished"));
        QVERIFY2(finished.value(QLatin1String("ret_code")).toInt(-1) != 0, result.output.constData());
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            const QJsonObject audio = firstStream(probe(QDir(folder).filePath(name)), QStringLiteral("audio"));
            QVERIFY2(audio.isEmpty(), qPrintable(name));
        }
    }

    // Where FFmpeg would take a file for a playlist (here by its name), the options for fetched
    // media refuse it; plain media of every common kind still decodes with them.
    void fetchedInputOptionsTakeOnlyPlainMedia_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("make");
        QTest::addColumn<bool>("decodes");
        const QStringList tone{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=0.5")};
        const QStringList video{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=64x36:duration=0.5"),
                                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=0.5"),
                                QStringLiteral("-shortest")};
        QTest::newRow("playlist naming a local file") << QStringLiteral("trap.m3u8") << QStringList() << false;
        for (const char *name : {"a.mp3", "a.m4a", "a.ogg", "a.opus", "a.flac", "a.wav", "a.aac", "a.aiff", "a.mka"})
            QTest::newRow(name) << QString::fromLatin1(name) << tone << true;
        for (const char *name : {"v.mp4", "v.webm", "v.mkv", "v.ts", "v.flv"})
            QTest::newRow(name) << QString::fromLatin1(name) << video << true;
    }

    void fetchedInputOptionsTakeOnlyPlainMedia()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, make);
        QFETCH(bool, decodes);
        const QString folder = newJobFolder(QStringLiteral("inputs"));
        const QString privateFile = mWork.filePath(QStringLiteral("private.wav"));
        if (!QFile::exists(privateFile))
            QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("sine=frequency=1000:duration=4"), privateFile}));
        const QString input = QDir(folder).filePath(name);
        if (make.isEmpty()) {
            writeFile(input, "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:4.0,\n" + privateFile.toUtf8() + "\n#EXT-X-ENDLIST\n");
        } else {
            QVERIFY(makeMedia(make + QStringList{input}));
        }
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error")}
                                                  + FfmpegCommand::inputOptions(FfmpegCommand::Input::FetchedMedia)
                                                  + QStringList{QStringLiteral("-i"), FfmpegCommand::filePath(input),
                                                                QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-f"),
                                                                QStringLiteral("null"), QStringLiteral("-")});
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode() == 0, decodes);
    }

    // A server that stops mid-body or trickles a byte now and then ends the job with a clear
    // error once the (shortened) stall limit passes, and the last progress line tells what is
    // on disk.
    void stalledDownloadEndsWithAClearError_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("stops mid-body") << QStringLiteral("/media/stall.mp3?seconds=20&kind=noise&stall_after=100000");
        QTest::newRow("one byte every 2 s") << QStringLiteral("/media/trickle.mp3?seconds=20&kind=noise&trickle=2");
    }

    void stalledDownloadEndsWithAClearError()
    {
        QFETCH(QString, path);
        const QString folder = newJobFolder(QStringLiteral("stall-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        qputenv("TUNAVO_STALL_SECONDS", "4");
        qputenv("TUNAVO_STALL_BYTES", "16384");
        QElapsedTimer clock;
        clock.start();
        const Result result = run(writeParams(folder, downloadParams(mServer.url(path), folder)));
        qunsetenv("TUNAVO_STALL_SECONDS");
        qunsetenv("TUNAVO_STALL_BYTES");
        QVERIFY2(clock.elapsed() < 60000, "the stall was not noticed");
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.types().last(), QStringLiteral("finished"));
        const QJsonObject finished = result.last(QStringLiteral("finished"));
        QCOMPARE(finished.value(QLatin1String("ret_code")).toInt(), 1);
        const QString exception = finished.value(QLatin1String("exception")).toString();
        QVERIFY2(exception.contains(QLatin1String("stalled")), qPrintable(exception));

        const qint64 onDisk = QFileInfo(QDir(folder).filePath(QStringLiteral(".media.download.part"))).size();
        if (onDisk > 1000) {
            const QJsonObject downloading = result.last(QStringLiteral("downloading"));
            const double reported = downloading.value(QLatin1String("progress")).toDouble()
                * downloading.value(QLatin1String("filesize")).toDouble();
            QVERIFY2(qAbs(reported - double(onDisk)) <= onDisk / 100.0,
                     qPrintable(QStringLiteral("reported %1, on disk %2").arg(reported).arg(onDisk)));
        }
    }

    // A login in the address reaches the site, but never a command line or the log.
    void passwordInTheAddressStaysOffCommandLinesAndOutOfTheLog()
    {
        const QString password = QStringLiteral("S3cret-pa55.word");
        const QString folder = newJobFolder(QStringLiteral("login"));
        QString url = mServer.url(QStringLiteral("/media/login.mp3?seconds=2"));
        url.replace(QLatin1String("http://"), QLatin1String("http://listener:S3cret-pa55.word@"));
        QJsonObject params = downloadParams(url, folder);
        params.insert(QStringLiteral("log_path"), folder);
        QProcess tool;
        tool.start(toolPath(), {writeParams(folder, params)});
        QVERIFY(tool.waitForStarted());
        const QStringList secrets{password};
        while (!tool.waitForFinished(20)) {
            for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
                if (!commandLine.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray line = commandLine.readAll();
                for (const QString &secret : secrets)
                    QVERIFY2(!line.contains(secret.toUtf8()), line.constData());
            }
        }
        QCOMPARE(tool.exitCode(), 0);
        const QByteArray output = tool.readAllStandardOutput();
        const QByteArray log = readFile(QDir(folder).filePath(QStringLiteral("vidoray-dl.log")));
        for (const QString &secret : secrets) {
            QVERIFY(!output.contains(secret.toUtf8()));
            QVERIFY(!log.contains(secret.toUtf8()));
        }
        QVERIFY2(log.contains("http://listener:***@127.0.0.1"), log.constData());
        QVERIFY(!QDir(folder).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).contains(QLatin1String("batch")));
        bool authorized = false;
        for (const QJsonObject &event : mServer.events()) {
            if (event.value(QLatin1String("path")).toString() == QLatin1String("/media/login.mp3")
                && event.value(QLatin1String("authorization")).toString()
                       == QLatin1String("Basic ") + QString::fromLatin1(QByteArray("listener:" + password.toUtf8()).toBase64()))
                authorized = true;
        }
        QVERIFY(authorized);
    }

    // Links planted under the tool's own names in the job's folder: none is followed, read
    // into the result or written through; the page's media is fetched and converted.
    void linksPlantedInTheJobFolderAreNotFollowed()
    {
        const QString folder = newJobFolder(QStringLiteral("planted"));
        const QString privateFile = mWork.filePath(QStringLiteral("private.wav"));
        if (!QFile::exists(privateFile))
            QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("sine=frequency=1000:duration=4"), privateFile}));
        const QString victim = mWork.filePath(QStringLiteral("victim.txt"));
        writeFile(victim, "keep me");
        QVERIFY(QFile::link(privateFile, QDir(folder).filePath(QStringLiteral(".media.download"))));
        for (const char *name : {".media.download.part", ".encoding.part", ".cover.jpg", ".cover.source", ".thumb.jpg"})
            QVERIFY(QFile::link(victim, QDir(folder).filePath(QLatin1String(name))));

        const Result result = run(writeParams(folder, downloadParams(mServer.url(QStringLiteral("/media/planted.mp3?seconds=2&kind=noise")), folder)));
        QCOMPARE(result.exitCode, 0);
        const QString file = result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        const double seconds = probe(file).value(QLatin1String("format")).toObject().value(QLatin1String("duration")).toString().toDouble();
        QVERIFY2(seconds > 1.5 && seconds < 3, qPrintable(QString::number(seconds))); // the page's 2 s, not the private 4 s
        QCOMPARE(readFile(victim), QByteArray("keep me"));
        QVERIFY(QFileInfo(privateFile).isFile() && !QFileInfo(privateFile).isSymLink());
        for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (entry.isSymLink())
                QCOMPARE(entry.fileName(), QStringLiteral(".encoding.part")); // not ours any more, left alone
            QVERIFY2(!entry.fileName().startsWith(QLatin1String(".work-")), qPrintable(entry.fileName()));
        }
    }

    // A dangling link planted under the result's name (or its lyrics' name) is a taken name:
    // the result gets the next free one, nothing is written where the link points, and the
    // reported path is the real file.
    void aLinkUnderTheResultsNameIsNeverWrittenThrough_data()
    {
        QTest::addColumn<QString>("job"); // "conversion", else a page's path
        QTest::addColumn<QString>("plantedExtension");
        QTest::newRow("conversion") << QStringLiteral("conversion") << QStringLiteral("mp3");
        QTest::newRow("download") << QStringLiteral("/page/linked.html?seconds=2&kind=audio&title=Linked") << QStringLiteral("mp3");
        QTest::newRow("download, link under the lyrics' name")
            << QStringLiteral("/page/lyrics.html?seconds=3&kind=audio&subs=en&title=Sung") << QStringLiteral("lrc");
    }

    void aLinkUnderTheResultsNameIsNeverWrittenThrough()
    {
        QFETCH(QString, job);
        QFETCH(QString, plantedExtension);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z]+")), QStringLiteral("-"));
        const QString folder = newJobFolder(QStringLiteral("link-") + tag);
        const QString target = QDir(newJobFolder(QStringLiteral("link-targets"))).filePath(tag);

        QJsonObject params;
        QString baseName;
        if (job == QLatin1String("conversion")) {
            const QString source = mWork.filePath(QStringLiteral("song.wav"));
            if (!QFile::exists(source))
                QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=2"), source}));
            baseName = QStringLiteral("song");
            params = QJsonObject{{QStringLiteral("log_path"), folder},
                                 {QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), source},
                                                                           {QStringLiteral("preset"), presetPath(QStringLiteral("mp3"))},
                                                                           {QStringLiteral("save_path"), folder},
                                                                           {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), QStringLiteral("128K")}}}}}};
        } else {
            // The result is named after the title the page gives.
            const Result sniffed = run(writeParams(folder, {{QStringLiteral("url"), mServer.url(job)},
                                                            {QStringLiteral("sniff_only"), QStringLiteral("true")}}));
            baseName = SafeFileName::fromTitle(sniffed.last(QStringLiteral("sniff")).value(QLatin1String("title")).toString());
            params = downloadParams(mServer.url(job), folder);
            QJsonObject downloader = params.value(QLatin1String("downloader")).toObject();
            downloader.insert(QStringLiteral("lyric"), QStringLiteral("en"));
            params.insert(QStringLiteral("downloader"), downloader);
        }
        const QString link = QDir(folder).filePath(baseName + QLatin1Char('.') + plantedExtension);
        QVERIFY(QFile::link(target, link));

        const Result result = run(writeParams(folder, params));
        QCOMPARE(result.exitCode, 0);
        const QString file = result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        QCOMPARE(file, QDir(folder).filePath(baseName + QLatin1String(" (2).mp3")));
        QVERIFY(isPlainFile(file));
        QVERIFY(!firstStream(probe(file), QStringLiteral("audio")).isEmpty());
        QVERIFY2(!QFileInfo::exists(target), qPrintable(target));
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        if (job != QLatin1String("conversion"))
            QCOMPARE(result.last(QStringLiteral("sniff")).value(QLatin1String("filepath")).toString(), file);
        if (plantedExtension == QLatin1String("lrc"))
            QVERIFY(isPlainFile(QDir(folder).filePath(baseName + QLatin1String(" (2).lrc"))));
    }

    // An M4A whose media data is gone while its index still tells 66 s of AAC: FFmpeg ends
    // well with nothing or a fraction of a second written, which is a failed conversion with
    // the reason, and no result is left.
    void aDamagedSourceIsAFailedConversion_data()
    {
        QTest::addColumn<QString>("job"); // "conversion" of the served file, or "download"
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("reason");
        const QString none = QStringLiteral("No audio could be read from the source");
        const QString little = QStringLiteral("of the source's 66.0 s could be read");
        QTest::newRow("index first, copied") << QStringLiteral("conversion") << QStringLiteral("cut-index-first") << QStringLiteral("Best") << none;
        QTest::newRow("index first, encoded") << QStringLiteral("conversion") << QStringLiteral("cut-index-first") << QStringLiteral("128K") << none;
        QTest::newRow("index last, copied") << QStringLiteral("conversion") << QStringLiteral("cut") << QStringLiteral("Best") << little;
        QTest::newRow("download, index first") << QStringLiteral("download") << QStringLiteral("cut-index-first") << QStringLiteral("Best") << none;
        QTest::newRow("download, index last") << QStringLiteral("download") << QStringLiteral("cut") << QStringLiteral("Best") << little;
    }

    void aDamagedSourceIsAFailedConversion()
    {
        QFETCH(QString, job);
        QFETCH(QString, kind);
        QFETCH(QString, quality);
        QFETCH(QString, reason);
        const QString folder = newJobFolder(QStringLiteral("damaged-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('_')));
        const QString media = QStringLiteral("/media/damaged.m4a?seconds=66&kind=") + kind;
        QJsonObject params;
        if (job == QLatin1String("conversion")) {
            const QString source = fetch(media, mWork.filePath(kind + QLatin1String(".m4a")));
            QCOMPARE(probe(source).value(QLatin1String("format")).toObject().value(QLatin1String("duration")).toString().toDouble(), 66.0);
            params = QJsonObject{{QStringLiteral("log_path"), folder},
                                 {QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), source},
                                                                           {QStringLiteral("preset"), presetPath(QStringLiteral("m4a"))},
                                                                           {QStringLiteral("save_path"), folder},
                                                                           {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), quality}}}}}};
        } else {
            params = downloadParams(mServer.url(media), folder, QStringLiteral("m4a"), quality);
        }
        const Result result = run(writeParams(folder, params));
        QCOMPARE(result.exitCode, 1);
        const QJsonObject finished = result.last(QStringLiteral("finished"));
        QCOMPARE(finished.value(QLatin1String("ret_code")).toInt(), 3);
        const QString exception = finished.value(QLatin1String("exception")).toString();
        QVERIFY2(exception.contains(reason), qPrintable(exception));
        QVERIFY2(exception.contains(QLatin1String("partial file")), qPrintable(exception));
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(!name.endsWith(QLatin1String(".m4a")), qPrintable(name));
    }

    // A video whose sound ends before its picture is whole: the audio is measured by its own
    // length, not the file's.
    void audioShorterThanItsVideoConverts()
    {
        const QString source = mWork.filePath(QStringLiteral("short sound.mp4"));
        QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=64x36:rate=5:duration=8"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=3"),
                           QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                           QStringLiteral("-c:a"), QStringLiteral("aac"), source}));
        const QString folder = newJobFolder(QStringLiteral("short-sound"));
        const QJsonObject params{{QStringLiteral("log_path"), folder},
                                 {QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), source},
                                                                           {QStringLiteral("preset"), presetPath(QStringLiteral("mp3"))},
                                                                           {QStringLiteral("save_path"), folder},
                                                                           {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), QStringLiteral("128K")}}}}}};
        const Result result = run(writeParams(folder, params));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.last(QStringLiteral("finished")).value(QLatin1String("duration")).toInt(), 3);
    }

    // Audio already in the chosen codec, at a quality the choice does not go below, is copied:
    // no time spent and no quality lost; tags and cover are still written and the result
    // names the real bit rate.
    void audioInTheChosenCodecIsCopied_data()
    {
        QTest::addColumn<QString>("source"); // a server path, or "local:" and a file to make
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QString>("expectedQuality"); // empty: the source's own rate
        const QString mp3 = QStringLiteral("/media/same.mp3?seconds=3&kind=noise");
        QTest::newRow("MP3 page to MP3, Best") << mp3 << QStringLiteral("mp3") << QStringLiteral("Best") << true << QString();
        QTest::newRow("MP3 page to MP3 320") << mp3 << QStringLiteral("mp3") << QStringLiteral("320Kb/s") << true << QString();
        QTest::newRow("MP3 page to MP3 128") << mp3 << QStringLiteral("mp3") << QStringLiteral("128Kb/s") << true << QString();
        QTest::newRow("MP3 page to MP3 64") << mp3 << QStringLiteral("mp3") << QStringLiteral("64Kb/s") << false << QStringLiteral("64Kb/s");
        QTest::newRow("M4A page to M4A, Best") << QStringLiteral("page:/page/same.html?seconds=3&kind=audio&title=Same")
                                               << QStringLiteral("m4a") << QStringLiteral("Best") << true << QString();
        QTest::newRow("M4A page to MP3") << QStringLiteral("/media/other.m4a?seconds=3&kind=noise")
                                         << QStringLiteral("mp3") << QStringLiteral("Best") << false << QStringLiteral("320Kb/s");
        QTest::newRow("local MP3 to MP3, origin") << QStringLiteral("local:song.mp3") << QStringLiteral("mp3") << QStringLiteral("origin") << true << QString();
        QTest::newRow("local MP3 to MP3 320") << QStringLiteral("local:song.mp3") << QStringLiteral("mp3") << QStringLiteral("320K") << true << QString();
        QTest::newRow("local MP3 to MP3 64") << QStringLiteral("local:song.mp3") << QStringLiteral("mp3") << QStringLiteral("64K") << false << QStringLiteral("64Kb/s");
        QTest::newRow("local M4A to M4A, origin") << QStringLiteral("local:song.m4a") << QStringLiteral("m4a") << QStringLiteral("origin") << true << QString();
    }

    void audioInTheChosenCodecIsCopied()
    {
        QFETCH(QString, source);
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QFETCH(bool, copied);
        QFETCH(QString, expectedQuality);
        const QString folder = newJobFolder(QStringLiteral("copy-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('_')));
        QString original;
        QJsonObject params;
        if (source.startsWith(QLatin1String("local:"))) {
            original = mWork.filePath(source.mid(6));
            if (!QFile::exists(original)) {
                QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anoisesrc=duration=3:color=pink"),
                                   QStringLiteral("-b:a"), QStringLiteral("128k"), QStringLiteral("-metadata"), QStringLiteral("title=Local Song"), original}));
            }
            params = QJsonObject{{QStringLiteral("ffmpeg_location"), ffmpegFolder()},
                                 {QStringLiteral("log_path"), folder},
                                 {QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), original},
                                                                           {QStringLiteral("preset"), presetPath(format)},
                                                                           {QStringLiteral("save_path"), folder},
                                                                           {QStringLiteral("isNeedConvert"), QStringLiteral("true")},
                                                                           {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), quality}}}}}};
        } else {
            const bool page = source.startsWith(QLatin1String("page:"));
            const QString path = page ? source.mid(5) : source;
            // A page serves its media from /media/<name>.m4a with the page's length and noise.
            const QString media = page ? QStringLiteral("/media/same.m4a?seconds=3&kind=noise") : path;
            original = fetch(media, QDir(folder).filePath(QStringLiteral("served.bin")));
            params = downloadParams(mServer.url(path), folder, format, quality);
        }
        const Result result = run(writeParams(folder, params));
        QCOMPARE(result.exitCode, 0);
        const QJsonObject finished = result.last(QStringLiteral("finished"));
        const QString file = finished.value(QLatin1String("filepath")).toString();
        if (expectedQuality.isEmpty()) {
            const int sourceKbps = (firstStream(probe(original), QStringLiteral("audio")).value(QLatin1String("bit_rate")).toString().toInt() + 500) / 1000;
            expectedQuality = QStringLiteral("%1Kb/s").arg(sourceKbps);
        }
        QCOMPARE(finished.value(QLatin1String("quality")).toString(), expectedQuality);
        QCOMPARE(audioPacketsMd5(file) == audioPacketsMd5(original), copied);
        QVERIFY(!audioPacketsMd5(file).isEmpty());
        const QJsonObject report = probe(file);
        QCOMPARE(firstStream(report, QStringLiteral("audio")).value(QLatin1String("codec_name")).toString(),
                 format == QLatin1String("mp3") ? QStringLiteral("mp3") : QStringLiteral("aac"));
        const QJsonObject tags = report.value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject();
        QVERIFY2(!tags.value(QLatin1String("title")).toString().isEmpty(), qPrintable(file));
        if (source.startsWith(QLatin1String("page:")))
            QVERIFY(!firstStream(report, QStringLiteral("video")).isEmpty()); // the page's cover
    }
};

TUNAVO_TEST_MAIN_CORE(TestToolHardening)
#include "tst_toolhardening.moc"
