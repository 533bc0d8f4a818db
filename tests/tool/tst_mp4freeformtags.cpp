#include "tests/common/ffmpegfixture.h"
#include "tests/common/testenvironment.h"
#include "tool/mp4freeformtags.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

// ReplayGain items written into an M4A file FFmpeg made: once, again in place of the first,
// and not at all into a file whose boxes do not add up.
class TestMp4FreeformTags : public QObject
{
    Q_OBJECT

private:
    const TagList mTags{{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("-6.52 dB")},
                        {QStringLiteral("REPLAYGAIN_TRACK_PEAK"), QStringLiteral("0.988553")}};

    static QString song(const QString &name) { return QDir::home().filePath(name); }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void save(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // The offset of the first box of this type after from (its size field).
    static int boxOffset(const QByteArray &bytes, const char *type, int from = 0)
    {
        const int at = bytes.indexOf(type, from);
        return at < 4 ? -1 : at - 4;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(runFfmpeg(lavfi(QStringLiteral("sine=frequency=440:duration=2"))
                          + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                                        QStringLiteral("32k"), song(QStringLiteral("end.m4a"))}));
        QVERIFY(runFfmpeg({QStringLiteral("-i"), song(QStringLiteral("end.m4a")), QStringLiteral("-c"),
                           QStringLiteral("copy"), QStringLiteral("-movflags"), QStringLiteral("+faststart"),
                           song(QStringLiteral("start.m4a"))}));
    }

    void writesItemsOnceThenInTheirPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("moov after the media") << QStringLiteral("end.m4a");
        QTest::newRow("moov before the media") << QStringLiteral("start.m4a");
    }

    void writesItemsOnceThenInTheirPlace()
    {
        QFETCH(QString, name);
        const QString path = song(QStringLiteral("tagged-") + name);
        QVERIFY(QFile::copy(song(name), path));
        QString error;
        QVERIFY2(Mp4FreeformTags::write(path, mTags, &error), qPrintable(error));
        const QByteArray once = contents(path);
        QCOMPARE(once.count("replaygain_track_gain"), 1);
        QVERIFY2(Mp4FreeformTags::write(path, mTags, &error), qPrintable(error));
        QCOMPARE(contents(path), once);
        // The media still decodes where the moved chunk offsets point.
        QVERIFY(runFfmpeg({QStringLiteral("-xerror"), QStringLiteral("-i"), path, QStringLiteral("-f"),
                           QStringLiteral("null"), QStringLiteral("-")}));
    }

    void leavesADamagedFileAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = contents(song(QStringLiteral("start.m4a")));
        const int moov = boxOffset(good, "moov");
        const int hdlr = boxOffset(good, "hdlr", boxOffset(good, "meta", boxOffset(good, "udta")));
        QVERIFY(moov > 0 && hdlr > moov);

        QByteArray toEnd = good;
        qToBigEndian<quint32>(0, reinterpret_cast<uchar *>(toEnd.data()) + moov);
        QTest::newRow("moov sized to the end of the file") << toEnd;
        // A child sized "to the end" would take in the items written after it.
        QByteArray childToEnd = good;
        qToBigEndian<quint32>(0, reinterpret_cast<uchar *>(childToEnd.data()) + hdlr);
        QTest::newRow("box in the meta sized to its end") << childToEnd;
        QByteArray tooLong = good;
        qToBigEndian<quint32>(0x7fffffff, reinterpret_cast<uchar *>(tooLong.data()) + hdlr);
        QTest::newRow("box in the meta longer than it") << tooLong;
        QByteArray huge = good;
        const int udta = boxOffset(good, "udta");
        qToBigEndian<quint32>(1, reinterpret_cast<uchar *>(huge.data()) + udta);
        huge.insert(udta + 8, QByteArray::fromHex("7fffffffffffffff"));
        QTest::newRow("64-bit size no file has") << huge;
        // A chunk offset table without room for its count, the moov's last box.
        QTest::newRow("chunk offset table too short") << QByteArray::fromHex(
            "00000010667479704d34412000000200"
            "000000386d6f6f760000000875647461"
            "000000287472616b000000206d646961"
            "000000186d696e66000000107374626c"
            "000000087374636f000000186d64617478787878787878787878787878787878");
        QTest::newRow("file ends inside the moov") << good.left(moov + 200);
        QTest::newRow("no MP4 at all") << QByteArray("not a media file");
    }

    void leavesADamagedFileAlone()
    {
        QFETCH(QByteArray, bytes);
        const QString path = song(QStringLiteral("damaged.m4a"));
        save(path, bytes);
        QString error;
        QVERIFY(!Mp4FreeformTags::write(path, mTags, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(contents(path), bytes);
    }
};

TUNAVO_TEST_MAIN_CORE(TestMp4FreeformTags)
#include "tst_mp4freeformtags.moc"
