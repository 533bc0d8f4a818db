/*
 * Checks how ffprobe's JSON becomes the stored media record and how that record is read back,
 * without running any process. The small formatters for size, length and bit rate are tested alone
 * first, then the choice of streams and of the length. The later tests go the whole way: probe
 * object to buildMediaInfo, to bytes with mediaInfoBytes, and back through mediaInfoValue or the
 * typed readers. The two kinds of reader differ on a missing fact: mediaInfoValue returns the
 * stored "Unknow", while the typed readers for length and quality return "Unknown".
 */
#include "convert/mediainfo.h"
#include "tests/common/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// What ffprobe 7.1 (Debian 13) writes of an MP3 with a cover: the cover picture comes first
// with a length of its own, and the container's length follows the picture's.
QByteArray ffmpeg71Mp3WithCover()
{
    // Three lengths compete here: 0.04 s for the cover, 3.030204 s for the sound and 0.04 s for
    // the container. Taking either of the short ones would show 00:00:00, so a test that uses this
    // sample notices the wrong choice.
    return R"json({
    "streams": [
        {
            "index": 0, "codec_name": "mjpeg", "codec_long_name": "Motion JPEG", "profile": "Baseline",
            "codec_type": "video", "codec_tag_string": "[0][0][0][0]", "codec_tag": "0x0000",
            "width": 96, "height": 96, "coded_width": 96, "coded_height": 96, "closed_captions": 0,
            "film_grain": 0, "has_b_frames": 0, "sample_aspect_ratio": "1:1", "display_aspect_ratio": "1:1",
            "pix_fmt": "yuvj420p", "level": -99, "color_range": "pc", "color_space": "bt470bg",
            "chroma_location": "center", "refs": 1, "r_frame_rate": "90000/1", "avg_frame_rate": "0/0",
            "time_base": "1/90000", "start_pts": 0, "start_time": "0.000000", "duration_ts": 3600,
            "duration": "0.040000", "bits_per_raw_sample": "8", "extradata_size": 0,
            "disposition": {
                "default": 0, "dub": 0, "original": 0, "comment": 0, "lyrics": 0, "karaoke": 0, "forced": 0,
                "hearing_impaired": 0, "visual_impaired": 0, "clean_effects": 0, "attached_pic": 1,
                "timed_thumbnails": 0, "non_diegetic": 0, "captions": 0, "descriptions": 0, "metadata": 0,
                "dependent": 0, "still_image": 0, "multilayer": 0
            },
            "tags": {"comment": "Other"}
        },
        {
            "index": 1, "codec_name": "mp3", "codec_long_name": "MP3 (MPEG audio layer 3)", "codec_type": "audio",
            "codec_tag_string": "[0][0][0][0]", "codec_tag": "0x0000", "sample_fmt": "fltp",
            "sample_rate": "44100", "channels": 1, "channel_layout": "mono", "bits_per_sample": 0,
            "initial_padding": 0, "r_frame_rate": "0/0", "avg_frame_rate": "0/0", "time_base": "1/14112000",
            "start_pts": 353600, "start_time": "0.025057", "duration_ts": 42762240, "duration": "3.030204",
            "bit_rate": "128000",
            "disposition": {
                "default": 0, "dub": 0, "original": 0, "comment": 0, "lyrics": 0, "karaoke": 0, "forced": 0,
                "hearing_impaired": 0, "visual_impaired": 0, "clean_effects": 0, "attached_pic": 0,
                "timed_thumbnails": 0, "non_diegetic": 0, "captions": 0, "descriptions": 0, "metadata": 0,
                "dependent": 0, "still_image": 0, "multilayer": 0
            }
        }
    ],
    "format": {
        "filename": "With cover: song.mp3", "nb_streams": 2, "nb_programs": 0, "nb_stream_groups": 0,
        "format_name": "mp3", "format_long_name": "MP2/3 (MPEG audio layer 2/3)", "start_time": "0.000000",
        "duration": "0.040000", "size": "49247", "bit_rate": "128000", "probe_score": 51,
        "tags": {"encoder": "Lavf61.7.100"}
    }
})json";
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the _data slot of the same name,
// so the two must be renamed together.
class TestMediaInfo : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        // A value moves to the next unit only when it is greater than 1024 of the present one, so
        // exact powers stay in the smaller unit. Zero, empty and non-numeric input all read as
        // "Unknown".
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("one byte") << QStringLiteral("1") << QStringLiteral("1.0B");
        QTest::newRow("1024 stays bytes") << QStringLiteral("1024") << QStringLiteral("1024.0B");
        // 1025 / 1024 is 1.00098, which one decimal shows as 1.0.
        QTest::newRow("1025") << QStringLiteral("1025") << QStringLiteral("1.0KB");
        QTest::newRow("1 MiB stays KB") << QStringLiteral("1048576") << QStringLiteral("1024.0KB");
        QTest::newRow("3.5 MiB") << QStringLiteral("3670016") << QStringLiteral("3.5MB");
        QTest::newRow("1 GiB stays MB") << QStringLiteral("1073741824") << QStringLiteral("1024.0MB");
        // 5368709120 does not fit 32 bits: cut down to them it would be 1073741824 and read
        // 1024.0MB instead of 5.0GB.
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
        // Fractions are dropped, not rounded: 215.9 becomes 215, which is 3 minutes and 35
        // seconds.
        QTest::newRow("215.9 truncates") << QStringLiteral("215.900000") << QStringLiteral("00:03:35");
        QTest::newRow("hour") << QStringLiteral("3661") << QStringLiteral("01:01:01");
        // Hours run on past 24, since 90000 / 3600 is 25; there is no field for days.
        QTest::newRow("past a day") << QStringLiteral("90000") << QStringLiteral("25:00:00");
        QTest::newRow("missing") << QString() << QStringLiteral("00:00:00");
        QTest::newRow("not a number") << QStringLiteral("N/A") << QStringLiteral("00:00:00");
        // This parses as a valid double but fits no integer type, and converting it unchecked
        // would be undefined behaviour. It has to end as zero, like text that is no number.
        QTest::newRow("beyond any recording") << QStringLiteral("1e300") << QStringLiteral("00:00:00");
    }

    void durations()
    {
        QFETCH(QString, seconds);
        QFETCH(QString, text);
        QCOMPARE(mediaDurationText(seconds), text);
    }

    void qualities_data()
    {
        // The unit is 1000 bits, not 1024: 320000 gives 320, and 127999 is cut to 127. Zero and
        // missing rates give an empty text here; the word for an unknown quality appears only in
        // the finished record.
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
        // The picture carries no attached_pic mark in this row, so its length of 0.04 s alone
        // keeps it from counting as video.
        QTest::newRow("audio with cover picture")
            << QByteArray(R"([{"codec_type":"audio","duration":"12.5"},{"codec_type":"video","duration":"0.04"}])")
            << false << true;
        QTest::newRow("video and audio")
            << QByteArray(R"([{"codec_type":"video","duration":"3.0"},{"codec_type":"audio","duration":"3.0"}])")
            << true << true;
        // The limit itself is excluded: a stream of exactly 0.1 s does not count, nor does one
        // that states no length.
        QTest::newRow("only a 0.1 s stream") << QByteArray(R"([{"codec_type":"audio","duration":"0.1"}])")
                                            << false << false;
        QTest::newRow("no durations") << QByteArray(R"([{"codec_type":"audio"},{"codec_type":"video"}])")
                                      << false << false;
        // FFmpeg 5.1 gives an MP3's cover the song's length, FFmpeg 7.1 lists it first.
        QTest::newRow("cover picture as long as the song")
            << QByteArray(R"([{"codec_type":"video","duration":"3.0302","disposition":{"attached_pic":1}},)"
                          R"({"codec_type":"audio","duration":"3.0302","disposition":{"attached_pic":0}}])")
            << false << true;
    }

    void streams()
    {
        QFETCH(QByteArray, streams);
        QFETCH(bool, video);
        QFETCH(bool, audio);
        // The rows hold the bare array, so it is wrapped under "streams", where ffprobe's own
        // output has it.
        const QJsonObject probe{{QStringLiteral("streams"), QJsonDocument::fromJson(streams).array()}};
        QVERIFY(hasStreamsArray(probe));
        const MediaStreams found = mediaStreamsOf(probe);
        QCOMPARE(found.hasVideo, video);
        QCOMPARE(found.hasAudio, audio);
    }

    // The length shown is the sound's: the first audio stream's, else the container's; a cover
    // picture's never counts, and nothing known reads as unknown.
    void lengths_data()
    {
        // A length that is not known must come out as "Unknow" and not as 00:00:00, although
        // mediaDurationText gives the latter for missing input. The decision therefore has to be
        // made before the text is formatted.
        QTest::addColumn<QByteArray>("probe");
        QTest::addColumn<QString>("duration");
        QTest::newRow("FFmpeg 7.1, MP3 with cover") << ffmpeg71Mp3WithCover() << QStringLiteral("00:00:03");
        // The two lengths differ on purpose: 215.9 s from the stream gives 00:03:35, while the
        // container's 230 s would give 00:03:50.
        QTest::newRow("audio stream before the container")
            << QByteArray(R"({"streams":[{"codec_type":"audio","duration":"215.9"}],"format":{"duration":"230.0"}})")
            << QStringLiteral("00:03:35");
        // With no length on either stream the container's 61.5 s is used and cut to 00:01:01.
        QTest::newRow("container when the streams have none (Matroska)")
            << QByteArray(R"({"streams":[{"codec_type":"video"},{"codec_type":"audio"}],"format":{"duration":"61.5"}})")
            << QStringLiteral("00:01:01");
        // A length of "0.000000" counts as not known, so the search goes on to the empty container
        // and finds nothing. Falling back on the picture would show 01:00:00.
        QTest::newRow("a cover picture's length never counts")
            << QByteArray(R"({"streams":[{"codec_type":"video","duration":"3600.0","disposition":{"attached_pic":1}},)"
                          R"({"codec_type":"audio","duration":"0.000000"}],"format":{}})")
            << QStringLiteral("Unknow");
        QTest::newRow("WavPack written to a pipe")
            << QByteArray(R"({"streams":[{"codec_type":"audio","codec_name":"wavpack","duration":"0.000000"}],)"
                          R"("format":{"format_name":"wv","size":"60815"}})")
            << QStringLiteral("Unknow");
    }

    void lengths()
    {
        QFETCH(QByteArray, probe);
        QFETCH(QString, duration);
        // The value takes the full way through the serialised bytes, so the test covers the stored
        // form too. The null image stands for a file without a picture.
        const QByteArray stored =
            mediaInfoBytes(buildMediaInfo(QStringLiteral("/m/song.mp3"), QJsonDocument::fromJson(probe).object(), QImage()));
        QCOMPARE(mediaInfoValue(stored, QStringLiteral("duration")), duration);
    }

    // The tool paces its progress by the facts' length: the sound's, as the pages show it.
    void factsForTheToolCarryTheSoundsLength()
    {
        const QJsonObject probe = QJsonDocument::fromJson(ffmpeg71Mp3WithCover()).object();
        // The file exists for real, under the name and with the byte count that the sample probe
        // states, so path and probe describe the same source.
        QFile file(QDir::homePath() + QLatin1String("/With cover: song.mp3"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(49247, '\0')) == 49247); // the size probed
        // Closing flushes QFile's buffer, so the full size is on disk before the facts are taken.
        file.close();
        const QJsonObject facts = conversionSourceFacts(file.fileName(), probe);
        const QJsonObject format = facts.value(QLatin1String("format")).toObject();
        // The container's own "0.040000" has been replaced by the sound's length, in ffprobe's
        // full precision and not cut to whole seconds as for display. The rest is kept: the bit
        // rate stays, and the cover remains in the list as one of two streams.
        QCOMPARE(format.value(QLatin1String("duration")).toString(), QStringLiteral("3.030204"));
        QCOMPARE(format.value(QLatin1String("bit_rate")).toString(), QStringLiteral("128000"));
        QCOMPARE(facts.value(QLatin1String("streams")).toArray().size(), 2);
    }

    void buildsTheMessage_data()
    {
        QTest::addColumn<QByteArray>("streams");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("size");
        // One second of sound, shared by the rows that vary just the container's facts.
        const QByteArray audio = R"([{"codec_type":"audio","duration":"1.0"}])";
        // 8636000 / 1048576 is 8.236, shown as 8.2MB.
        QTest::newRow("usable") << audio << QByteArray(R"({"duration":"215.9","bit_rate":"320000","size":"8636000"})")
                                << 0 << QStringLiteral("320Kb/s") << QStringLiteral("8.2MB");
        // A missing bit rate leaves the quality unknown, but the code stays 0: what decides is
        // whether there is sound, not how much is known about it.
        QTest::newRow("no bit rate, still usable") << audio << QByteArray(R"({"duration":"1.0","size":"2048"})")
                                                   << 0 << QStringLiteral("Unknow") << QStringLiteral("2.0KB");
        // The stream's 3072000 is the rate of the decoded samples and says nothing about a file of
        // 784 bytes. The quality is taken from the container, which states none here, so it reads
        // "Unknow".
        QTest::newRow("tracker module")
            << QByteArray(R"([{"codec_type":"audio","codec_name":"pcm_f32le","duration":"1.92","bit_rate":"3072000"}])")
            << QByteArray(R"({"format_name":"libopenmpt","duration":"1.92","size":"784"})") << 0
            << QStringLiteral("Unknow") << QStringLiteral("784.0B");
        // A length of zero does not make the sound unusable. The size is still shown, 60815 / 1024
        // being 59.4.
        QTest::newRow("untimed audio") << QByteArray(R"([{"codec_type":"audio","duration":"0.000000"}])")
                                       << QByteArray(R"({"size":"60815"})") << 0 << QStringLiteral("Unknow")
                                       << QStringLiteral("59.4KB");
        // 6000000000 is beyond 32 bits as well; divided by 1073741824 it gives 5.59, shown as
        // 5.6GB.
        QTest::newRow("huge file") << audio << QByteArray(R"({"duration":"1.0","bit_rate":"64000","size":"6000000000"})")
                                   << 0 << QStringLiteral("64Kb/s") << QStringLiteral("5.6GB");
        // Without sound the code is kMediaWithoutAudio, yet the record is filled in as usual, so
        // the facts of a refused file can still be shown. 337500 / 1024 is 329.6.
        QTest::newRow("no sound") << QByteArray(R"([{"codec_type":"video","duration":"3.0"}])")
                                  << QByteArray(R"({"duration":"3.0","bit_rate":"900000","size":"337500"})")
                                  << kMediaWithoutAudio << QStringLiteral("900Kb/s") << QStringLiteral("329.6KB");
        // The array is present but empty, which gets the same code as a file that has just a
        // picture.
        QTest::newRow("no streams at all") << QByteArray("[]") << QByteArray(R"({"size":"2048"})")
                                           << kMediaWithoutAudio << QStringLiteral("Unknow") << QStringLiteral("2.0KB");
    }

    void buildsTheMessage()
    {
        QFETCH(QByteArray, streams);
        QFETCH(QByteArray, format);
        QFETCH(int, code);
        QFETCH(QString, quality);
        QFETCH(QString, size);
        QImage cover(200, 120, QImage::Format_RGB32);
        cover.fill(Qt::blue);
        const QJsonObject probe{{QStringLiteral("streams"), QJsonDocument::fromJson(streams).array()},
                                {QStringLiteral("format"), QJsonDocument::fromJson(format).object()}};
        // The name has two dots; the format must come from the last suffix alone, in capitals.
        const QByteArray stored = mediaInfoBytes(buildMediaInfo(QStringLiteral("/m/Song.name.mp3"), probe, cover));

        QCOMPARE(QJsonDocument::fromJson(stored).object().value(QLatin1String("type")).toString(),
                 QStringLiteral("mediainfo"));
        QCOMPARE(mediaInfoCode(stored), code);
        QCOMPARE(mediaInfoValue(stored, QStringLiteral("format")), QStringLiteral("MP3"));
        QCOMPARE(mediaInfoValue(stored, QStringLiteral("quality")), quality);
        QCOMPARE(mediaInfoValue(stored, QStringLiteral("size")), size);
        QImage decoded;
        // The thumbnail is kept as base64 text because JSON cannot hold raw image bytes. With no
        // size passed to buildMediaInfo the picture keeps its 200 by 120 pixels.
        QVERIFY(decoded.loadFromData(
            QByteArray::fromBase64(mediaInfoValue(stored, QStringLiteral("thumbnail")).toLatin1()), "PNG"));
        QCOMPARE(decoded.size(), QSize(200, 120));
    }

    void readersOfNoMessage()
    {
        QCOMPARE(mediaInfoValue(QByteArray(), QStringLiteral("format")), QString());
        // 0 is also the code of a usable file, so the code alone does not tell whether there is a
        // record.
        QCOMPARE(mediaInfoCode(QByteArray()), 0);
    }

    void typedReaders_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("facts"); // duration, size, format, quality, thumbnail
        // Just the "msg" member, without outer braces: the rows below put it into records of
        // different types, so that the type is the one thing that changes.
        const QByteArray msg = R"("msg":{"duration":"00:01:02","size":"3.0MB","format":"MP3","quality":"128Kb/s","thumbnail":"QUJD"})";
        QTest::newRow("media info") << QByteArray(R"({"type":"mediainfo",)" + msg + "}")
                                    << QStringList{QStringLiteral("00:01:02"), QStringLiteral("3.0MB"),
                                                   QStringLiteral("MP3"), QStringLiteral("128Kb/s"),
                                                   QStringLiteral("QUJD")};
        // The message is complete, but the typed readers look at the type first and return five
        // empty texts for a line that is no media info.
        QTest::newRow("another kind of line") << QByteArray(R"({"type":"sniff",)" + msg + "}")
                                              << QStringList(QVector<QString>(5).toList());
        QTest::newRow("no type") << QByteArray("{" + msg + "}") << QStringList(QVector<QString>(5).toList());
        QTest::newRow("entries missing") << QByteArray(R"({"type":"mediainfo","msg":{}})")
                                         << QStringList(QVector<QString>(5).toList());
        QTest::newRow("no record") << QByteArray() << QStringList(QVector<QString>(5).toList());
        // "Unknow" as stored comes back as "Unknown" for the length and the quality. A size
        // already stored as "Unknown" passes unchanged, and an empty thumbnail stays empty.
        QTest::newRow("facts the probe did not know")
            << QByteArray(R"({"type":"mediainfo","msg":{"duration":"Unknow","size":"Unknown","format":"WV",)"
                          R"("quality":"Unknow","thumbnail":""}})")
            << QStringList{QStringLiteral("Unknown"), QStringLiteral("Unknown"), QStringLiteral("WV"),
                           QStringLiteral("Unknown"), QString()};
    }

    void typedReaders()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, facts);
        // The order must match the facts column: duration, size, format, quality, thumbnail.
        const QStringList read{mediaInfoDuration(record), mediaInfoSize(record), mediaInfoFormat(record),
                               mediaInfoQuality(record), mediaInfoThumbnail(record)};
        QCOMPARE(read, facts);
    }

    // A still frame full of detail, as a probe stores it, shrinks to the rows' size and the
    // record stays small; the other facts are kept.
    void thumbnailScaledToTheRows()
    {
        QImage frame(200, 120, QImage::Format_RGB32);
        // Neighbouring pixels differ strongly in all three channels, which leaves PNG little to
        // compress; a plain colour would be small at either size.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                frame.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        // The stream states no length here; the container's 5 s and the presence of sound are
        // enough for code 0.
        const QJsonObject probe{{QStringLiteral("streams"), QJsonArray{QJsonObject{{QStringLiteral("codec_type"), QStringLiteral("audio")}}}},
                                {QStringLiteral("format"), QJsonObject{{QStringLiteral("duration"), QStringLiteral("5")},
                                                                       {QStringLiteral("bit_rate"), QStringLiteral("128000")},
                                                                       {QStringLiteral("size"), QStringLiteral("80000")}}}};
        const QByteArray stored = mediaInfoBytes(buildMediaInfo(QStringLiteral("/m/a.wav"), probe, frame));
        // Works on the finished bytes: the picture is decoded, halved in both directions and
        // stored again, while the other facts stay as they were.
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
        // A record of another type comes back byte for byte, even though it has a thumbnail entry.
        const QByteArray other = R"({"type":"sniff","msg":{"thumbnail":"QUJD"}})";
        QCOMPARE(mediaInfoWithThumbnailSize(other, QSize(100, 60)), other);
    }
};

TUNAVO_TEST_MAIN_GUI(TestMediaInfo)
#include "tst_mediainfo.moc"
