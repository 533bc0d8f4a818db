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
        QDir().mkpath(path);
        return path;
    }

    static QStringList filesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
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

    void downloadsDirectAudioFile()
    {
        const QString folder = newJobFolder(QStringLiteral("direct"));
        const QString url = mServer.url(QStringLiteral("/media/direct.mp3?seconds=3&kind=noise"));
        const Result result = run(writeParams(folder, downloadParams(url, folder, QStringLiteral("m4a"), QStringLiteral("128Kb/s"))));

        QCOMPARE(result.exitCode, 0);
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
        QCOMPARE(QFileInfo(file).dir().canonicalPath(), QDir(folder).canonicalPath());
        QCOMPARE(QFileInfo(file).suffix(), QStringLiteral("m4a"));
        QCOMPARE(finished.value(QLatin1String("filesize")).toDouble(), double(QFileInfo(file).size()));
        QCOMPARE(firstStream(probe(file), QStringLiteral("audio")).value(QLatin1String("codec_name")).toString(),
                 QStringLiteral("aac"));
        // Only the result is left: the fetched media and its leftovers are gone.
        QCOMPARE(filesIn(folder).filter(QStringLiteral("media.")), QStringList());
    }

    void pageWithVideoAndSubtitlesGivesTaggedAudioAndLyrics()
    {
        const QString folder = newJobFolder(QStringLiteral("page"));
        const QString title = QStringLiteral("AC/DC: Back/In Black?*");
        const QString url = mServer.url(QStringLiteral("/page/clip.html?seconds=3&kind=video&subs=en&title=")
                                        + QString::fromLatin1(QUrl::toPercentEncoding(title)));
        QJsonObject params = downloadParams(url, folder);
        QJsonObject downloader = params.value(QLatin1String("downloader")).toObject();
        downloader.insert(QStringLiteral("lyric"), QStringLiteral("en"));
        params.insert(QStringLiteral("downloader"), downloader);
        const Result result = run(writeParams(folder, params));

        QCOMPARE(result.exitCode, 0);
        const QJsonObject sniff = result.last(QStringLiteral("sniff"));
        QCOMPARE(sniff.value(QLatin1String("title")).toString().left(title.size()), title);
        QVERIFY(sniff.value(QLatin1String("thumbnail")).toString().endsWith(QLatin1String("/cover.jpg")));
        QVERIFY(QFileInfo(sniff.value(QLatin1String("local_thumbnail")).toString()).isFile());
        const QString file = result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        QCOMPARE(sniff.value(QLatin1String("filepath")).toString(), file);
        QVERIFY2(QFileInfo(file).fileName().startsWith(QLatin1String("AC_DC_ Back_In Black_")), qPrintable(file));
        QCOMPARE(QFileInfo(file).dir().canonicalPath(), QDir(folder).canonicalPath());

        const QJsonObject report = probe(file);
        QCOMPARE(firstStream(report, QStringLiteral("audio")).value(QLatin1String("codec_name")).toString(), QStringLiteral("mp3"));
        QCOMPARE(report.value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject()
                     .value(QLatin1String("title")).toString().left(title.size()), title);
        // The 16:9 thumbnail went in as a square cover.
        const QJsonObject cover = firstStream(report, QStringLiteral("video"));
        QVERIFY(cover.value(QLatin1String("width")).toInt() > 0);
        QCOMPARE(cover.value(QLatin1String("width")).toInt(), cover.value(QLatin1String("height")).toInt());

        QFile lyrics(QFileInfo(file).dir().filePath(QFileInfo(file).completeBaseName() + QLatin1String(".lrc")));
        QVERIFY(lyrics.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(lyrics.readAll());
        QVERIFY2(text.contains(QLatin1String("[00:00.50]First line of the song")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("[00:02.00]Second line & more")));
        QCOMPARE(filesIn(folder).filter(QStringLiteral(".lrc")).size(), 1);
    }

    void podcastFeedListsEntriesAndDownloadsANumberedEntry_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("reverse");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("counted from the start") << 1 << QStringLiteral("false") << QStringLiteral("01 - Episode 1.mp3");
        QTest::newRow("counted from the end") << 1 << QStringLiteral("true") << QStringLiteral("03 - Episode 1.mp3");
    }

    void podcastFeedListsEntriesAndDownloadsANumberedEntry()
    {
        QFETCH(int, entry);
        QFETCH(QString, reverse);
        QFETCH(QString, expectedName);
        const QString folder = newJobFolder(QStringLiteral("feed-") + reverse);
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
        const QString entryUrl = videos.at(entry - 1).toObject().value(QLatin1String("url")).toString();
        const QUrl address(entryUrl);
        QVERIFY2(address.query().contains(QStringLiteral("ovdl_pindex=%1").arg(entry)), qPrintable(entryUrl));
        QVERIFY(address.query().contains(QLatin1String("ovdl_pcount=3")));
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
        const QString folder = newJobFolder(QStringLiteral("error") + path.right(3));
        const Result result = run(writeParams(folder, downloadParams(mServer.url(path), folder)));
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.types().last(), QStringLiteral("finished"));
        QCOMPARE(result.types().count(QStringLiteral("finished")), 1);
        const QJsonObject finished = result.last(QStringLiteral("finished"));
        QVERIFY(finished.value(QLatin1String("ret_code")).toInt() != 0);
        QVERIFY2(finished.value(QLatin1String("exception")).toString().contains(text),
                 qPrintable(finished.value(QLatin1String("exception")).toString()));
    }
};

TUNAVO_TEST_MAIN_CORE(TestVidorayDl)
#include "tst_vidoraydl.moc"
