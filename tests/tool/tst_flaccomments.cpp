/*
 * Checks that FlacComments::set replaces Vorbis comments in a FLAC file by name, and that it
 * refuses damaged metadata without touching the file. The first test has FFmpeg build a real file,
 * sets tags twice and compares tags, picture count and an audio checksum. The second writes
 * hand-made bytes, expects a refusal with a reason and reads the same bytes back. Both work in one
 * temporary directory that lives as long as the test object.
 */
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"
#include "tool/flaccomments.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace ToolTest;

// Comments set in FLAC files FFmpeg made, as a tag reader that is not ours reads them back,
// with every other block and the audio left byte for byte.
class TestFlacComments : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    // Loudness tags written twice, the second time in other case, over a gain FFmpeg wrote.
    void commentsReplaceTheirNamesakes_data()
    {
        QTest::addColumn<bool>("cover");
        QTest::newRow("tags and a cover, as the FLAC preset writes") << true;
        QTest::newRow("tags only") << false;
    }

    void commentsReplaceTheirNamesakes()
    {
        QFETCH(bool, cover);
        const QString picture = mDir.filePath(QStringLiteral("cover.jpg"));
        // A single 64x64 frame from FFmpeg's test source serves as the cover, so no picture has to
        // be kept with the tests.
        QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=64x64"), QStringLiteral("-frames:v"), QStringLiteral("1"), picture}));
        const QString path = mDir.filePath(cover ? QStringLiteral("cover.flac") : QStringLiteral("plain.flac"));
        QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=3")};
        // Naming streams with -map turns off FFmpeg's own choice, so audio and picture are both
        // named. The attached_pic disposition marks the picture as a cover instead of a video
        // track.
        if (cover) {
            arguments << QStringLiteral("-i") << picture << QStringLiteral("-map") << QStringLiteral("0:a") << QStringLiteral("-map")
                      << QStringLiteral("1:v") << QStringLiteral("-c:v") << QStringLiteral("mjpeg")
                      << QStringLiteral("-disposition:v:0") << QStringLiteral("attached_pic");
        }
        // The +1.00 dB gain is there to be replaced, and the title is there to survive.
        QVERIFY(makeMedia(arguments + QStringList{QStringLiteral("-metadata"), QStringLiteral("title=Night Drive"),
                                                  QStringLiteral("-metadata"), QStringLiteral("REPLAYGAIN_TRACK_GAIN=+1.00 dB"),
                                                  QStringLiteral("-c:a"), QStringLiteral("flac"), path}));
        // Taken before the first edit and compared after the last; the check for emptiness keeps
        // two failed readings from counting as equal.
        const QByteArray audio = audioPacketsMd5(path);
        QVERIFY(!audio.isEmpty());

        QString error;
        QVERIFY2(FlacComments::set(path, {{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("-6.52 dB")},
                                          {QStringLiteral("REPLAYGAIN_TRACK_PEAK"), QStringLiteral("0.988553")},
                                          {QStringLiteral("LYRICS"), QStringLiteral("Größe 三 🎵")}},
                                   &error),
                 qPrintable(error));
        // Comment names in FLAC ignore case, so this lower-case name must replace the value
        // written just above and not stand beside it.
        QVERIFY2(FlacComments::set(path, {{QStringLiteral("replaygain_track_gain"), QStringLiteral("-7.00 dB")}}, &error),
                 qPrintable(error));

        const QJsonObject dump = dumpTags(path);
        const QJsonObject tags = dump.value(QLatin1String("tags")).toObject();
        // The comparison is with an array of one value, so +1.00 dB or -6.52 dB still listed
        // beside -7.00 dB would fail it.
        QCOMPARE(tags.value(QLatin1String("REPLAYGAIN_TRACK_GAIN")).toArray(), QJsonArray{QStringLiteral("-7.00 dB")});
        // The second call did not name the peak or the lyrics, so both must still hold what the
        // first call wrote.
        QCOMPARE(tags.value(QLatin1String("REPLAYGAIN_TRACK_PEAK")).toArray(), QJsonArray{QStringLiteral("0.988553")});
        QCOMPARE(tags.value(QLatin1String("LYRICS")).toArray(), QJsonArray{QStringLiteral("Größe 三 🎵")});
        QCOMPARE(tags.value(QLatin1String("TITLE")).toArray(), QJsonArray{QStringLiteral("Night Drive")});
        QCOMPARE(dump.value(QLatin1String("pictures")).toInt(), cover ? 1 : 0);
        QCOMPARE(audioPacketsMd5(path), audio);
        // FFmpeg decodes it to the end without a complaint.
        QVERIFY(makeMedia({QStringLiteral("-xerror"), QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"),
                           QStringLiteral("-")}));
    }

    // A file that is none, or whose metadata does not add up, is left as it was with a reason.
    void metadataThatDoesNotAddUpIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // STREAMINFO (34 bytes), then a comment block of 16 bytes, the last.
        const QByteArray streamInfo = QByteArray("\x00\x00\x00\x22", 4) + QByteArray(34, '\x11');
        const auto comments = [](const QByteArray &body) -> QByteArray {
            // 0x84 is the last-block flag 0x80 plus type 4, a comment block. Only the lowest
            // length byte is filled in, so a body must stay below 256 bytes.
            return QByteArray("\x84\x00\x00", 3) + char(body.size()) + body;
        };
        const QByteArray frames(300, '\xff');
        QTest::newRow("not FLAC") << QByteArray("ID3\x03\0\0\0\0\0\0", 10) + frames;
        // Eight zero bytes are a well-formed empty comment block (no vendor, no comments), so the
        // missing STREAMINFO is all that is wrong.
        QTest::newRow("no stream information first") << QByteArray("fLaC") + comments(QByteArray(8, '\0')) + frames;
        // Ten bytes are the header and 6 of the 34 bytes it announces.
        QTest::newRow("a block beyond the end") << QByteArray("fLaC") + streamInfo.left(10);
        QTest::newRow("no last block") << QByteArray("fLaC") + streamInfo;
        // Lengths inside a comment block are little-endian: the vendor claims 255 bytes in a body
        // of 14.
        QTest::newRow("a vendor longer than its block")
            << QByteArray("fLaC") + streamInfo + comments(QByteArray("\xff\x00\x00\x00vendor\x00\x00\x00\x00", 14)) + frames;
        // The count says 5, but the body ends after one comment of three bytes.
        QTest::newRow("more comments than the block holds")
            << QByteArray("fLaC") + streamInfo + comments(QByteArray("\x00\x00\x00\x00\x05\x00\x00\x00\x03\x00\x00\x00" "A=b", 15)) + frames;
        // The length is 0xfffffff0, which is -16 when read as a signed 32-bit number, so a signed
        // comparison with the space left would let it through.
        QTest::newRow("a comment longer than its block")
            << QByteArray("fLaC") + streamInfo + comments(QByteArray("\x00\x00\x00\x00\x01\x00\x00\x00\xf0\xff\xff\xff" "A=b", 15)) + frames;
    }

    void metadataThatDoesNotAddUpIsLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        const QString path = mDir.filePath(QStringLiteral("odd.flac"));
        QFile file(path);
        // All rows share this path, so Truncate clears what the row before left behind.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QString error;
        QVERIFY(!FlacComments::set(path, {{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("-1.00 dB")}}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // An error alone is not enough: the file must hold exactly the bytes it had.
        QCOMPARE(file.readAll(), bytes);
    }
};

TUNAVO_TEST_MAIN_CORE(TestFlacComments)
#include "tst_flaccomments.moc"
