#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "convert/mediasniffoperator.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "sdk/process/procstat.h"
#include "tests/common/ffmpegfixture.h"
#include "tests/common/testenvironment.h"
#include "tests/convert/mediawithunknownfacts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>

#include <memory>

namespace {

// Gives an empty object when ffprobe fails or the file has no audio: each step of the JSON chain
// yields an empty value instead of crashing, so the caller's codec comparison fails with a
// readable message.
QJsonObject firstAudioStream(const QString &file)
{
    QProcess probe;
    // The "file:" prefix names the protocol outright, so that no part of the path is taken for
    // another protocol or for an option.
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("quiet"),
                                            QStringLiteral("-print_format"), QStringLiteral("json"),
                                            QStringLiteral("-show_streams"), QStringLiteral("-select_streams"),
                                            QStringLiteral("a:0"), QLatin1String("file:") + file});
    probe.waitForFinished(30000);
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object()
        .value(QLatin1String("streams")).toArray().first().toObject();
}

// How many conversions took the facts of the probe made when their file was added.
int factsTaken()
{
    // The log keeps growing from row to row, so the count means something only as a difference
    // between two calls. A log that cannot be opened counts as 0.
    QFile log(logDir() + QLatin1String("/vidoray-dl.log"));
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("source facts taken")) : 0;
}

// A process that is gone or only waits to be reaped.
bool processEnded(const QString &pid)
{
    // An empty pid and an unreadable process entry both count as ended, so a caller must first
    // make sure that it holds a pid at all.
    ProcStat stat;
    return pid.isEmpty() || !ProcStat::read(pid.toLongLong(), &stat) || !stat.isRunning();
}

} // namespace

