/*
 * Drives the daily log through its public entry points and reads the resulting files back from
 * disk. Each test picks a folder of its own and calls setupLogging again, after which appLog
 * writes through the logger that spdlog keeps under kDailyLoggerName. That logger is shared by the
 * whole process, so a test has to set it up before it logs and flush it before it reads. One test
 * bypasses appLog and hands prepared messages to the logger's sink, which lets it choose their
 * times.
 */
#include "sdk/log/applog.h"
#include "sdk/log/logsetup.h"
#include "tests/common/testenvironment.h"

#include <spdlog/sinks/sink.h>
#include <spdlog/spdlog.h>

#include <QDate>
#include <QFile>
#include <QRegularExpression>

namespace {

// setupLogging is given app.txt, and the day goes in front of the extension: app_yyyy-MM-dd.txt.
QString dailyFile(const QString &folder, const QDate &day)
{
    return folder + QLatin1String("/app_") + day.toString(QStringLiteral("yyyy-MM-dd"))
           + QLatin1String(".txt");
}

// A file that cannot be opened reads as empty text, so a check that something is absent proves
// nothing unless another check has found the expected line in the same file.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

spdlog::log_clock::time_point at(const QDateTime &moment)
{
    return spdlog::log_clock::time_point(std::chrono::milliseconds(moment.toMSecsSinceEpoch()));
}

} // namespace

class TestLogSetup : public QObject
{
    Q_OBJECT

private slots:
    void writesLaunchLinesInTheDefaultPattern()
    {
        const QString folder = QDir::homePath() + QLatin1String("/Log");
        QDir().mkpath(folder);
        QVERIFY(setupLogging(folder + QLatin1String("/app.txt")));
        appLog(QStringLiteral("AppLaunch"), QString());
        appLog(QStringLiteral("AppVersion"), QString::fromUtf8("2.6.0 {} ünï"));
        spdlog::get(kDailyLoggerName)->flush();

        const QString text = readAll(dailyFile(folder, QDate::currentDate()));
        const QRegularExpression launch(QStringLiteral(
            "^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] \\[daily_logger\\] \\[info\\] "
            "AppLaunch : \n"));
        // The pattern is anchored to the start of the text, so the launch line must be the first
        // in the file. The space after the colon remains although the detail is empty.
        QVERIFY2(launch.match(text).hasMatch(), qPrintable(text));
        // Braces in a message are text, never a format.
        QVERIFY2(text.contains(QString::fromUtf8("[info] AppVersion : 2.6.0 {} ünï\n")), qPrintable(text));
    }

