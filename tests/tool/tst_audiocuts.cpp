/*
 * Checks how AudioCuts turns a raw list of marked time ranges into the parts to cut, without any
 * audio or the tool itself. Each data row gives marks and a duration in milliseconds, and the
 * result is compared as text and as the total time removed.
 */
#include "tests/common/testenvironment.h"
#include "tool/audiocuts.h"

// Lets a TimeRanges value be stored in a QVariant, which the data columns and QFETCH need.
Q_DECLARE_METATYPE(TimeRanges)

// The marked parts as they are cut: in order, joined, within the recording, never all of it.
class TestAudioCuts : public QObject
{
    Q_OBJECT

    static QString text(const TimeRanges &parts)
    {
        // Makes a list readable in a failure message: two parts become "0-1000 7000-8000", no
        // parts an empty string.
        QStringList words;
        for (const TimeRange &part : parts)
            words << QStringLiteral("%1-%2").arg(part.startMs).arg(part.endMs);
        return words.join(QLatin1Char(' '));
    }

private slots:
    void tidiesTheMarks_data()
    {
        QTest::addColumn<TimeRanges>("marks");
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<QString>("tidied");
        QTest::addColumn<qint64>("removedMs");
        QTest::newRow("one part") << TimeRanges{{2000, 5000}} << qint64(10000) << "2000-5000" << qint64(3000);
        QTest::newRow("out of order") << TimeRanges{{7000, 8000}, {0, 1000}} << qint64(10000) << "0-1000 7000-8000"
                                      << qint64(2000);
        // In order the marks run 1000-3000, 2000-4000, 2500-2600, 4000-5000; each overlaps or
        // touches what came before, leaving one part of 4000 ms.
        QTest::newRow("overlapping and touching joined")
            << TimeRanges{{1000, 3000}, {2000, 4000}, {4000, 5000}, {2500, 2600}} << qint64(10000) << "1000-5000"
            << qint64(4000);
        QTest::newRow("beyond the end cut to it") << TimeRanges{{8000, 15000}, {12000, 13000}} << qint64(10000)
                                                  << "8000-10000" << qint64(2000);
        // A duration of 0 means unknown, so the end at 15000 is kept.
        QTest::newRow("length unknown") << TimeRanges{{8000, 15000}} << qint64(0) << "8000-15000" << qint64(7000);
        QTest::newRow("empty parts dropped") << TimeRanges{{3000, 3000}, {-500, 0}} << qint64(10000) << "" << qint64(0);
        // Joined, the marks cover 0-9500 of 10000 ms. Only 500 ms would remain, so nothing is cut
        // at all.
        QTest::newRow("all but half a second: none") << TimeRanges{{0, 4000}, {4000, 9500}} << qint64(10000) << ""
                                                     << qint64(0);
    }

    void tidiesTheMarks()
    {
        QFETCH(TimeRanges, marks);
        QFETCH(qint64, durationMs);
        QFETCH(QString, tidied);
        QFETCH(qint64, removedMs);
        const TimeRanges parts = AudioCuts::tidied(marks, durationMs);
        QCOMPARE(text(parts), tidied);
        QCOMPARE(AudioCuts::removedMs(parts), removedMs);
    }

    void aMarkedFloodIsCapped()
    {
        TimeRanges marks;
        // The 10 ms marks lie a second apart and cannot be joined, so only the cap can shorten the
        // list.
        for (int i = 0; i < 1000; ++i)
            marks.append({i * 1000LL, i * 1000LL + 10});
        QCOMPARE(AudioCuts::tidied(marks, 0).size(), AudioCuts::kMaxParts);
    }
};

TUNAVO_TEST_MAIN_CORE(TestAudioCuts)
#include "tst_audiocuts.moc"
