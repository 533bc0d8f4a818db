/*
 * Checks Id3Tag, which writes lyrics and user texts into MP3 tags in place, and ReplayGainWriter,
 * which must still succeed on a tag that Id3Tag refuses. makeMp3 has FFmpeg build the input for
 * each form of tag, and separate readers give back the lyrics, the tags and a checksum of the
 * audio packets. Refusals are tried on hand-made bytes, on a real file with one flag changed and
 * on a missing file. The object's temporary directory holds all files.
 */
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"
#include "tool/id3tag.h"
#include "tool/replaygainwriter.h"

#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ToolTest;

// Lyrics and user texts put into the tags of MP3 files FFmpeg made, as a tag reader that is not
// ours reads them back, with the audio left byte for byte.
class TestId3Tag : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    static QString embeddedLyrics(const QString &path)
    {
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TUNAVO_EMBEDDEDLYRICS_SCRIPT), path});
        reader.waitForFinished(30000);
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

    // Shared by two _data slots: the column and rows go into the table of whichever test is being
    // set up, so a form added here runs in both.
    static void tagForms()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("ID3v2.3 with tags and a cover, as the MP3 preset writes")
            << QStringList{QStringLiteral("-id3v2_version"), QStringLiteral("3")};
        QTest::newRow("ID3v2.4") << QStringList{QStringLiteral("-id3v2_version"), QStringLiteral("4")};
        QTest::newRow("no tag") << QStringList{QStringLiteral("-write_id3v2"), QStringLiteral("0")};
    }

    // An MP3 as the presets write it, with a title, a cover and the given tags; or one without
    // any tag.
    QString makeMp3(const QStringList &options, const QStringList &tags = {})
    {
        const QString cover = mDir.filePath(QStringLiteral("cover.jpg"));
        // Failure is passed on as an empty path, because QVERIFY cannot be used in a function that
        // returns a value. Callers have to check for it.
        if (!makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("testsrc=size=64x64"), QStringLiteral("-frames:v"), QStringLiteral("1"), cover}))
            return QString();
        // The start of the test's name keeps the tests apart, as in readersFno tag.mp3. A test
        // without data rows has no data tag, so its file is just aTagTheE.mp3.
        const QString path = mDir.filePath(QString::fromLatin1(QTest::currentTestFunction()).left(8)
                                           + QString::fromLatin1(QTest::currentDataTag()).left(6) + QLatin1String(".mp3"));
        QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=3")};
        // Without a tag there is nowhere to put the title, the cover or the given tags, so the
        // tags argument is ignored for that row.
        if (!options.contains(QStringLiteral("-write_id3v2"))) {
            arguments << QStringLiteral("-i") << cover << QStringLiteral("-map") << QStringLiteral("0:a") << QStringLiteral("-map")
                      << QStringLiteral("1:v") << QStringLiteral("-c:v") << QStringLiteral("mjpeg") << QStringLiteral("-disposition:v:0")
                      << QStringLiteral("attached_pic") << QStringLiteral("-metadata") << QStringLiteral("title=Night Drive");
            for (const QString &tag : tags)
                arguments << QStringLiteral("-metadata") << tag;
        }
        return makeMedia(arguments + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame")} + options
                         + QStringList{path})
            ? path
            : QString();
    }

