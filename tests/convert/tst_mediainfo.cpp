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
};

TUNAVO_TEST_MAIN_GUI(TestMediaInfo)
#include "tst_mediainfo.moc"
