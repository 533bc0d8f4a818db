/*
 * Checks that Id3Lyrics::embed puts lyrics into an MP3 that has an ID3v2.3 tag, an ID3v2.4 tag or
 * none. FFmpeg makes the file, embed changes it, and a Python script run as a separate process
 * reads the lyrics back. Duration, title and cover are compared through probe, so the edit must
 * leave them as they were. A path without a file must give an error and stay without one.
 */
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"
#include "tool/id3lyrics.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace ToolTest;

// Lyrics put into the tags of MP3 files FFmpeg made, as a tag reader that is not ours reads
// them back.
class TestId3Lyrics : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // A reader that does not start or finish within 30 seconds is not reported here; it shows as
    // missing text in the caller's comparison. The output is not trimmed, so the script has to
    // print the lyrics exactly.
    static QString embeddedLyrics(const QString &path)
    {
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TUNAVO_EMBEDDEDLYRICS_SCRIPT), path});
        reader.waitForFinished(30000);
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

private slots:
    void readersFindTheLyrics_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("ID3v2.3 with tags and a cover, as the MP3 preset writes")
            << QStringList{QStringLiteral("-id3v2_version"), QStringLiteral("3")};
        QTest::newRow("ID3v2.4") << QStringList{QStringLiteral("-id3v2_version"), QStringLiteral("4")};
        QTest::newRow("no tag") << QStringList{QStringLiteral("-write_id3v2"), QStringLiteral("0")};
    }

    void readersFindTheLyrics()
    {
        QFETCH(QStringList, options);
        const QString cover = mDir.filePath(QStringLiteral("cover.jpg"));
        QVERIFY(makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=64x64"), QStringLiteral("-frames:v"), QStringLiteral("1"), cover}));
        // Both ID3v2 rows shorten to the same six characters, so the second writes over the file
        // of the first; the untagged row gets its own.
        const QString path = mDir.filePath(QString::fromLatin1(QTest::currentDataTag()).left(6) + QLatin1String(".mp3"));
        // The name of the option marks the row without a tag. Such a file gets no title or cover,
        // so those checks are skipped for it below.
        const bool tagged = !options.contains(QStringLiteral("-write_id3v2"));
        QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=3")};
        if (tagged) {
            arguments << QStringLiteral("-i") << cover << QStringLiteral("-map") << QStringLiteral("0:a") << QStringLiteral("-map")
                      << QStringLiteral("1:v") << QStringLiteral("-c:v") << QStringLiteral("mjpeg") << QStringLiteral("-disposition:v:0")
                      << QStringLiteral("attached_pic") << QStringLiteral("-metadata") << QStringLiteral("title=Night Drive");
        }
        QVERIFY(makeMedia(arguments + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame")} + options
                          + QStringList{path}));
        // Duration arrives as text in seconds and is rounded to two decimals, so differences in
        // the last digits do not count.
        const QString before = QString::number(probe(path).value(QLatin1String("format")).toObject()
                                                   .value(QLatin1String("duration")).toString().toDouble(), 'f', 2);
        // Line breaks, a colon, letters beyond ASCII and an emoji that needs two UTF-16 units show
        // up an encoding that is too narrow or a text cut short.
        const QString lyrics = QStringLiteral("First line\nZweite Zeile: Größe\n三行目 🎵");

        QString error;
        QVERIFY2(Id3Lyrics::embed(path, lyrics, &error), qPrintable(error));

        QCOMPARE(embeddedLyrics(path), lyrics);
        // The audio and the tags that were there are as they were.
        const QJsonObject report = probe(path);
        QCOMPARE(QString::number(report.value(QLatin1String("format")).toObject().value(QLatin1String("duration"))
                                     .toString().toDouble(), 'f', 2),
                 before);
        if (tagged) {
            QCOMPARE(report.value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject()
                         .value(QLatin1String("title")).toString(),
                     QStringLiteral("Night Drive"));
            // FFmpeg shows an attached picture as a video stream, so a width of 64 means the cover
            // is still there and readable.
            QCOMPARE(firstStream(report, QStringLiteral("video")).value(QLatin1String("width")).toInt(), 64);
        }
    }

    void aFileThatIsNoneIsLeftAlone()
    {
        const QString path = mDir.filePath(QStringLiteral("missing.mp3"));
        QString error;
        QVERIFY(!Id3Lyrics::embed(path, QStringLiteral("words"), &error));
        QVERIFY(!error.isEmpty());
        // The failed call must not leave a new file behind.
        QVERIFY(!QFile::exists(path));
    }
};

TUNAVO_TEST_MAIN_CORE(TestId3Lyrics)
#include "tst_id3lyrics.moc"
