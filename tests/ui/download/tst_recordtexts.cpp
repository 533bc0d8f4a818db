/*
 * Checks the wording of task rows at two levels: free functions that turn a byte count or a stored
 * JSON line into text, and DownloadTaskRows, which writes such texts into a TaskListModel as a
 * task changes state. The first are plain tables of input and expected text. The last table is a
 * sequence instead: its rows share one task and must run in order, since later steps read what
 * earlier ones stored.
 */
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"
#include "ui/download/downloadtaskrows.h"
#include "ui/widgets/recordtexts.h"
#include "ui/widgets/tasklistmodel.h"

#include <QApplication>

namespace {

// The message is inserted as it stands, so it must itself be valid JSON: record("finished",
// {"duration":3725}) gives {"type":"finished","msg":{"duration":3725}}.
QByteArray record(const char *type, const char *msg)
{
    return QByteArray("{\"type\":\"") + type + "\",\"msg\":" + msg + "}";
}

} // namespace

// The texts of the rows, from stored tool lines.
class TestRecordTexts : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("Unknown");
        // Negative counts are not scaled; only zero reads as unknown.
        QTest::newRow("negative") << qint64(-5) << QStringLiteral("-5.0B");
        // A unit is left only above 1024, not at it: 1024 stays in bytes and 1048576 stays
        // 1024.0KB, while 1536 / 1024 gives 1.5KB.
        QTest::newRow("1024") << qint64(1024) << QStringLiteral("1024.0B");
        QTest::newRow("1536") << qint64(1536) << QStringLiteral("1.5KB");
        QTest::newRow("1048576") << qint64(1048576) << QStringLiteral("1024.0KB");
        QTest::newRow("2 MB") << qint64(2097152) << QStringLiteral("2.0MB");
        QTest::newRow("3 GB") << qint64(3221225472LL) << QStringLiteral("3.0GB");
    }

    void sizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(sizeText(bytes), text);
    }

    void recordTexts_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("progressSize");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("fileType");
        // The size done is computed from the share: 0.25 of 2097152 is 524288 bytes, or 512.0KB.
        // Numbers arrive here as strings.
        QTest::newRow("quarter of 2 MB")
            << record("downloading", R"({"filesize":"2097152","progress":"0.25","speed":"1.0MiB/s","eta":"45"})")
            << QStringLiteral("512.0KB of 2.0MB")
            << QStringLiteral("512.0KB of 2.0MB - 1.0MiB/s, 45 seconds remaining")
            << QStringLiteral("Unknown") << QStringLiteral("Unknown");
        // The same fields as JSON numbers must read alike. With nothing remaining, the separator
        // after the speed is still written.
        QTest::newRow("eta 0 ends with a comma")
            << record("downloading", R"({"filesize":2097152,"progress":0.5,"speed":"2KiB/s","eta":0})")
            << QStringLiteral("1024.0KB of 2.0MB") << QStringLiteral("1024.0KB of 2.0MB - 2KiB/s, ")
            << QStringLiteral("Unknown") << QStringLiteral("Unknown");
        // 61 seconds are more than one minute and round up to 2. The line has no speed, which
        // leaves its place empty before the comma.
        QTest::newRow("minutes rounded up")
            << record("downloading", R"({"filesize":"1000","progress":"1","eta":"61"})")
            << QStringLiteral("1000.0B of 1000.0B") << QStringLiteral("1000.0B of 1000.0B - , 2 minutes remaining")
            << QStringLiteral("Unknown") << QStringLiteral("Unknown");
        // Hours keep one decimal: 5400 / 3600 is 1.5.
        QTest::newRow("hours")
            << record("downloading", R"({"filesize":"1000","progress":"1","eta":"5400"})")
            << QStringLiteral("1000.0B of 1000.0B") << QStringLiteral("1000.0B of 1000.0B - , 1.5 hours remaining")
            << QStringLiteral("Unknown") << QStringLiteral("Unknown");
        // The change to hours comes above 3600, so exactly one hour is still 60 minutes.
        QTest::newRow("3600 is minutes")
            << record("downloading", R"({"filesize":"1000","progress":"1","eta":"3600"})")
            << QStringLiteral("1000.0B of 1000.0B") << QStringLiteral("1000.0B of 1000.0B - , 60 minutes remaining")
            << QStringLiteral("Unknown") << QStringLiteral("Unknown");
        // A share of zero gives no text at all, even though the total size is known.
        QTest::newRow("no progress")
            << record("downloading", R"({"filesize":"2097152","progress":"0"})")
            << QString() << QString() << QStringLiteral("Unknown") << QStringLiteral("Unknown");
        // 215 seconds are 3 * 60 + 35. Without a progress field the two progress texts stay empty.
        QTest::newRow("finished")
            << record("finished", R"({"duration":"215","filetype":"mp3","quality":"128K","filesize":"3000000"})")
            << QString() << QString() << QStringLiteral("03:35") << QStringLiteral("mp3");
        // The hours part appears only when needed: 3725 is 3600 + 2 * 60 + 5.
        QTest::newRow("hours of music")
            << record("finished", R"({"duration":3725})")
            << QString() << QString() << QStringLiteral("01:02:05") << QStringLiteral("Unknown");
        // The duration has to be a whole number; a fraction is not rounded but reads as unknown.
        QTest::newRow("fractional duration") << record("finished", R"({"duration":"215.5"})")
            << QString() << QString() << QStringLiteral("Unknown") << QStringLiteral("Unknown");
        // A line that cannot be parsed falls back to the same texts as missing fields.
        QTest::newRow("not json") << QByteArray("garbage")
            << QString() << QString() << QStringLiteral("Unknown") << QStringLiteral("Unknown");
    }

    void recordTexts()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, progressSize);
        QFETCH(QString, detail);
        QFETCH(QString, duration);
        QFETCH(QString, fileType);
        QCOMPARE(progressSizeText(line), progressSize);
        // Called without its second argument, remainingText() must give the same text as with
        // false.
        QCOMPARE(remainingText(line, false).isEmpty() ? QString() : remainingText(line, false),
                 remainingText(line));
        QCOMPARE(progressDetailText(line), detail);
        QCOMPARE(durationText(line), duration);
        QCOMPARE(fileTypeText(line), fileType);
    }

    void chineseSaysRemainingFirst()
    {
        const QByteArray line = record("downloading", R"({"eta":"45"})");
        // The second argument selects the word order, so the test needs no change of language.
        QCOMPARE(remainingText(line, true), QStringLiteral("remaining 45 seconds"));
    }

    // What a row says through the life of a task: each step is a tool line and the signal it
    // brings, and the status line and bar that follow.
    void rowThroughTheLifeOfATask_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<bool>("busy");
        QTest::newRow("waiting") << "waiting" << QByteArray() << "Waiting" << false << false;
        QTest::newRow("started") << "started" << QByteArray() << "Analyzing..." << true << true;
        // Zero progress keeps the started state: the bar stays busy until there is a share to
        // show.
        QTest::newRow("no bytes yet keep analyzing") << "downloading"
            << record("downloading", R"({"filesize":"2097152","progress":"0"})") << "Analyzing..." << true << true;
        QTest::newRow("downloading") << "downloading"
            << record("downloading", R"({"filesize":"2097152","progress":"0.25","speed":"1MiB/s","eta":"45"})")
            << "512.0KB of 2.0MB - 1MiB/s, 45 seconds remaining" << true << false;
        // This step brings no line of its own. The size in its text comes from the line kept by
        // the downloading step, so running this row alone would not give it.
        QTest::newRow("paused part way") << "paused" << QByteArray() << "512.0KB of 2.0MB  Paused" << true << false;
        QTest::newRow("converting") << "converting" << record("converting", R"({"progress":"0.5"})")
            << "Converting..." << true << false;
        QTest::newRow("finished") << "finished" << record("finished", R"({"filepath":"/x.mp3"})")
            << "Download finished" << true << false;
        // Failures also arrive as "finished" records, with an exception in the message. The 429
        // error gets its own advice; the 404 below gets the general text.
        QTest::newRow("throttled") << "failed" << record("finished", R"({"exception":"HTTP Error 429: Too Many Requests"})")
            << "Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome." << false << false;
        QTest::newRow("failed") << "failed" << record("finished", R"({"exception":"HTTP Error 404"})")
            << "Failed to download. Please try again later." << false << false;
    }

    void rowThroughTheLifeOfATask()
    {
        QFETCH(QString, step);
        QFETCH(QByteArray, line);
        QFETCH(QString, status);
        QFETCH(bool, barShown);
        QFETCH(bool, busy);

        // The steps build on each other: one task and row for the whole table.
        static TaskListModel model;
        static DownloadTaskRows rows(&model);
        static SniffTask *task = nullptr;
        if (!task) {
            task = new SniffTask(&model);
            task->mUrl = QStringLiteral("https://example.com/watch?v=1");
            model.appendTask(task);
            rows.initRow(task);
        }
        if (step == QLatin1String("waiting")) {
            // refreshState() takes only the task, so the status must be set before the call; the
            // paused step does the same.
            task->mStatus = Waiting;
            rows.refreshState(task);
            QCOMPARE(model.rowData(task)->title, task->mUrl); // no title yet: the address
        } else if (step == QLatin1String("started")) {
            task->mStatus = Downloading;
            rows.showStarted(task);
        } else if (step == QLatin1String("downloading")) {
            // Kept on the task as well as passed on as progress, because the detail text and the
            // later paused text need the whole line.
            task->mDownloadingInfo = line;
            rows.showDownloading(task, progressOf(line));
        } else if (step == QLatin1String("paused")) {
            task->mStatus = Paused;
            rows.refreshState(task);
        } else if (step == QLatin1String("converting")) {
            task->mStatus = Converting;
            task->mConvertingInfo = line;
            rows.showConverting(task, progressOf(line));
        } else {
            // Success and both failures end in the same call; the status and the stored line make
            // the difference.
            task->mStatus = step == QLatin1String("finished") ? Finished : Failed;
            task->mFinishedInfo = line;
            rows.showFinished(task);
        }
        // Fetched after the step, so the checks see the row as that step left it.
        const TaskRowData *row = model.rowData(task);
        QCOMPARE(row->status, status);
        QCOMPARE(row->progressVisible, barShown);
        QCOMPARE(row->busy, busy);
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestRecordTexts)
#include "tst_recordtexts.moc"
