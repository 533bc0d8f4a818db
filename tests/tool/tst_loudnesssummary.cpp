#include "tests/common/testenvironment.h"
#include "tool/loudnesssummary.h"

#include <QTest>

#include <cmath>

// The summary of FFmpeg's ebur128 filter as the tool reads it from FFmpeg's log.
class TestLoudnessSummary : public QObject
{
    Q_OBJECT

private slots:
    void readsTheSummaryOfEitherFfmpeg_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<double>("integrated");
        QTest::addColumn<double>("peak");
        // FFmpeg 5.1 with "-loglevel level+info": the context and level before "Summary:" only.
        const QByteArray summary51 = "[Parsed_ebur128_1 @ 0x55ed675cc780] [info] Summary:\n"
                                     "\n"
                                     "  Integrated loudness:\n"
                                     "    I:         -25.0 LUFS\n"
                                     "    Threshold: -35.0 LUFS\n"
                                     "\n"
                                     "  Loudness range:\n"
                                     "    LRA:         0.0 LU\n"
                                     "    Threshold: -45.0 LUFS\n"
                                     "    LRA low:   -25.0 LUFS\n"
                                     "    LRA high:  -25.0 LUFS\n"
                                     "\n"
                                     "  True peak:\n"
                                     "    Peak:      -16.7 dBFS\n";
        QTest::newRow("FFmpeg 5.1") << summary51 << true << -25.0 << -16.7;
        // FFmpeg 7.1: the same values, the filter's name without the level, and a sample peak.
        QTest::newRow("FFmpeg 7.1") << QByteArray("[Parsed_ebur128_0 @ 0x5601] Summary:\n\n"
                                                  "  Integrated loudness:\n    I:          -6.5 LUFS\n"
                                                  "    Threshold: -16.5 LUFS\n\n"
                                                  "  Sample peak:\n    Peak:        0.0 dBFS\n")
                                    << true << -6.5 << 0.0;
        QTest::newRow("silence is below the gate") << QByteArray("[Parsed_ebur128_0 @ 0x1] Summary:\n"
                                                                 "    I:         -70.0 LUFS\n"
                                                                 "    Peak:       -inf dBFS\n")
                                                   << false << -70.0 << -qInf();
        QTest::newRow("values before the summary are not its own")
            << QByteArray("[info]     I: -3.0 LUFS\n[info]     Peak: -1.0 dBFS\n") << false << 0.0 << 0.0;
        QTest::newRow("figures beyond any level are none") << QByteArray("[Parsed_ebur128_0 @ 0x1] Summary:\n"
                                                                         "    I: -20.0 LUFS\n    Peak: 1e308 dBFS\n"
                                                                         "    Peak: inf dBFS\n    Peak: nan dBFS\n")
                                                           << false << -20.0 << 0.0;
        QTest::newRow("no peak, no summary") << QByteArray("[Parsed_ebur128_0 @ 0x1] Summary:\n    I: -20.0 LUFS\n")
                                             << false << -20.0 << 0.0;
    }

    void readsTheSummaryOfEitherFfmpeg()
    {
        QFETCH(QByteArray, log);
        QFETCH(bool, complete);
        QFETCH(double, integrated);
        QFETCH(double, peak);
        LoudnessSummary summary;
        for (const QByteArray &line : log.split('\n'))
            summary.feed(line);
        QCOMPARE(summary.isComplete(), complete);
        QCOMPARE(summary.integratedLufs(), integrated);
        if (std::isinf(peak))
            QVERIFY(std::isinf(summary.peakDbfs()) && summary.peakDbfs() < 0);
        else
            QCOMPARE(summary.peakDbfs(), peak);
    }
};

TUNAVO_TEST_MAIN_CORE(TestLoudnessSummary)
#include "tst_loudnesssummary.moc"