    // A tool's line with CR LF at its end or a progress bar's CRs inside stays one line.
    void eachMessageKeepsToOneLine_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF at the end") << QStringLiteral("[download] Destination: x") << QStringLiteral("\r\n")
                                          << QStringLiteral("[download] Destination: x : ");
        QTest::newRow("progress bar") << QStringLiteral("[download]  10.0%\r[download]  55.0%\r[download] 100%") << QString()
                                      << QStringLiteral("[download]  10.0% | [download]  55.0% | [download] 100% : ");
        // The blank line between the second and third parts disappears, as does the final line
        // break: splitting gives five pieces, of which three are kept.
        QTest::newRow("lines in the detail") << QStringLiteral("onFinished") << QStringLiteral("first\nsecond\n\nthird\n")
                                             << QStringLiteral("onFinished : first | second | third");
    }

    void eachMessageKeepsToOneLine()
    {
        QFETCH(QString, event);
        QFETCH(QString, detail);
        QFETCH(QString, expected);
        // A folder for each row keeps its messages at the top of their own file, where the checks
        // on the first two lines expect them. The tag gives the name, for example
        // OneLine-progress-bar.
        const QString folder = QDir::homePath() + QLatin1String("/OneLine-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QDir().mkpath(folder);
        QVERIFY(setupLogging(folder + QLatin1String("/app.txt")));
        appLog(event, detail);
        appLog(QStringLiteral("Next"), QStringLiteral("line"));
        spdlog::get(kDailyLoggerName)->flush();

        const QStringList lines = readAll(dailyFile(folder, QDate::currentDate())).split(QLatin1Char('\n'));
        QVERIFY2(lines.value(0).endsWith(QLatin1String("[info] ") + expected), qPrintable(lines.value(0)));
        QVERIFY2(lines.value(1).endsWith(QLatin1String("[info] Next : line")), qPrintable(lines.value(1)));
        // Two lines that each end in a line break split into three parts, the last one empty.
        // Anything more would mean that a message had spilled over or left a blank line.
        QCOMPARE(lines.mid(2), QStringList({QString()}));
    }

    void linesAcrossMidnightLandInTwoFiles()
    {
        const QString folder = QDir::homePath() + QLatin1String("/Midnight");
        QDir().mkpath(folder);
        QVERIFY(setupLogging(folder + QLatin1String("/app.txt")));
        const std::shared_ptr<spdlog::sinks::sink> sink =
            spdlog::get(kDailyLoggerName)->sinks().front();

        const QDate today = QDate::currentDate();
        const QDate tomorrow = today.addDays(1);
        // The logger would stamp a message with the current time, so the two are built by hand,
        // 200 milliseconds apart on either side of midnight.
        const spdlog::details::log_msg before(at(QDateTime(today, QTime(23, 59, 59, 900))),
                                              spdlog::source_loc{}, kDailyLoggerName,
                                              spdlog::level::info, "before midnight");
        const spdlog::details::log_msg after(at(QDateTime(tomorrow, QTime(0, 0, 0, 100))),
                                             spdlog::source_loc{}, kDailyLoggerName,
                                             spdlog::level::info, "after midnight");
        sink->log(before);
        sink->log(after);
        sink->flush();

        const QString first = readAll(dailyFile(folder, today));
        const QString second = readAll(dailyFile(folder, tomorrow));
        QVERIFY2(first.contains(QLatin1String("23:59:59.900] [daily_logger] [info] before midnight")),
                 qPrintable(first));
        QVERIFY(!first.contains(QLatin1String("after midnight")));
        QVERIFY2(second.contains(QLatin1String("00:00:00.100] [daily_logger] [info] after midnight")),
                 qPrintable(second));
        QVERIFY(!second.contains(QLatin1String("before midnight")));
    }

    void keepsAnExistingDayFile()
    {
        const QString folder = QDir::homePath() + QLatin1String("/Append");
        QDir().mkpath(folder);
        QFile old(dailyFile(folder, QDate::currentDate()));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier line\n");
        // Closing writes out QFile's buffer, so the earlier line is in the file before the logger
        // opens it.
        old.close();

        QVERIFY(setupLogging(folder + QLatin1String("/app.txt")));
        appLog(QStringLiteral("Again"), QStringLiteral("x"));
        spdlog::get(kDailyLoggerName)->flush();
        const QString text = readAll(old.fileName());
        QVERIFY(text.startsWith(QLatin1String("earlier line\n")));
        QVERIFY(text.contains(QLatin1String("Again : x")));
    }

    void anUnwritableLogDoesNotStopTheCaller()
    {
        // A regular file where the folder should be: no user, root included, can create the log.
        const QString blocker = QDir::homePath() + QLatin1String("/not-a-folder");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QVERIFY(!setupLogging(blocker + QLatin1String("/Log/app.txt")));
        appLog(QStringLiteral("AppLaunch"), QString());
        // Code that uses the result of spdlog::get directly, as the tests above do, needs a
        // registered logger even when setup has failed.
        QVERIFY(spdlog::get(kDailyLoggerName));
    }
};

TUNAVO_TEST_MAIN_CORE(TestLogSetup)
#include "tst_logsetup.moc"
