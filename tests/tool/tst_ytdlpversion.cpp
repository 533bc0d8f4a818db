/*
 * Checks which yt-dlp version strings count as older than the 2024.07.01 release, one data row per
 * string.
 */
#include "tests/common/testenvironment.h"
#include "tool/ytdlpversion.h"

class TestYtDlpVersion : public QObject
{
    Q_OBJECT

private slots:
    void comparesReleaseDates_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("older");
        QTest::newRow("Debian 12") << QStringLiteral("2023.03.04") << true;
        QTest::newRow("day before") << QStringLiteral("2024.06.30") << true;
        QTest::newRow("the release") << QStringLiteral("2024.07.01") << false;
        // A fourth part after the date leaves the comparison to the date: 2024.07.02 is later than
        // 2024.07.01.
        QTest::newRow("nightly build") << QStringLiteral("2024.07.02.232701") << false;
        // The trailing newline must not disturb the reading of the version.
        QTest::newRow("later year") << QStringLiteral("2025.01.15\n") << false;
        // Text without a date counts as older.
        QTest::newRow("unreadable") << QStringLiteral("unknown") << true;
    }

    void comparesReleaseDates()
    {
        QFETCH(QString, version);
        QFETCH(bool, older);
        QCOMPARE(YtDlpVersion::isOlderThanSafeRelease(version), older);
    }
};

TUNAVO_TEST_MAIN_CORE(TestYtDlpVersion)
#include "tst_ytdlpversion.moc"
