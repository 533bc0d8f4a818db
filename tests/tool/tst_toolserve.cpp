/*
 * Keeps one tool process alive and feeds it job parameter paths, one per line, on its standard
 * input, then reads the JSON messages it prints. A reference run of the same job gives the result
 * that served jobs have to match. Closing the input has two meanings that the tests keep apart: an
 * idle server leaves with code 0, a busy one gives up its job. Output is gathered by a slot, so it
 * grows only while the process's events are handled, which the QTRY macros see to. Both tests
 * share one temporary folder and keep their jobs apart by name.
 */
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

using namespace ToolTest;

// vidoray-dl --serve with the real FFmpeg: conversions one after another in one process, each
// as a run of its own would make it.
class TestToolServe : public QObject
{
    Q_OBJECT

private:
    QString source(const QString &name, int seconds)
    {
        // A file that is already there is reused whatever length is asked for, so one name has to
        // stand for one duration.
        const QString path = mWork.filePath(name);
        if (!QFileInfo::exists(path)) {
            makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("anoisesrc=color=pink:sample_rate=44100:duration=%1").arg(seconds),
                       QStringLiteral("-ac"), QStringLiteral("2"), path});
        }
        return path;
    }

    // A conversion job's parameter file in a folder of its own; the folder.
    QString conversionJob(const QString &name, const QString &input, QString *paramPath)
    {
        const QString folder = mWork.filePath(name);
        QDir().mkpath(folder);
        // The save path is the job's own folder, which lets a test look for results and leftovers
        // per job; the log folder is shared.
        const QJsonObject params{
            {QStringLiteral("ffmpeg_location"), ffmpegFolder()},
            {QStringLiteral("log_path"), mWork.path()},
            {QStringLiteral("uuid"), name},
            {QStringLiteral("converter"), QJsonObject{{QStringLiteral("input"), input},
                                                      {QStringLiteral("preset"), presetPath(QStringLiteral("mp3"))},
                                                      {QStringLiteral("save_path"), folder},
                                                      {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), QStringLiteral("192K")}}}}}};
        *paramPath = writeParams(folder, params);
        return folder;
    }

    static int servedCount(const QByteArray &output)
    {
        // Adds a bool as 0 or 1. The whole buffer is parsed again at every poll, since messages
        // arrive in pieces of any size.
        int count = 0;
        for (const QJsonObject &line : parseLines(output))
            count += line.value(QLatin1String("type")).toString() == QLatin1String("served");
        return count;
    }

    static QStringList workFolders(const QString &folder)
    {
        // Names with a leading dot are hidden, so without QDir::Hidden the list would be empty and
        // the leftover checks would pass for nothing.
        return QDir(folder).entryList({QStringLiteral(".work-*")}, QDir::Dirs | QDir::Hidden);
    }

    QTemporaryDir mWork;

