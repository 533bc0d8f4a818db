#include "tests/common/testenvironment.h"
#include "tool/lyricconverter.h"

class TestLyricConverter : public QObject
{
    Q_OBJECT

private slots:
    void subtitlesBecomeLrc_data()
    {
        QTest::addColumn<QByteArray>("subtitles");
        QTest::addColumn<QString>("expected");
        QTest::newRow("WebVTT with markup")
            << QByteArray("WEBVTT\n\n1\n00:00:01.250 --> 00:00:02.000 align:start\n<c.x>Hello</c> <b>world</b>\n\n"
                          "01:02:03.999 --> 01:02:05.000\nLate &amp; last\n")
            << QStringLiteral("[00:01.25]Hello world\n[62:03.99]Late & last\n");
        QTest::newRow("SubRip, CRLF, two-line cue")
            << QByteArray("1\r\n00:00:05,500 --> 00:00:06,000\r\nFirst\r\nsecond\r\n\r\n2\r\n00:00:07,000 --> 00:00:08,000\r\nThird\r\n")
            << QStringLiteral("[00:05.50]First second\n[00:07.00]Third\n");
        QTest::newRow("rolling repeats dropped")
            << QByteArray("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nSame\n\n00:00:02.000 --> 00:00:03.000\nSame\n")
            << QStringLiteral("[00:01.00]Same\n");
        QTest::newRow("no cues") << QByteArray("WEBVTT\n\nNOTE nothing here\n") << QString();
        QTest::newRow("hours beyond any recording")
            << QByteArray("WEBVTT\n\n3333333333333333000:00:00.000 --> 3333333333333333000:00:01.000\nNever\n\n"
                          "999999:00:00.000 --> 999999:00:01.000\nLast\n")
            << QStringLiteral("[59999940:00.00]Last\n");
    }

    void subtitlesBecomeLrc()
    {
        QFETCH(QByteArray, subtitles);
        QFETCH(QString, expected);
        QCOMPARE(LyricConverter::toLrc(subtitles), expected);
    }

    void syncedLyricsKeepOnlyTimedLines_data()
    {
        QTest::addColumn<QString>("synced");
        QTest::addColumn<QString>("expected");
        QTest::newRow("service's lines, CRLF")
            << "[00:17.12] First\r\n[01:02.5] Second\r\n" << "[ti:Song]\n[00:17.12] First\n[01:02.5] Second\n";
        QTest::newRow("untimed lines and control characters dropped")
            << "[ar:Someone]\nfree text\n[00:01.00] A\x1b[31m red\x07\n\n" << "[ti:Song]\n[00:01.00] A[31m red\n";
        QTest::newRow("nothing timed") << "just words\n" << "";
    }

    void syncedLyricsKeepOnlyTimedLines()
    {
        QFETCH(QString, synced);
        QFETCH(QString, expected);
        QCOMPARE(LyricConverter::fromSynced(synced, QStringLiteral("Song")), expected);
    }

    void titleHeadsTheLyrics()
    {
        QCOMPARE(LyricConverter::toLrc("00:00:01.000 --> 00:00:02.000\nHi\n", QStringLiteral("Song")),
                 QStringLiteral("[ti:Song]\n[00:01.00]Hi\n"));
    }
};

TUNAVO_TEST_MAIN_CORE(TestLyricConverter)
#include "tst_lyricconverter.moc"