// Conversions of real files with the real tool and FFmpeg. Lives beside the application, where
// it finds the tool and the presets.
class TestConversionFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariant, which needs the pointer type to be known
        // to the meta-type system.
        qRegisterMetaType<SniffTask *>();
        QVERIFY2(QFileInfo(appDir() + QLatin1String("/vidoray-dl")).isExecutable(), qPrintable(appDir()));
        initSettingsDefaults();
        // The settings are written before the manager exists, so it cannot start from other
        // values.
        QSettings().setValue(kConvert_MaxTask, 2);
        mManager = std::make_unique<SniffMgr>();
        mMedia = QDir::homePath() + QLatin1String("/sources");
        QDir().mkpath(mMedia);
        const QStringList cover = {QStringLiteral("-map"), QStringLiteral("0:a"), QStringLiteral("-map"),
                                   QStringLiteral("1:v"), QStringLiteral("-c:v"), QStringLiteral("mjpeg"),
                                   QStringLiteral("-disposition:v"),
                                   QStringLiteral("attached_pic")};
        // Sources at known rates: MP3 to MP3 320K copies the stream, the AAC sources at 192K go
        // down to 128K by encoding, every other pair changes the codec.
        const QStringList noise = lavfi(QStringLiteral("anoisesrc=duration=3:amplitude=0.3"));
        // Input 0 is the noise and input 1 the picture; 0.04 s of a 25 frames per second source is
        // a single frame, which the cover options mark as an attached picture.
        QVERIFY(runFfmpeg(noise + lavfi(QStringLiteral("color=c=green:s=64x64:d=0.04")) + cover
                          + QStringList{QStringLiteral("-b:a"), QStringLiteral("320k"),
                                        source(QStringLiteral("song.mp3"))}));
        QVERIFY(runFfmpeg(noise + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                                              QStringLiteral("192k"), source(QStringLiteral("tune.m4a"))}));
        QVERIFY(runFfmpeg(lavfi(QStringLiteral("testsrc=duration=3:size=160x120:rate=10")) + noise
                          + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
                                        QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("192k"),
                                        QStringLiteral("-shortest"), source(QStringLiteral("clip.mp4"))}));
        // Ten minutes of sound keep FFmpeg busy long enough for the pause test to catch it at
        // work; at 32 kb/s the file is still just about 2.4 MB.
        QVERIFY(runFfmpeg(lavfi(QStringLiteral("anoisesrc=duration=600:sample_rate=44100"))
                          + QStringList{QStringLiteral("-b:a"), QStringLiteral("32k"),
                                        source(QStringLiteral("long.mp3"))}));
        // Neither length nor bit rate known to the probe: converted all the same.
        QVERIFY(writeLengthlessWavPack(source(QStringLiteral("pipe.wv")), 3));
        QVERIFY(writeTrackerModule(source(QStringLiteral("tone.s3m"))));
        QFile text(source(QStringLiteral("notes.mp3")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not audio at all\n");
    }

    void cleanupTestCase()
    {
        // The manager must go while the application object still lives. No event loop runs
        // afterwards, so objects handed to deleteLater are freed by sending their deferred events
        // by hand.
        mManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Five sources times three targets make 15 rows. A bitRate of 0, as in the WAV rows, means
    // that the rate is not checked.
    void converts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("bitRate");
        for (const char *name : {"song.mp3", "tune.m4a", "clip.mp4", "pipe.wv", "tone.s3m"}) {
            QTest::addRow("%s to MP3 320K", name) << QString::fromLatin1(name) << QStringLiteral("MP3")
                                                  << QStringLiteral("320Kb/s") << QStringLiteral("mp3") << 320000;
            QTest::addRow("%s to M4A 128K", name) << QString::fromLatin1(name) << QStringLiteral("M4A")
                                                  << QStringLiteral("128Kb/s") << QStringLiteral("aac") << 128000;
            QTest::addRow("%s to WAV", name) << QString::fromLatin1(name) << QStringLiteral("WAV")
                                             << QStringLiteral("Best") << QStringLiteral("pcm_s16le") << 0;
        }
    }

    void converts()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QFETCH(QString, codec);
        QFETCH(int, bitRate);
        // Settings outlast a row, so both values are written each time and before the task is
        // created.
        QSettings().setValue(kConvert_AudioFormat, format);
        QSettings().setValue(kConvert_AudioQuality, quality);

        SniffTask *task = mManager->createTask(source(name), {{QStringLiteral("media_type"), QStringLiteral("audio")}}, 1);
        // Probed as adding the file does; the conversion then decides copy or encode, cover and
        // length from those facts instead of a second probe.
        MediaSniffOperator probe(task, nullptr);
        // The spy is connected before the start, so the signal cannot slip by unseen.
        QSignalSpy probed(&probe, &MediaSniffOperator::operatorFinished);
        probe.start();
        QTRY_COMPARE_WITH_TIMEOUT(probed.size(), 1, 60000);
        QCOMPARE(task->mStatus, int(Preprocessed));
        // Taken after the probe and before queueing: exactly one more entry afterwards shows that
        // this conversion used the stored facts.
        const int factsBefore = factsTaken();
        mManager->addConvertTask(task);
        QSignalSpy converted(mManager.get(), &SniffMgr::mgrAddDownloadedTask_c);
        mManager->queueConvertTask(task);
        QTRY_COMPARE_WITH_TIMEOUT(converted.size(), 1, 120000);
        QCOMPARE(factsTaken(), factsBefore + 1);

        const QString result = msgFilePath(task->mSniffInfo);
        QCOMPARE(QFileInfo(result).absolutePath(), QSettings().value(kLocation_ConvertDir).toString());
        QCOMPARE(QFileInfo(result).suffix().toUpper(), format);
        const QJsonObject stream = firstAudioStream(result);
        QCOMPARE(stream.value(QLatin1String("codec_name")).toString(), codec);
        if (bitRate > 0) {
            // ffprobe writes bit_rate as a JSON string, hence the detour through toString. The
            // tolerance is a sixth: for 128000 it is 21333, so a 192K stream that was merely
            // copied, 64000 off, fails the row.
            const int actual = stream.value(QLatin1String("bit_rate")).toString().toInt();
            QVERIFY2(qAbs(actual - bitRate) < bitRate / 6, qPrintable(QString::number(actual)));
        }
        // The newest conversion stands first in the list, and its temporary folder is gone by the
        // time the signal arrives.
        QCOMPARE(mManager->convertedTasks().first(), task);
        QVERIFY(!QDir(task->mTempDir).exists());
    }

    void conversionsInARowShareOneTool()
    {
        // One slot: the files go one after another through the same waiting tool, which starts
        // each one's FFmpeg itself.
        mManager->setMaxConvert(1);
        QSettings().setValue(kConvert_AudioFormat, QStringLiteral("M4A"));
        QSettings().setValue(kConvert_AudioQuality, QStringLiteral("128Kb/s"));
        QList<SniffTask *> tasks;
        QList<qint64> tools;
        for (int i = 0; i < 3; ++i) {
            SniffTask *task = mManager->createTask(source(QStringLiteral("song.mp3")), {}, 1);
            connect(task, &SniffTask::taskConverting, this, [task, &tools] {
                ProcStat ffmpeg;
                if (ProcStat::read(msgPid(task->mConvertingInfo).toLongLong(), &ffmpeg) && !tools.contains(ffmpeg.parent))
                    tools.append(ffmpeg.parent);
            });
            mManager->addConvertTask(task);
            tasks.append(task);
        }
        QSignalSpy converted(mManager.get(), &SniffMgr::mgrAddDownloadedTask_c);
        for (SniffTask *task : qAsConst(tasks))
            mManager->queueConvertTask(task);
        QTRY_COMPARE_WITH_TIMEOUT(converted.size(), 3, 120000);
        mManager->setMaxConvert(2);
        QCOMPARE(tools.size(), 1);
        QVERIFY(tools.first() != QCoreApplication::applicationPid());
        for (SniffTask *task : qAsConst(tasks))
            QVERIFY(QFileInfo::exists(msgFilePath(task->mSniffInfo)));
    }

    void pausingAConversionLeavesNoFfmpeg()
    {
        QSettings().setValue(kConvert_AudioFormat, QStringLiteral("FLAC"));
        QSettings().setValue(kConvert_AudioQuality, QStringLiteral("Best"));
        SniffTask *task = mManager->createTask(source(QStringLiteral("long.mp3")), {}, 1);
        mManager->addConvertTask(task);
        mManager->queueConvertTask(task);
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Converting), 60000);
        // The pid is read while the conversion runs. Checking that it is set and alive keeps the
        // later processEnded check from passing for a process that never ran.
        const QString ffmpeg = msgPid(task->mConvertingInfo);
        QVERIFY(!ffmpeg.isEmpty());
        QVERIFY(!processEnded(ffmpeg));

        mManager->stopConvertTask(task, false);
        // The status changes within the call, whereas the process and the count of running
        // conversions follow in the event loop.
        QCOMPARE(task->mStatus, int(Paused));
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(ffmpeg), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(mManager->runningConversions(), 0, 15000);
        // Checked again because the end of the killed process must not turn the paused task into a
        // failed one.
        QCOMPARE(task->mStatus, int(Paused));
        // Takes the task out of the shared manager, so that the next test does not find it there.
        mManager->removeConvertingTask(task);
    }

    // A text file with an MP3 suffix gets as far as the conversion and fails there. The task stays
    // in the converting list, with the reason under "exception" in its final message.
    void anUnreadableSourceFails()
    {
        QSettings().setValue(kConvert_AudioFormat, QStringLiteral("MP3"));
        SniffTask *task = mManager->createTask(source(QStringLiteral("notes.mp3")), {}, 1);
        mManager->addConvertTask(task);
        mManager->queueConvertTask(task);
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 60000);
        QVERIFY(mManager->convertingTasks().contains(task));
        QVERIFY(!ToolMessage(task->mFinishedInfo).msgMap().value(QStringLiteral("exception")).toString().isEmpty());
    }

private:
    QString source(const QString &name) const { return mMedia + QLatin1Char('/') + name; }

    std::unique_ptr<SniffMgr> mManager;
    QString mMedia;
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included below
// it, or the program would not link.
TUNAVO_TEST_MAIN_CORE(TestConversionFlow)
#include "tst_conversionflow.moc"