private slots:
    void initTestCase()
    {
        QVERIFY(mWork.isValid());
        QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath()));
    }

    void servesJobsOneAfterAnotherAsSingleRunsWould()
    {
        const QString input = source(QStringLiteral("song.wav"), 3);
        QString single;
        conversionJob(QStringLiteral("single"), input, &single);
        // The same job in a process of its own comes first: its file is the yardstick for the
        // served ones.
        const Result alone = run(single);
        QCOMPARE(alone.exitCode, 0);
        const QString aloneFile = alone.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();

        QProcess server;
        QByteArray output;
        connect(&server, &QProcess::readyReadStandardOutput, this, [&] { output += server.readAllStandardOutput(); });
        server.start(toolPath(), {QStringLiteral("--serve")});
        QVERIFY(server.waitForStarted());
        QString first;
        QString second;
        const QString firstFolder = conversionJob(QStringLiteral("first"), input, &first);
        const QString secondFolder = conversionJob(QStringLiteral("second"), input, &second);
        const QString download = writeParams(mWork.path(), downloadParams(QStringLiteral("http://127.0.0.1:9/song.mp3"), mWork.path()));
        // The second job is named while the first runs; a download and a missing file are refused.
        server.write(first.toUtf8() + '\n' + download.toUtf8() + '\n');
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("\"converting\""), 30000);
        // The empty line gets no answer: five lines go in altogether, four "served" messages come
        // out.
        server.write(mWork.filePath(QStringLiteral("missing.json")).toUtf8() + "\n\n" + second.toUtf8() + '\n');
        QTRY_COMPARE_WITH_TIMEOUT(servedCount(output), 4, 60000);
        QCOMPARE(server.state(), QProcess::Running);

        // Per job: "param", progress, one "finished", one "served" with the exit code a single
        // run would have had.
        QStringList sequence;
        QList<int> exitCodes;
        QList<int> retCodes;
        for (const QJsonObject &line : parseLines(output)) {
            const QString type = line.value(QLatin1String("type")).toString();
            const QJsonObject msg = line.value(QLatin1String("msg")).toObject();
            if (type == QLatin1String("served"))
                exitCodes.append(msg.value(QLatin1String("exit_code")).toInt(-1));
            if (type == QLatin1String("finished"))
                retCodes.append(msg.value(QLatin1String("ret_code")).toInt(-1));
            // The number of progress messages varies, so "converting" is left out and repeats of a
            // type are folded into one. A doubled "finished" would vanish here too, but it would
            // make retCodes longer than four.
            if (type != QLatin1String("converting") && (sequence.isEmpty() || sequence.last() != type))
                sequence.append(type);
        }
        // The two refused lines give "finished" and "served" without "param"; both conversions
        // begin with "param".
        const QString expected = QStringLiteral("param finished served finished served finished served param finished served");
        QCOMPARE(sequence.join(QLatin1Char(' ')), expected);
        QCOMPARE(exitCodes, (QList<int>{0, 2, 2, 0}));
        QCOMPARE(retCodes, (QList<int>{0, 2, 2, 0}));
        // Checked while the server is still alive, so work folders have to go with the job, not
        // with the process.
        for (const QString &folder : {firstFolder, secondFolder}) {
            const QString file = QDir(folder).filePath(QStringLiteral("song.mp3"));
            QVERIFY2(QFileInfo::exists(file), qPrintable(folder));
            QCOMPARE(audioPacketsMd5(file), audioPacketsMd5(aloneFile));
            QVERIFY(workFolders(folder).isEmpty());
        }

        server.closeWriteChannel(); // no more jobs: an idle server ends by itself
        QVERIFY(server.waitForFinished(30000));
        QCOMPARE(server.exitStatus(), QProcess::NormalExit);
        QCOMPARE(server.exitCode(), 0);
    }

    void stoppingAServedJobEndsTheServer_data()
    {
        QTest::addColumn<bool>("closeInput");
        QTest::newRow("terminated") << false;
        QTest::newRow("application gone") << true;
    }

    void stoppingAServedJobEndsTheServer()
    {
        QFETCH(bool, closeInput);
        QString param;
        // Five minutes of sound keep the conversion busy long enough to be stopped in the middle;
        // the second row reuses the file.
        const QString folder = conversionJob(closeInput ? QStringLiteral("gone") : QStringLiteral("terminated"),
                                             source(QStringLiteral("long.wav"), 300), &param);
        QProcess server;
        QByteArray output;
        connect(&server, &QProcess::readyReadStandardOutput, this, [&] { output += server.readAllStandardOutput(); });
        server.start(toolPath(), {QStringLiteral("--serve")});
        QVERIFY(server.waitForStarted());
        server.write(param.toUtf8() + '\n');
        qint64 ffmpeg = 0;
        // The macro evaluates the lambda anew until a "converting" message has arrived; 0 stands
        // for none yet. The pid is sent as a string, hence toString() before the number.
        QTRY_VERIFY_WITH_TIMEOUT((ffmpeg = [&] {
                                     for (const QJsonObject &line : parseLines(output)) {
                                         if (line.value(QLatin1String("type")).toString() == QLatin1String("converting"))
                                             return line.value(QLatin1String("msg")).toObject().value(QLatin1String("pid")).toString().toLongLong();
                                     }
                                     return qint64(0);
                                 }()) > 0, 60000);
        // Taken now because processId() is 0 once the process has ended. The server's pid serves
        // as its group id, by which its children are found afterwards.
        const qint64 group = server.processId();
        QVERIFY(groupMembers(group).contains(ffmpeg));
        if (closeInput)
            server.closeWriteChannel();
        else
            ::kill(pid_t(group), SIGTERM);
        QVERIFY(server.waitForFinished(60000));
        QTRY_VERIFY_WITH_TIMEOUT(!processAlive(ffmpeg), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(groupMembers(group).isEmpty(), 30000);
        // Messages without a ret_code read as -1 and pass; only a reported success fails.
        for (const QJsonObject &line : parseLines(output))
            QVERIFY(line.value(QLatin1String("msg")).toObject().value(QLatin1String("ret_code")).toInt(-1) != 0);
        QVERIFY(workFolders(folder).isEmpty());
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("long.mp3"))));
    }
};

TUNAVO_TEST_MAIN_CORE(TestToolServe)
#include "tst_toolserve.moc"
