#include "tests/common/testenvironment.h"
#include "tool/streamablemedia.h"

#include <QtEndian>
#include <QTest>

using StreamableMedia::Verdict;

Q_DECLARE_METATYPE(Verdict)

namespace {

QByteArray box(const char *type, quint32 size)
{
    QByteArray bytes(8, '\0');
    qToBigEndian<quint32>(size, bytes.data());
    bytes.replace(4, 4, type);
    return bytes;
}

QByteArray largeBox(const char *type, quint64 size)
{
    QByteArray bytes = box(type, 1) + QByteArray(8, '\0');
    qToBigEndian<quint64>(size, bytes.data() + 8);
    return bytes;
}

} // namespace

// Whether the first bytes of a download show a container FFmpeg can read as it arrives.
class TestStreamableMedia : public QObject
{
    Q_OBJECT

private slots:
    void judgesTheHead_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<Verdict>("verdict");
        const QByteArray ftyp = box("ftyp", 24) + QByteArray(16, 'x');
        QTest::newRow("nothing yet") << QByteArray() << Verdict::NeedMore;
        QTest::newRow("MP3 with a tag") << QByteArray("ID3\x04\0\0\0\0\0\0", 10) << Verdict::Mp3;
        QTest::newRow("MP3 frame") << QByteArray("\xff\xfb\x90\x64", 4) << Verdict::Mp3;
        QTest::newRow("AAC frame (ADTS)") << QByteArray("\xff\xf1\x50\x80\x2e\x7f\xfc\x21", 8) << Verdict::Streamable;
        QTest::newRow("Ogg") << QByteArray("OggS\0\x02\0\0", 8) << Verdict::Streamable;
        QTest::newRow("Matroska") << QByteArray("\x1a\x45\xdf\xa3\0\0\0\0", 8) << Verdict::Streamable;
        QTest::newRow("index first") << ftyp + box("moov", 8) << Verdict::Streamable;
        QTest::newRow("fragments") << ftyp + box("moof", 8) << Verdict::Streamable;
        QTest::newRow("index first after free space") << ftyp + box("free", 12) + "pad!" + box("moov", 8) << Verdict::Streamable;
        QTest::newRow("data first") << ftyp + box("free", 8) + box("mdat", 100) << Verdict::IndexAfterData;
        QTest::newRow("only the type box") << ftyp << Verdict::NeedMore;
        QTest::newRow("next box not here yet") << ftyp + box("free", 4096) << Verdict::NeedMore;
        QTest::newRow("box to the end of the file") << ftyp + box("free", 0) << Verdict::IndexAfterData;
        QTest::newRow("box smaller than its header") << ftyp + box("free", 4) << Verdict::IndexAfterData;
        QTest::newRow("64-bit size then index") << ftyp + largeBox("free", 16) + box("moov", 8) << Verdict::Streamable;
        QTest::newRow("64-bit size cut") << ftyp + box("free", 1) << Verdict::NeedMore;
        // Sizes beyond any head wait for bytes that never come: the job gives up at its limit.
        QTest::newRow("64-bit size beyond any file") << ftyp + largeBox("free", ~quint64(0)) << Verdict::NeedMore;
        QTest::newRow("64-bit size up to the largest offset") << largeBox("ftyp", quint64(0x7fffffffffffffff)) + QByteArray(64, '$')
                                                               << Verdict::NeedMore;
    }

    void judgesTheHead()
    {
        QFETCH(QByteArray, head);
        QFETCH(Verdict, verdict);
        QCOMPARE(StreamableMedia::fromHead(head), verdict);
    }
};

TUNAVO_TEST_MAIN_CORE(TestStreamableMedia)
#include "tst_streamablemedia.moc"