private slots:
    void readersFindTheLyrics_data() { tagForms(); }

    void readersFindTheLyrics()
    {
        QFETCH(QStringList, options);
        const QString path = makeMp3(options);
        QVERIFY(!path.isEmpty());
        const bool tagged = !options.contains(QStringLiteral("-write_id3v2"));
        const QString before = QString::number(probe(path).value(QLatin1String("format")).toObject()
                                                   .value(QLatin1String("duration")).toString().toDouble(), 'f', 2);
        const QString lyrics = QStringLiteral("First line\nZweite Zeile: Größe\n三行目 🎵");

        QString error;
        QVERIFY2(Id3Tag::embedLyrics(path, lyrics, &error), qPrintable(error));

        QCOMPARE(embeddedLyrics(path), lyrics);
        // The audio and the tags that were there are as they were.
        const QJsonObject report = probe(path);
        // The tag grows in front of the audio; an unchanged duration shows that readers still find
        // where the audio starts.
        QCOMPARE(QString::number(report.value(QLatin1String("format")).toObject().value(QLatin1String("duration"))
                                     .toString().toDouble(), 'f', 2),
                 before);
        if (tagged) {
            QCOMPARE(report.value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject()
                         .value(QLatin1String("title")).toString(),
                     QStringLiteral("Night Drive"));
            QCOMPARE(firstStream(report, QStringLiteral("video")).value(QLatin1String("width")).toInt(), 64);
        }
    }

    // Loudness tags written twice, the second time in other case, over a gain FFmpeg wrote:
    // one frame per name, the latest value, every other tag and the cover kept, and the audio
    // packets untouched.
    void userTextsReplaceTheirNamesakes_data() { tagForms(); }

    void userTextsReplaceTheirNamesakes()
    {
        QFETCH(QStringList, options);
        // The first tag is there to be replaced, the second to be kept. The row without a tag gets
        // neither, so its gain is new.
        const QString path = makeMp3(options, {QStringLiteral("REPLAYGAIN_TRACK_GAIN=+1.00 dB"),
                                               QStringLiteral("comment=kept")});
        QVERIFY(!path.isEmpty());
        // A checksum of the packets is stricter than comparing durations: it would also notice a
        // changed byte. It must not be empty, or two failed readings would match.
        const QByteArray audio = audioPacketsMd5(path);
        QVERIFY(!audio.isEmpty());
        const bool tagged = !options.contains(QStringLiteral("-write_id3v2"));

        QString error;
        QVERIFY2(Id3Tag::setUserTexts(path, {{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("-6.52 dB")},
                                             {QStringLiteral("REPLAYGAIN_TRACK_PEAK"), QStringLiteral("0.988553")},
                                             {QStringLiteral("NOTE"), QStringLiteral("Größe 三 🎵")}},
                                      &error),
                 qPrintable(error));
        // Only the spelling of the name differs from the call above, so -7.00 dB has to take the
        // place of -6.52 dB.
        QVERIFY2(Id3Tag::setUserTexts(path, {{QStringLiteral("replaygain_track_gain"), QStringLiteral("-7.00 dB")}}, &error),
                 qPrintable(error));

        const QJsonObject dump = dumpTags(path);
        const QJsonObject tags = dump.value(QLatin1String("tags")).toObject();
        QStringList gains;
        for (auto it = tags.begin(); it != tags.end(); ++it) {
            // The frame may carry either spelling of the name, so values are gathered from each
            // spelling. A frame left over in the other case then shows as a second value in the
            // list.
            if (it.key().compare(QLatin1String("TXXX:replaygain_track_gain"), Qt::CaseInsensitive) == 0)
                gains += it.value().toVariant().toStringList();
        }
        QCOMPARE(gains, QStringList{QStringLiteral("-7.00 dB")});
        // Names left out of the second call keep their values from the first.
        QCOMPARE(tags.value(QLatin1String("TXXX:REPLAYGAIN_TRACK_PEAK")).toArray(), QJsonArray{QStringLiteral("0.988553")});
        QCOMPARE(tags.value(QLatin1String("TXXX:NOTE")).toArray(), QJsonArray{QStringLiteral("Größe 三 🎵")});
        if (tagged) {
            QCOMPARE(tags.value(QLatin1String("TIT2")).toArray(), QJsonArray{QStringLiteral("Night Drive")});
            // FFmpeg stores this comment as a user text too, so it is the same kind of frame as
            // those being replaced and must survive on its name alone.
            QCOMPARE(tags.value(QLatin1String("TXXX:comment")).toArray(), QJsonArray{QStringLiteral("kept")});
            QCOMPARE(dump.value(QLatin1String("pictures")).toInt(), 1);
        }
        QCOMPARE(audioPacketsMd5(path), audio);
    }

    // A file that is none, or whose tag this does not handle, is left as it was with a reason.
    void aTagItCannotHandleIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A sound frame of 15 bytes: 4 for the name, 4 for the size, 2 for flags, then the 5
        // announced ones, an encoding byte and Song. Rows with a tag size of 0x0f hold exactly
        // this frame, so the header alone is the reason to refuse.
        const QByteArray frame = QByteArray("TIT2") + QByteArray("\0\0\0\x05\0\0\0Song", 11);
        // The tag has 12 bytes, 10 of them the frame's header, yet the frame claims 0x3e8 or
        // 1,000. The bytes after the tag must not be taken for the rest of the frame.
        QTest::newRow("a frame longer than its tag")
            << QByteArray("ID3\x03\0\0\0\0\0\x0c", 10) + QByteArray("TIT2\0\0\x03\xe8\0\0\0ab", 12) + QByteArray(200, '\xff');
        // Byte 5 of the header holds the flags, and 0x80 says the tag is unsynchronised.
        QTest::newRow("unsynchronised") << QByteArray("ID3\x03\0\x80\0\0\0\x0f", 10) + frame + QByteArray(200, '\xff');
        // Tag sizes use seven bits per byte, so 0x10 followed by 0 means 16 times 128, or 2,048
        // bytes, where only 15 follow.
        QTest::newRow("a tag longer than the file") << QByteArray("ID3\x04\0\0\0\0\x10\0", 10) + frame;
        QTest::newRow("version 2.2") << QByteArray("ID3\x02\0\0\0\0\0\x0f", 10) + frame + QByteArray(200, '\xff');
    }

    void aTagItCannotHandleIsLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        const QString path = mDir.filePath(QStringLiteral("odd.mp3"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing writes out what is buffered, so that the edit sees the whole file; the same
        // object is opened again below to read it back.
        file.close();
        QString error;
        QVERIFY(!Id3Tag::setUserTexts(path, {{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("-1.00 dB")}}, &error));
        QVERIFY(!error.isEmpty());
        // Both ways of editing must refuse, and the comparison below covers the two attempts
        // together.
        QVERIFY(!Id3Tag::embedLyrics(path, QStringLiteral("words"), &error));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    // A tag the edit refuses (here unsynchronised, as another tagger may leave it) still gets
    // its loudness tags, from FFmpeg's remux, with the other tags kept.
    void aTagTheEditRefusesIsLeftToFfmpeg()
    {
        const QString path = makeMp3({QStringLiteral("-id3v2_version"), QStringLiteral("3")});
        QVERIFY(!path.isEmpty());
        QFile file(path);
        // ReadWrite without Truncate keeps the contents, so only the byte at the new position
        // changes.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The flags follow the three letters ID3 and two version bytes, which puts them at offset
        // 5.
        QVERIFY(file.seek(5));
        file.putChar('\x80'); // the unsynchronisation flag; FFmpeg's frames need no undoing
        file.close();
        QString error;
        const TagList gain{{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("-6.52 dB")}};
        // This refusal is what gives the rest its meaning: if the edit took the tag, the writer
        // would not need FFmpeg.
        QVERIFY(!Id3Tag::setUserTexts(path, gain, &error));

        ReplayGainWriter writer(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")), nullptr);
        // The spy has to be connected before write is called, or a signal sent at once would be
        // missed.
        QSignalSpy written(&writer, &ReplayGainWriter::written);
        writer.write(path, QStringLiteral("mp3"), gain);
        // The result comes by signal, so this keeps the event loop running until it arrives, for
        // at most 60 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(written.size(), 1, 60000);
        // The signal's first argument tells whether the write worked; its arrival alone does not.
        QCOMPARE(written.first().first().toBool(), true);
        const QJsonObject tags = dumpTags(path).value(QLatin1String("tags")).toObject();
        QCOMPARE(tags.value(QLatin1String("TXXX:REPLAYGAIN_TRACK_GAIN")).toArray(), QJsonArray{QStringLiteral("-6.52 dB")});
        // The title was in the flagged tag, so finding it shows that the remux carried the old
        // tags over.
        QCOMPARE(tags.value(QLatin1String("TIT2")).toArray(), QJsonArray{QStringLiteral("Night Drive")});
    }

    void aFileThatIsNoneIsLeftAlone()
    {
        const QString path = mDir.filePath(QStringLiteral("missing.mp3"));
        QString error;
        QVERIFY(!Id3Tag::embedLyrics(path, QStringLiteral("words"), &error));
        QVERIFY(!error.isEmpty());
        // Neither call may create the file, so its absence is checked after both.
        QVERIFY(!Id3Tag::setUserTexts(path, {{QStringLiteral("A"), QStringLiteral("b")}}, &error));
        QVERIFY(!QFile::exists(path));
    }
};

TUNAVO_TEST_MAIN_CORE(TestId3Tag)
#include "tst_id3tag.moc"
