/*
 * Runs MediaSniffOperator on small media files generated once in the set-up and checks what it
 * leaves in the task. A test puts a path into a task's mUrl, connects a spy to operatorFinished,
 * calls start and waits in the event loop, because the probe runs asynchronously. The result is
 * the pair of mStatus and mMediaInfo. A file without sound ends as PreprocessFailed but keeps its
 * record, while an unreadable file, a useless answer from ffprobe or a kill leaves the record
 * empty.
 */
#include "convert/mediainfo.h"
#include "convert/mediasniffoperator.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/taskstatus.h"
#include "tests/common/ffmpegfixture.h"
#include "tests/common/testenvironment.h"
#include "tests/convert/mediawithunknownfacts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

class TestMediaSniffOperator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before anything else, because file() builds its paths from it.
        mMedia = QDir::homePath() + QLatin1String("/media");
        QDir().mkpath(mMedia);
        QVERIFY(runFfmpeg(lavfi(QStringLiteral("sine=frequency=440:duration=3"))
                          // One frame of picture: a frame limit would end the whole file with
                          // FFmpeg 7, after 0.05 s of sound.
                          + lavfi(QStringLiteral("color=c=red:s=96x96:d=0.04"))
                          + QStringList{QStringLiteral("-map"), QStringLiteral("0:a"), QStringLiteral("-map"),
                                        QStringLiteral("1:v"), QStringLiteral("-c:v"), QStringLiteral("mjpeg"), QStringLiteral("-disposition:v"),
                                        QStringLiteral("attached_pic"), QStringLiteral("-b:a"), QStringLiteral("128k"),
                                        file(QStringLiteral("With cover: song.mp3"))}));
        QVERIFY(runFfmpeg(lavfi(QStringLiteral("sine=duration=2"))
                          + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"), file(QStringLiteral("tune.m4a"))}));
        // Sound and picture both last 3 s; with -shortest the file ends with whichever stream ends
        // first.
        QVERIFY(runFfmpeg(lavfi(QStringLiteral("testsrc=duration=3:size=160x120:rate=10"))
                          + lavfi(QStringLiteral("sine=duration=3"))
                          + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
                                        QStringLiteral("aac"), QStringLiteral("-shortest"), file(QStringLiteral("-clip.mp4"))}));
        // 0.05 s lies below the 0.1 s at which mediaStreamsOf begins to count a stream, yet the
        // file has sound and must be accepted.
        QVERIFY(runFfmpeg(lavfi(QStringLiteral("sine=duration=0.05")) + QStringList{file(QStringLiteral("blip.wav"))}));
        QVERIFY(runFfmpeg(lavfi(QStringLiteral("color=c=blue:s=64x64:d=1"))
                          + QStringList{QStringLiteral("-frames:v"), QStringLiteral("1"), file(QStringLiteral("picture.png"))}));
        QVERIFY(runFfmpeg(lavfi(QStringLiteral("testsrc=duration=2:size=160x120:rate=10"))
                          + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"), file(QStringLiteral("silent.mp4"))}));
        QVERIFY(writeLengthlessWavPack(file(QStringLiteral("pipe.wv")), 3));
        // Checks the sample itself: if ffprobe did find a length or a bit rate here, the rows that
        // expect "Unknow" would no longer test the unknown case.
        const QJsonObject wavPack = probedFormat(file(QStringLiteral("pipe.wv")));
        QCOMPARE(wavPack.value(QLatin1String("format_name")).toString(), QStringLiteral("wv"));
        QVERIFY(!wavPack.contains(QLatin1String("duration")));
        QVERIFY(!wavPack.contains(QLatin1String("bit_rate")));
        QVERIFY(writeTrackerModule(file(QStringLiteral("tone.s3m"))));
        // Makes sure that FFmpeg reads the module through libopenmpt; a build without it fails
        // here, not later as a puzzling probe result.
        QCOMPARE(probedFormat(file(QStringLiteral("tone.s3m"))).value(QLatin1String("format_name")).toString(),
                 QStringLiteral("libopenmpt"));
        // The suffix promises MP3 but the content is text, so the failure has to come from the
        // probe and not from the name.
        QFile text(file(QStringLiteral("notes.mp3")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("these are not the sounds you are looking for\n");
    }

    void probes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("quality"); // a pattern of the whole text
        QTest::addColumn<QSize>("cover");
        // The stored still has this size whatever the source: the 96 by 96 cover and the 160 by
        // 120 videos both end up at 200 by 120.
        const QSize frame(200, 120);
        // Read from the resource, so that the rows stay right when the picture is replaced by one
        // of another size.
        const QSize defaultCover = QImage(QStringLiteral(":/tunavo-icon/default_cover.jpg")).size();
        // The measured rate varies with the encoder, so most rows accept any number; the MP3 made
        // at 128k has to show three digits starting with 1.
        const QString known = QStringLiteral("\\d+Kb/s");
        QTest::newRow("mp3 with cover") << QStringLiteral("With cover: song.mp3") << int(Preprocessed)
                                        << QStringLiteral("MP3") << QStringLiteral("00:00:03")
                                        << QStringLiteral("1\\d\\dKb/s") << frame;
        QTest::newRow("m4a") << QStringLiteral("tune.m4a") << int(Preprocessed) << QStringLiteral("M4A")
                             << QStringLiteral("00:00:02") << known << QSize(0, 0); // no picture at all
        QTest::newRow("video named like an option") << QStringLiteral("-clip.mp4") << int(Preprocessed)
                                                    << QStringLiteral("MP4") << QStringLiteral("00:00:03")
                                                    << known << frame;
        // The length is cut to whole seconds, so 0.05 s reads 00:00:00. That is a known length,
        // unlike the "Unknow" of the next row.
        QTest::newRow("stream under 0.1 s") << QStringLiteral("blip.wav") << int(Preprocessed)
                                            << QStringLiteral("WAV") << QStringLiteral("00:00:00")
                                            << known << defaultCover;
        // Unknown facts are shown as unknown, and the file is taken all the same.
        QTest::newRow("WavPack without a length") << QStringLiteral("pipe.wv") << int(Preprocessed)
                                                  << QStringLiteral("WV") << QStringLiteral("Unknow")
                                                  << QStringLiteral("Unknow") << defaultCover;
        // FFmpeg 5.1 derives a container bit rate from the size, 7.1 gives none.
        QTest::newRow("tracker module") << QStringLiteral("tone.s3m") << int(Preprocessed)
                                        << QStringLiteral("S3M") << QStringLiteral("00:00:01")
                                        << QStringLiteral("\\d+Kb/s|Unknow") << QSize(0, 0);
        // Only a file without sound is refused.
        QTest::newRow("picture") << QStringLiteral("picture.png") << int(PreprocessFailed)
                                 << QStringLiteral("PNG") << QStringLiteral("Unknow")
                                 << QStringLiteral("Unknow") << defaultCover;
        // Refused for its missing sound, although length, rate and still frame were all found and
        // are kept in the record.
        QTest::newRow("video without sound") << QStringLiteral("silent.mp4") << int(PreprocessFailed)
                                             << QStringLiteral("MP4") << QStringLiteral("00:00:02")
                                             << known << frame;
    }

    void probes()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QString, format);
        QFETCH(QString, duration);
        QFETCH(QString, quality);
        QFETCH(QSize, cover);

        SniffTask task(nullptr, RestoredTaskKind);
        task.mUrl = file(name);
        // Declared after the task, so it is destroyed first and its pointer to the task stays
        // valid for its whole life.
        MediaSniffOperator op(&task, nullptr);
        // Both spies are in place before start, so a signal sent early would be counted and fail
        // the isEmpty check below.
        QSignalSpy finished(&op, &MediaSniffOperator::operatorFinished);
        QSignalSpy preprocessed(&task, &SniffTask::taskpreprosessed);
        op.start();
        // Nothing blocks: the probe goes on in the event loop.
        QCOMPARE(task.mStatus, int(Downloading));
        QVERIFY(finished.isEmpty());
        QVERIFY(!op.isIdle());

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QVERIFY(op.isIdle());
        QCOMPARE(task.mStatus, status);
        QCOMPARE(mediaInfoValue(task.mMediaInfo, QStringLiteral("format")), format);
        QCOMPARE(mediaInfoValue(task.mMediaInfo, QStringLiteral("duration")), duration);
        const QString shownQuality = mediaInfoValue(task.mMediaInfo, QStringLiteral("quality"));
        // The anchored pattern must match the whole text. It also groups the alternatives, so that
        // "\d+Kb/s|Unknow" is anchored at both ends for either one.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(quality)).match(shownQuality).hasMatch(),
                 qPrintable(shownQuality));
        QImage picture;
        // With an empty thumbnail the load fails and the image stays null, with the size 0 by 0
        // that the rows without any picture expect.
        picture.loadFromData(QByteArray::fromBase64(
            mediaInfoValue(task.mMediaInfo, QStringLiteral("thumbnail")).toLatin1()));
        QCOMPARE(picture.size(), cover);
        QVERIFY(!preprocessed.isEmpty());
        QVERIFY(QDir(appDataDirIcons()).entryList(QDir::Files).isEmpty()); // still frames cleaned up
    }

    void aFileThatIsNotMediaFails()
    {
        SniffTask task(nullptr, RestoredTaskKind);
        task.mUrl = file(QStringLiteral("notes.mp3"));
        MediaSniffOperator op(&task, nullptr);
        QSignalSpy finished(&op, &MediaSniffOperator::operatorFinished);
        op.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QCOMPARE(task.mStatus, int(PreprocessFailed));
        // No record at all, in contrast to a file that was read but has no sound.
        QVERIFY(task.mMediaInfo.isEmpty());
        // A further 200 ms of event loop would let a second operatorFinished arrive; the failure
        // must be reported exactly once.
        QTest::qWait(200);
        QCOMPARE(finished.size(), 1);
    }

    // An ffprobe that succeeds but describes no streams: the probe fails rather than leaving
    // the task running, where no page would list it. No real ffprobe answers so on demand.
    void aProbeWithoutStreamsFails()
    {
        const QString bin = QDir::homePath() + QLatin1String("/fakebin");
        QDir().mkpath(bin);
        QFile probe(bin + QLatin1String("/ffprobe"));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        probe.write("#!/bin/sh\necho '{\"format\": {}}'\nexit 0\n");
        // Closed before it is run: the script has to be flushed to disk, and Linux refuses to
        // execute a file that is still open for writing.
        probe.close();
        probe.setPermissions(probe.permissions() | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // Put in front, the folder makes the script the first ffprobe found, while the other
        // programs stay reachable through the old path.
        qputenv("PATH", bin.toLocal8Bit() + ':' + path);

        SniffTask task(nullptr, RestoredTaskKind);
        // A file that the probes rows accept, so the failure can come from nothing but the
        // script's answer.
        task.mUrl = file(QStringLiteral("tune.m4a"));
        MediaSniffOperator op(&task, nullptr);
        QSignalSpy finished(&op, &MediaSniffOperator::operatorFinished);
        op.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        // Put back ahead of the checks below, since a failing QCOMPARE returns from the function
        // at once and later tests need the real ffprobe.
        qputenv("PATH", path);
        QCOMPARE(task.mStatus, int(PreprocessFailed));
        QVERIFY(task.mMediaInfo.isEmpty());
    }

    void killingStopsTheProbeAndStillReports()
    {
        SniffTask task(nullptr, RestoredTaskKind);
        task.mUrl = file(QStringLiteral("-clip.mp4"));
        MediaSniffOperator op(&task, nullptr);
        QSignalSpy finished(&op, &MediaSniffOperator::operatorFinished);
        op.start();
        // Killed in the same turn of the event loop as the start, before any result could be
        // handled. The operator must still send operatorFinished, or whoever waits for it would
        // wait for ever.
        op.kill();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        QCOMPARE(task.mStatus, int(PreprocessFailed));
        QVERIFY(task.mMediaInfo.isEmpty());
    }

private:
    QString file(const QString &name) const { return mMedia + QLatin1Char('/') + name; }
    static QString appDataDirIcons()
    {
        // Follows XDG_DATA_HOME as it is set at the time of the call, so the check looks into the
        // data folder of the running test.
        return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QLatin1String("/Tunavo/.tempicon");
    }

    QString mMedia;
};

TUNAVO_TEST_MAIN_GUI(TestMediaSniffOperator)
#include "tst_mediasniffoperator.moc"
