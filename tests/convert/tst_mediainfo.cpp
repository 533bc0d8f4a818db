#include "convert/mediainfo.h"
#include "tests/common/testenvironment.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

class TestMediaInfo : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("one byte") << QStringLiteral("1") << QStringLiteral("1.0B");
        QTest::newRow("1024 stays bytes") << QStringLiteral("1024") << QStringLiteral("1024.0B");
        QTest::newRow("1025") << QStringLiteral("1025") << QStringLiteral("1.0KB");
        QTest::newRow("1 MiB stays KB") << QStringLiteral("1048576") << QStringLiteral("1024.0KB");
        QTest::newRow("3.5 MiB") << QStringLiteral("3670016") << QStringLiteral("3.5MB");
        QTest::newRow("1 GiB stays MB") << QStringLiteral("1073741824") << QStringLiteral("1024.0MB");
        QTest::newRow("past 4 GiB") << QStringLiteral("5368709120") << QStringLiteral("5.0GB");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("Unknown");
        QTest::newRow("missing") << QString() << QStringLiteral("Unknown");
        QTest::newRow("not a number") << QStringLiteral("N/A") << QStringLiteral("Unknown");
    }

    void sizes()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, text);
        QCOMPARE(mediaSizeText(bytes), text);
    }

    void durations_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("215.9 truncates") << QStringLiteral("215.900000") << QStringLiteral("00:03:35");
        QTest::newRow("hour") << QStringLiteral("3661") << QStringLiteral("01:01:01");
        QTest::newRow("past a day") << QStringLiteral("90000") << QStringLiteral("25:00:00");
        QTest::newRow("missing") << QString() << QStringLiteral("00:00:00");
        QTest::newRow("not a number") << QStringLiteral("N/A") << QStringLiteral("00:00:00");
    }

    void durations()
    {
        QFETCH(QString, seconds);
        QFETCH(QString, text);
        QCOMPARE(mediaDurationText(seconds), text);
    }

    void qualities_data()
    {
        QTest::addColumn<QString>("bitRate");
        QTest::addColumn<QString>("text");
        QTest::newRow("320k") << QStringLiteral("320000") << QStringLiteral("320Kb/s");
        QTest::newRow("truncates") << QStringLiteral("127999") << QStringLiteral("127Kb/s");
        QTest::newRow("zero") << QStringLiteral("0") << QString();
        QTest::newRow("missing") << QString() << QString();
    }

    void qualities()
    {
        QFETCH(QString, bitRate);
        QFETCH(QString, text);
        QCOMPARE(mediaQualityText(bitRate), text);
    }

    void streams_data()
    {
        QTest::addColumn<QByteArray>("streams");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("audio");
        QTest::newRow("audio with cover picture")
            << QByteArray(R"([{"codec_type":"audio","duration":"12.5"},{"codec_type":"video","duration":"0.04"}])")
            << false << true;
        QTest::newRow("video and audio")
            << QByteArray(R"([{"codec_type":"video","duration":"3.0"},{"codec_type":"audio","duration":"3.0"}])")
            << true << true;
        QTest::newRow("only a 0.1 s stream") << QByteArray(R"([{"codec_type":"audio","duration":"0.1"}])")
                                            << false << false;
        QTest::newRow("no durations") << QByteArray(R"([{"codec_type":"audio"},{"codec_type":"video"}])")
                                      << false << false;
    }

    void streams()
    {
        QFETCH(QByteArray, streams);
        QFETCH(bool, video);
        QFETCH(bool, audio);
        const QJsonObject probe{{QStringLiteral("streams"), QJsonDocument::fromJson(streams).array()}};
        QVERIFY(hasStreamsArray(probe));
        const MediaStreams found = mediaStreamsOf(probe);
        QCOMPARE(found.hasVideo, video);
        QCOMPARE(found.hasAudio, audio);
    }

    void buildsTheMessage_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("size");
        QTest::newRow("usable") << QByteArray(R"({"duration":"215.9","bit_rate":"320000","size":"8636000"})")
                                << 0 << QStringLiteral("320Kb/s") << QStringLiteral("8.2MB");
        QTest::newRow("no bit rate") << QByteArray(R"({"duration":"1.0","size":"2048"})")
                                     << -2 << QStringLiteral("Unknow") << QStringLiteral("2.0KB");
        QTest::newRow("huge file") << QByteArray(R"({"duration":"1.0","bit_rate":"64000","size":"6000000000"})")
                                   << 0 << QStringLiteral("64Kb/s") << QStringLiteral("5.6GB");
    }

    void buildsTheMessage()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, code);
        QFETCH(QString, quality);
        QFETCH(QString, size);
        QImage cover(200, 120, QImage::Format_RGB32);
        cover.fill(Qt::blue);
        const QJsonObject probe{{QStringLiteral("streams"), QJsonArray()},
                                {QStringLiteral("format"), QJsonDocument::fromJson(format).object()}};
        const QByteArray stored = mediaInfoBytes(buildMediaInfo(QStringLiteral("/m/Song.name.mp3"), probe, cover));

        QCOMPARE(QJsonDocument::fromJson(stored).object().value(QLatin1String("type")).toString(),
                 QStringLiteral("mediainfo"));
        QCOMPARE(mediaInfoCode(stored), code);
        QCOMPARE(mediaInfoValue(stored, QStringLiteral("format")), QStringLiteral("MP3"));
        QCOMPARE(mediaInfoValue(stored, QStringLiteral("quality")), quality);
        QCOMPARE(mediaInfoValue(stored, QStringLiteral("size")), size);
        QImage decoded;
        QVERIFY(decoded.loadFromData(
            QByteArray::fromBase64(mediaInfoValue(stored, QStringLiteral("thumbnail")).toLatin1()), "PNG"));
        QCOMPARE(decoded.size(), QSize(200, 120));
    }

    void readersOfNoMessage()
    {
        QCOMPARE(mediaInfoValue(QByteArray(), QStringLiteral("format")), QString());
        QCOMPARE(mediaInfoCode(QByteArray()), 0);
    }

    void typedReaders_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("facts"); // duration, size, format, quality, thumbnail
        const QByteArray msg = R"("msg":{"duration":"00:01:02","size":"3.0MB","format":"MP3","quality":"128Kb/s","thumbnail":"QUJD"})";
        QTest::newRow("media info") << QByteArray(R"({"type":"mediainfo",)" + msg + "}")
                                    << QStringList{QStringLiteral("00:01:02"), QStringLiteral("3.0MB"),
                                                   QStringLiteral("MP3"), QStringLiteral("128Kb/s"),
                                                   QStringLiteral("QUJD")};
        QTest::newRow("another kind of line") << QByteArray(R"({"type":"sniff",)" + msg + "}")
                                              << QStringList(QVector<QString>(5).toList());
        QTest::newRow("no type") << QByteArray("{" + msg + "}") << QStringList(QVector<QString>(5).toList());
        QTest::newRow("entries missing") << QByteArray(R"({"type":"mediainfo","msg":{}})")
                                         << QStringList(QVector<QString>(5).toList());
        QTest::newRow("no record") << QByteArray() << QStringList(QVector<QString>(5).toList());
    }

    void typedReaders()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, facts);
        const QStringList read{mediaInfoDuration(record), mediaInfoSize(record), mediaInfoFormat(record),
                               mediaInfoQuality(record), mediaInfoThumbnail(record)};
        QCOMPARE(read, facts);
    }

    // A still frame full of detail, as a probe stores it, shrinks to the rows' size and the
    // record stays small; the other facts are kept.
    void thumbnailScaledToTheRows()
    {
        QImage frame(200, 120, QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                frame.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        const QJsonObject probe{{QStringLiteral("streams"), QJsonArray()},
                                {QStringLiteral("format"), QJsonObject{{QStringLiteral("duration"), QStringLiteral("5")},
                                                                       {QStringLiteral("bit_rate"), QStringLiteral("128000")},
                                                                       {QStringLiteral("size"), QStringLiteral("80000")}}}};
        const QByteArray stored = mediaInfoBytes(buildMediaInfo(QStringLiteral("/m/a.wav"), probe, frame));
        const QByteArray small = mediaInfoWithThumbnailSize(stored, QSize(100, 60));

        QImage decoded;
        QVERIFY(decoded.loadFromData(QByteArray::fromBase64(mediaInfoThumbnail(small).toLatin1())));
        QCOMPARE(decoded.size(), QSize(100, 60));
        QCOMPARE(mediaInfoQuality(small), QStringLiteral("128Kb/s"));
        QCOMPARE(mediaInfoCode(small), 0);
        // Built at the rows' size at once: the same record.
        QCOMPARE(mediaInfoBytes(buildMediaInfo(QStringLiteral("/m/a.wav"), probe, frame, QSize(100, 60))), small);
        // Already small, or nothing to scale: the record is kept as it is.
        QCOMPARE(mediaInfoWithThumbnailSize(small, QSize(100, 60)), small);
        const QByteArray other = R"({"type":"sniff","msg":{"thumbnail":"QUJD"}})";
        QCOMPARE(mediaInfoWithThumbnailSize(other, QSize(100, 60)), other);
    }
};

TUNAVO_TEST_MAIN_GUI(TestMediaInfo)
#include "tst_mediainfo.moc"
