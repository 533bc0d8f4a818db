#include "tests/common/mediaserver.h"
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

using namespace ToolTest;

// The built tool encoding media while yt-dlp downloads it, with the real yt-dlp and FFmpeg
// against a throttled media server on 127.0.0.1: the result is the one the job makes when it
// encodes after the download, whatever happens to the transfer; a stop or a stall leaves
// nothing running and nothing half-made.
class TestEncodeWhileDownloading : public QObject
{
    Q_OBJECT

private:
    struct Job
    {
        QString folder;
        QString logFolder;
        QString paramPath;
    };

    Job newJob(const QString &name, const QString &url, const QString &format = QStringLiteral("mp3"),
               const QString &quality = QStringLiteral("320Kb/s"))
    {
        Job job{mWork.filePath(name), mWork.filePath(name + QLatin1String("-log")), QString()};
        QDir().mkpath(job.folder);
        QDir().mkpath(job.logFolder);
        QJsonObject params = downloadParams(url, job.folder, format, quality);
        params.insert(QStringLiteral("log_path"), job.logFolder);
        job.paramPath = writeParams(job.logFolder, params);
        return job;
    }

    static QByteArray logOf(const Job &job)
    {
        QFile log(QDir(job.logFolder).filePath(QStringLiteral("vidoray-dl.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    // The decoded audio's checksum: equal for two files with the very same sound.
    static QByteArray audioChecksum(const QString &path)
    {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                                QStringLiteral("-i"), path, QStringLiteral("-map"), QStringLiteral("0:a"),
                                                QStringLiteral("-f"), QStringLiteral("md5"), QStringLiteral("-")});
        if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
            return QByteArray();
        return ffmpeg.readAllStandardOutput().trimmed();
    }

    static double durationOf(const QString &path)
    {
        return probe(path).value(QLatin1String("format")).toObject().value(QLatin1String("duration")).toString().toDouble();
    }

    static QStringList leftovers(const QString &folder)
    {
        QStringList names;
        for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (name.startsWith(QLatin1String(".work-")) || name.endsWith(QLatin1String(".mp3")))
                names << name;
        }
        return names;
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

    void cleanup()
    {
        mServer.setRate(0);
        qunsetenv("TUNAVO_ENCODE_AFTER_DOWNLOAD");
        qunsetenv("TUNAVO_STALL_SECONDS");
        qunsetenv("TUNAVO_STALL_BYTES");
    }

    // Each source made while it downloads (or, where that cannot work, after), against the same
    // source encoded after its download: the same sound, the whole length.
    void resultIsTheOneMadeAfterTheDownload_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("givenUp"); // empty: encoded while downloading to the end
        QTest::newRow("M4A page, index first") << QStringLiteral("/page/first.html?seconds=20&kind=audio&faststart=1")
                                               << QStringLiteral("mp3") << QByteArray();
        // Read through a pipe, an MP3 would keep its encoder's padding.
        QTest::newRow("MP3 file to M4A") << QStringLiteral("/media/tomp4.mp3?seconds=20&kind=noise")
                                         << QStringLiteral("m4a") << QByteArray("an MP3");
        QTest::newRow("Ogg file to MP3") << QStringLiteral("/media/vorbis.ogg?seconds=20&kind=noise")
                                         << QStringLiteral("mp3") << QByteArray();
        // yt-dlp asks for the rest, and the partial file simply grows on.
        QTest::newRow("broken transfer resumed")
            << QStringLiteral("/page/resumed.html?seconds=20&kind=audio&faststart=1&break_after=150000")
            << QStringLiteral("mp3") << QByteArray();
        // The server cannot give the rest: yt-dlp starts the file over.
        QTest::newRow("broken transfer started over")
            << QStringLiteral("/page/over.html?seconds=20&kind=audio&faststart=1&break_after=150000&ranges=0")
            << QStringLiteral("mp3") << QByteArray("cut short or replaced");
        QTest::newRow("M4A page, index last") << QStringLiteral("/page/last.html?seconds=20&kind=audio")
                                              << QStringLiteral("mp3") << QByteArray("index comes after its data");
    }

    void resultIsTheOneMadeAfterTheDownload()
    {
        QFETCH(QString, path);
        QFETCH(QString, format);
        QFETCH(QByteArray, givenUp);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString url = mServer.url(path);

        // About two seconds of download: FFmpeg starts long before the last byte.
        const Job streamed = newJob(tag, url, format, QStringLiteral("128Kb/s"));
        mServer.setRate(200 * 1024);
        const Result result = run(streamed.paramPath);
        mServer.setRate(0);
        QCOMPARE(result.exitCode, 0);
        const QByteArray log = logOf(streamed);
        // The job's decisions, shown when a check below fails.
        for (const QByteArray &line : log.split('\n')) {
            if (line.contains("encoding") || line.contains("ended") || line.contains("failed") || line.contains("rror"))
                qInfo().noquote() << line.left(300);
        }
        QVERIFY2(log.contains("encoding while downloading"), "see the job's log above");
        if (givenUp.isEmpty()) {
            QVERIFY2(!log.contains("given up"), "see the job's log above");
        } else {
            QVERIFY2(log.contains("encoding while downloading given up: ") && log.contains(givenUp), "see the job's log above");
        }

        // The same page once more, encoded after its download (a break in the transfer happens
        // only on the first answer).
        const Job after = newJob(tag + QLatin1String("-after"), url, format, QStringLiteral("128Kb/s"));
        qputenv("TUNAVO_ENCODE_AFTER_DOWNLOAD", "1");
        const Result reference = run(after.paramPath);
        qunsetenv("TUNAVO_ENCODE_AFTER_DOWNLOAD");
        QCOMPARE(reference.exitCode, 0);
        QVERIFY(!logOf(after).contains("encoding while downloading"));

        // The break really happened: yt-dlp asked twice.
        if (path.contains(QLatin1String("break_after"))) {
            const QString media = QStringLiteral("/media/") + path.section(QLatin1Char('/'), 2).section(QLatin1Char('.'), 0, 0);
            int asked = 0;
            for (const QJsonObject &event : mServer.events())
                asked += event.value(QLatin1String("path")).toString().startsWith(media) ? 1 : 0;
            QVERIFY(asked >= 2);
        }

        const QString file = result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        const QString referenceFile = reference.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        QCOMPARE(QFileInfo(file).suffix(), format);
        QVERIFY(qAbs(durationOf(file) - 20.0) < 0.1);
        const QByteArray checksum = audioChecksum(file);
        QVERIFY(!checksum.isEmpty());
        QCOMPARE(checksum, audioChecksum(referenceFile));
        // The cover and tags went in as after a download.
        QCOMPARE(probe(file).value(QLatin1String("streams")).toArray().size(),
                 probe(referenceFile).value(QLatin1String("streams")).toArray().size());

        // The row shows the download, then the encoding's end: never the two mixed.
        const QStringList types = result.types();
        QVERIFY(types.lastIndexOf(QStringLiteral("downloading")) < types.indexOf(QStringLiteral("converting")));
        QCOMPARE(result.last(QStringLiteral("downloading")).value(QLatin1String("progress")).toDouble(), 1.0);
        QCOMPARE(leftovers(streamed.folder), QStringList{QFileInfo(file).fileName()}.filter(QStringLiteral(".mp3")));
    }

    // A partial file from an earlier run is resumed by yt-dlp, and the job encodes after it.
    void resumedDownloadIsEncodedAfter()
    {
        const Job job = newJob(QStringLiteral("resumed-part"),
                               mServer.url(QStringLiteral("/page/part.html?seconds=20&kind=audio&faststart=1")));
        QProcess curl;
        curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-r"), QStringLiteral("0-99999"),
                                            QStringLiteral("-o"), QDir(job.folder).filePath(QStringLiteral(".media.download.part")),
                                            mServer.url(QStringLiteral("/media/part.m4a?seconds=20&kind=noise&faststart=1"))});
        QVERIFY(curl.waitForFinished(60000));
        QCOMPARE(curl.exitCode(), 0);
        const Result result = run(job.paramPath);
        QCOMPARE(result.exitCode, 0);
        QVERIFY(logOf(job).contains("encoding after the download: a partial download is resumed"));
        const QString file = result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        QVERIFY(qAbs(durationOf(file) - 20.0) < 0.1);
    }

    // A stop while FFmpeg reads the download: yt-dlp and FFmpeg end, no result and no private
    // folder remain; the partial download stays for the next start.
    void stopEndsBothAndLeavesNothingHalfMade()
    {
        const Job job = newJob(QStringLiteral("stop"),
                               mServer.url(QStringLiteral("/page/stop.html?seconds=60&kind=audio&faststart=1")));
        mServer.setRate(100 * 1024);
        QProcess tool;
        QByteArray output;
        connect(&tool, &QProcess::readyReadStandardOutput, this, [&] { output += tool.readAllStandardOutput(); });
        tool.start(toolPath(), {job.paramPath});
        QVERIFY(tool.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(logOf(job).contains("encoding while downloading"), 60000);
        const qint64 group = tool.processId();
        QTRY_VERIFY_WITH_TIMEOUT(groupMembers(group).size() >= 3, 30000); // the tool, yt-dlp, FFmpeg
        ::kill(pid_t(tool.processId()), SIGTERM);
        QVERIFY(tool.waitForFinished(60000));
        QTRY_VERIFY_WITH_TIMEOUT(groupMembers(group).isEmpty(), 30000);
        for (const QJsonObject &line : parseLines(output))
            QVERIFY(line.value(QLatin1String("msg")).toObject().value(QLatin1String("ret_code")).toInt(-1) != 0);
        QCOMPARE(leftovers(job.folder), QStringList());
        QVERIFY(QFileInfo(QDir(job.folder).filePath(QStringLiteral(".media.download.part"))).size() > 0);
    }

    // A transfer that stops mid-body while FFmpeg reads it: the stall watch ends the job with
    // its clear error, and FFmpeg's half-made result never becomes the song.
    void stallEndsTheJobWithoutAResult()
    {
        const Job job = newJob(QStringLiteral("stall"),
                               mServer.url(QStringLiteral("/page/stall.html?seconds=20&kind=audio&faststart=1&stall_after=150000")));
        qputenv("TUNAVO_STALL_SECONDS", "4");
        qputenv("TUNAVO_STALL_BYTES", "16384");
        const Result result = run(job.paramPath);
        QCOMPARE(result.exitCode, 1);
        QVERIFY(logOf(job).contains("encoding while downloading"));
        const QString exception = result.last(QStringLiteral("finished")).value(QLatin1String("exception")).toString();
        QVERIFY2(exception.contains(QLatin1String("stalled")), qPrintable(exception));
        QCOMPARE(leftovers(job.folder), QStringList());
    }
};

TUNAVO_TEST_MAIN_CORE(TestEncodeWhileDownloading)
#include "tst_encodewhiledownloading.moc"
