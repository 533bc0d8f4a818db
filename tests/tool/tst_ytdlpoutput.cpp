#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"
#include "tool/fetchedcodecs.h"
#include "tool/formatpreset.h"
#include "tool/ytdlpoutput.h"

class TestYtDlpOutput : public QObject
{
    Q_OBJECT

private slots:
    void readsProgress_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("eta");
        QTest::newRow("known size")
            << QByteArray("vidoray:progress {\"status\": \"downloading\", \"downloaded_bytes\": 250, \"total_bytes\": 1000, "
                          "\"speed\": 1258291.2, \"eta\": 2.6, \"filename\": \"media.download\"}")
            << 0.25 << qint64(1000) << qint64(3);
        QTest::newRow("estimated size, no speed yet")
            << QByteArray("vidoray:progress {\"status\": \"downloading\", \"downloaded_bytes\": 10, \"total_bytes_estimate\": 40.0, "
                          "\"speed\": null, \"eta\": null, \"filename\": \"media.download\"}")
            << 0.25 << qint64(40) << qint64(-1);
        QTest::newRow("unknown size") << QByteArray("vidoray:progress {\"status\": \"downloading\", \"downloaded_bytes\": 10}")
                                      << 0.0 << qint64(0) << qint64(-1);
        QTest::newRow("size and time beyond any file")
            << QByteArray("vidoray:progress {\"status\": \"downloading\", \"downloaded_bytes\": 10, \"total_bytes\": 9.3e21, \"eta\": 1e300}")
            << 0.0 << qint64(0) << qint64(-1);
    }

    void readsProgress()
    {
        QFETCH(QByteArray, line);
        QFETCH(double, fraction);
        QFETCH(qint64, total);
        QFETCH(qint64, eta);
        YtDlpProgress progress;
        QVERIFY(YtDlpOutput::parseProgress(line, &progress));
        QCOMPARE(progress.fraction(), fraction);
        QCOMPARE(progress.total, total);
        QCOMPARE(progress.eta, eta);
    }

    // The jobs count in milliseconds: a length no media has reads as none.
    void wholeSeconds_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("number") << QJsonValue(212.4) << qint64(212);
        QTest::newRow("text rounds") << QJsonValue(QStringLiteral("12.5")) << qint64(13);
        QTest::newRow("negative") << QJsonValue(-3) << qint64(-1);
        QTest::newRow("not a number") << QJsonValue(QStringLiteral("N/A")) << qint64(-1);
        QTest::newRow("beyond any media") << QJsonValue(1e300) << qint64(-1);
        QTest::newRow("beyond any media, as text") << QJsonValue(QStringLiteral("9223372036854775807")) << qint64(-1);
    }

    void wholeSeconds()
    {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, seconds);
        QCOMPARE(YtDlpOutput::wholeSeconds(value), seconds);
    }

    void ignoresOtherLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("human progress") << QByteArray("[download]  12.5% of 3.00MiB at 1.00MiB/s ETA 00:02");
        QTest::newRow("broken json") << QByteArray("vidoray:progress {\"status\": ");
        QTest::newRow("tag later in the line") << QByteArray("x vidoray:progress {}");
    }

    void ignoresOtherLines()
    {
        QFETCH(QByteArray, line);
        YtDlpProgress progress;
        QJsonObject info;
        QVERIFY(!YtDlpOutput::parseProgress(line, &progress));
        QVERIFY(!YtDlpOutput::parseInfo(line, &info));
    }

    void keepsYtDlpErrorText_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("429") << QByteArray("ERROR: [generic] x: Unable to download webpage: HTTP Error 429: Too Many Requests "
                                           "(caused by <HTTPError 429>); please report this issue on  https://x , filling out")
                             << QStringLiteral("[generic] x: Unable to download webpage: HTTP Error 429: Too Many Requests (caused by <HTTPError 429>)");
        QTest::newRow("warning") << QByteArray("WARNING: [generic] Falling back") << QString();
    }

    void keepsYtDlpErrorText()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        QCOMPARE(YtDlpOutput::errorText(line), text);
    }

    void formatsSpeed_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown") << -1.0 << QString();
        QTest::newRow("bytes") << 850.0 << QStringLiteral("850B/s");
        QTest::newRow("kilobytes") << 12800.0 << QStringLiteral("12.5KB/s");
        QTest::newRow("megabytes") << 1258291.2 << QStringLiteral("1.2MB/s");
    }

    void formatsSpeed()
    {
        QFETCH(double, speed);
        QFETCH(QString, text);
        QCOMPARE(YtDlpOutput::speedText(speed), text);
    }

    // Information lines as yt-dlp prints them through our template.
    void namesTheMediaAndItsList_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("listLength");
        QTest::newRow("the one <audio> of a page")
            << QByteArray(R"j({"title": "My Page (1)", "extractor_key": "HTML5MediaEmbed", "id": "song-1"})j")
            << QStringLiteral("My Page") << 0;
        QTest::newRow("a one-entry list of the generic extractor")
            << QByteArray(R"j({"title": "My Page (1)", "extractor_key": "Generic", "id": "song-1", "playlist_count": 1})j")
            << QStringLiteral("My Page") << 1;
        QTest::newRow("the first of two elements")
            << QByteArray(R"j({"title": "My Page (1)", "extractor_key": "HTML5MediaEmbed", "id": "song-1", "playlist_count": 2})j")
            << QStringLiteral("My Page (1)") << 2;
        QTest::newRow("a site's own title")
            << QByteArray(R"j({"title": "Live (1)", "extractor_key": "Youtube", "id": "abc-1"})j")
            << QStringLiteral("Live (1)") << 0;
        QTest::newRow("a number that is not the element's")
            << QByteArray(R"j({"title": "Part (1)", "extractor_key": "Generic", "id": "part"})j")
            << QStringLiteral("Part (1)") << 0;
        QTest::newRow("a feed's first episode")
            << QByteArray(R"j({"title": "Episode 1", "playlist_title": "Test Podcast", "playlist_count": 3, "id": "episode-1"})j")
            << QStringLiteral("Episode 1") << 3;
        QTest::newRow("a count as text") << QByteArray(R"j({"title": " T ", "playlist_count": "12"})j")
                                         << QStringLiteral("T") << 12;
        QTest::newRow("no count") << QByteArray(R"j({"title": "T", "playlist_count": null})j") << QStringLiteral("T") << 0;
    }

    void namesTheMediaAndItsList()
    {
        QFETCH(QByteArray, info);
        QFETCH(QString, title);
        QFETCH(int, listLength);
        QJsonObject object;
        QVERIFY(YtDlpOutput::parseInfo("vidoray:info " + info, &object));
        QCOMPARE(YtDlpOutput::mediaTitle(object), title);
        QCOMPARE(YtDlpOutput::listLength(object), listLength);
    }

    // Whether the fetched media must be probed before it is converted: only when yt-dlp's
    // words leave a stream copy possible.
    void fetchedCodecsDecideTheProbe_data()
    {
        QTest::addColumn<QString>("acodec");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("probed");
        QTest::newRow("AAC to MP3") << "mp4a.40.2" << "m4a" << "mp3" << false;
        QTest::newRow("AAC to M4A") << "mp4a.40.5" << "m4a" << "m4a" << true;
        QTest::newRow("MPEG audio in MP4 to MP3") << "mp4a.6b" << "mp4" << "mp3" << true;
        QTest::newRow("Opus to MP3") << "opus" << "webm" << "mp3" << false;
        QTest::newRow("no codec, m4a to MP3") << QString() << "m4a" << "mp3" << false;
        QTest::newRow("no codec, m4a to M4A") << QString() << "m4a" << "m4a" << true;
        QTest::newRow("no codec, webm to OGG") << "none" << "webm" << "ogg" << true;
        QTest::newRow("no codec, mp3 to MP3") << QString() << "mp3" << "mp3" << true;
        QTest::newRow("nothing known") << QString() << "bin" << "mp3" << true;
    }

    void fetchedCodecsDecideTheProbe()
    {
        QFETCH(QString, acodec);
        QFETCH(QString, ext);
        QFETCH(QString, preset);
        QFETCH(bool, probed);
        FormatPreset format;
        QString error;
        QVERIFY2(format.load(ToolTest::presetPath(preset), &error), qPrintable(error));
        QJsonObject info{{QStringLiteral("ext"), ext}};
        if (!acodec.isNull())
            info.insert(QStringLiteral("acodec"), acodec);
        const QStringList codecs = FetchedCodecs::likely(info);
        QCOMPARE(codecs.isEmpty() || format.copiesAnyOf(codecs), probed);
    }
};

TUNAVO_TEST_MAIN_CORE(TestYtDlpOutput)
#include "tst_ytdlpoutput.moc"
