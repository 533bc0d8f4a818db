#include "tests/common/replaygaintags.h"
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cmath>

using namespace ToolTest;

namespace {

// ReplayGain 2.0: the gain that brings a track to -18 LUFS. A 1 kHz sine of amplitude A in
// both channels measures 20*log10(A) LUFS by BS.1770 (0 dBFS in one channel is -3.01 LUFS).
double expectedGain(double amplitude)
{
    return -18.0 - 20.0 * std::log10(amplitude);
}

// Decoded audio's MD5: the same for two files exactly when they play the same samples.
QByteArray audioMd5(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                                            QLatin1String("file:") + path, QStringLiteral("-map"), QStringLiteral("0:a:0"),
                                            QStringLiteral("-f"), QStringLiteral("md5"), QStringLiteral("-")});
    ffmpeg.waitForFinished(60000);
    return ffmpeg.readAllStandardOutput().trimmed();
}

} // namespace

// Results measured with FFmpeg's ebur128 filter in the converting run and tagged for players,
// through the built tool; the tags are read back with mutagen, not our code.
class TestLoudnessTags : public QObject
{
    Q_OBJECT

private:
    // A stereo 1 kHz tone of this amplitude, with a cover picture, as a FLAC source.
    QString tone(double amplitude, int seconds)
    {
        const QString path = mWork.filePath(QStringLiteral("tone-%1-%2.flac").arg(amplitude).arg(seconds));
        if (QFileInfo::exists(path))
            return path;
        const QString wave = QStringLiteral("%1*sin(2*PI*1000*t)").arg(amplitude);
        // The cover is one frame by its rate: with "-frames:v 1" FFmpeg 7.1 cuts the audio of
        // the same output short.
        const bool made = makeMedia({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                     QStringLiteral("aevalsrc=%1|%1:s=44100:d=%2").arg(wave).arg(seconds),
                                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                     QStringLiteral("color=c=red:s=64x64:r=1:d=1"),
                                     QStringLiteral("-map"), QStringLiteral("0:a"), QStringLiteral("-map"), QStringLiteral("1:v"),
                                     QStringLiteral("-c:v"), QStringLiteral("png"), QStringLiteral("-disposition:v"),
                                     QStringLiteral("attached_pic"), QStringLiteral("-sample_fmt"), QStringLiteral("s16"),
                                     QLatin1String("file:") + path});
        return made ? path : QString();
    }

    // Converts source through the tool; the "finished" message, empty when the job failed.
    QJsonObject convert(const QString &source, const QString &format, bool loudnessTags)
    {
        const QString folder = mWork.filePath(QStringLiteral("job-%1").arg(++mJobs));
        QDir().mkpath(folder);
        QJsonObject converter{{QStringLiteral("input"), source},
                              {QStringLiteral("preset"), presetPath(format)},
                              {QStringLiteral("save_path"), folder},
                              {QStringLiteral("isNeedConvert"), QStringLiteral("true")},
                              {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), QStringLiteral("192K")}}}};
        if (loudnessTags)
            converter.insert(QStringLiteral("loudness_tags"), QStringLiteral("true"));
        const QJsonObject params{{QStringLiteral("ffmpeg_location"), ffmpegFolder()},
                                 {QStringLiteral("log_path"), mWork.path()},
                                 {QStringLiteral("uuid"), QStringLiteral("0a1b2c3d")},
                                 {QStringLiteral("converter"), converter}};
        const Result result = run(writeParams(folder, params));
        return result.exitCode == 0 ? result.last(QStringLiteral("finished")) : QJsonObject();
    }

    QTemporaryDir mWork;
    int mJobs = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(mWork.isValid());
        QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath()));
    }

    void trackGainAndPeakAsPlayersReadThem_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("cover");
        QTest::newRow("MP3, ID3v2 TXXX") << QStringLiteral("mp3") << true;
        QTest::newRow("M4A, iTunes freeform") << QStringLiteral("m4a") << true;
        QTest::newRow("FLAC, Vorbis comment") << QStringLiteral("flac") << true;
        QTest::newRow("Ogg Vorbis, Vorbis comment") << QStringLiteral("ogg") << false;
        QTest::newRow("AIFF, ID3v2 TXXX") << QStringLiteral("aiff") << false;
    }

    void trackGainAndPeakAsPlayersReadThem()
    {
        QFETCH(QString, format);
        QFETCH(bool, cover);
        const double amplitude = 0.25; // -12.04 dBFS
        const QString source = tone(amplitude, 6);
        QVERIFY(!source.isEmpty());

        const QJsonObject tagged = convert(source, format, true);
        const QString file = tagged.value(QLatin1String("filepath")).toString();
        QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        const QJsonObject tags = readReplayGainTags(file);
        const double gain = gainDb(tags.value(QLatin1String("track_gain")));
        QVERIFY2(std::abs(gain - expectedGain(amplitude)) <= 0.1,
                 qPrintable(QStringLiteral("%1 for %2").arg(tags.value(QLatin1String("track_gain")).toString())
                                .arg(expectedGain(amplitude))));
        // The peak of a full sine is its amplitude; lossy coding may overshoot a little.
        const double peak = tags.value(QLatin1String("track_peak")).toString().toDouble();
        QVERIFY2(std::abs(20 * std::log10(peak / amplitude)) < 0.3, qPrintable(tags.value(QLatin1String("track_peak")).toString()));
        QVERIFY(tags.value(QLatin1String("album_gain")).isNull());
        QCOMPARE(tags.value(QLatin1String("cover")).toBool(), cover);
        // The application keeps what each track measured, for the album gain.
        const QJsonObject loudness = tagged.value(QLatin1String("loudness")).toObject();
        QVERIFY(std::abs(loudness.value(QLatin1String("integrated_lufs")).toDouble() + 12.04) <= 0.1);
        QVERIFY(loudness.value(QLatin1String("duration_ms")).toDouble() > 5900);

        // Without the option: no tags, and with it the very same audio.
        const QJsonObject plain = convert(source, format, false);
        const QString plainFile = plain.value(QLatin1String("filepath")).toString();
        QVERIFY(QFileInfo(plainFile).isFile());
        QVERIFY(!plain.contains(QLatin1String("loudness")));
        const QJsonObject untagged = readReplayGainTags(plainFile);
        QVERIFY(untagged.value(QLatin1String("track_gain")).isNull());
        QCOMPARE(untagged.value(QLatin1String("cover")).toBool(), cover);
        QCOMPARE(audioMd5(file), audioMd5(plainFile));
    }

    void aCopiedStreamIsMeasuredToo()
    {
        // FLAC into FLAC is copied, not encoded: the measurement decodes it on the side.
        const double amplitude = 0.5;
        const QString source = tone(amplitude, 4);
        const QJsonObject tagged = convert(source, QStringLiteral("flac"), true);
        const QJsonObject tags = readReplayGainTags(tagged.value(QLatin1String("filepath")).toString());
        QVERIFY2(std::abs(gainDb(tags.value(QLatin1String("track_gain"))) - expectedGain(amplitude)) <= 0.1,
                 qPrintable(tags.value(QLatin1String("track_gain")).toString()));
    }

    void twoTracksGetOneAlbumGain()
    {
        // A loud long track and a quiet short one, in two formats.
        const QJsonObject loud = convert(tone(0.25, 6), QStringLiteral("mp3"), true);
        const QJsonObject quiet = convert(tone(0.0625, 3), QStringLiteral("m4a"), true);
        QJsonArray tracks;
        for (const QJsonObject &finished : {loud, quiet}) {
            tracks.append(QJsonObject{{QStringLiteral("path"), finished.value(QLatin1String("filepath"))},
                                      {QStringLiteral("loudness"), finished.value(QLatin1String("loudness"))}});
        }
        // A track deleted meanwhile is left out; the others are still tagged.
        tracks.append(QJsonObject{{QStringLiteral("path"), mWork.filePath(QStringLiteral("gone.mp3"))},
                                  {QStringLiteral("loudness"), loud.value(QLatin1String("loudness"))}});
        const QJsonObject params{{QStringLiteral("ffmpeg_location"), ffmpegFolder()},
                                 {QStringLiteral("log_path"), mWork.path()},
                                 {QStringLiteral("album_gain"), QJsonObject{{QStringLiteral("tracks"), tracks}}}};
        const Result result = run(writeParams(mWork.path(), params));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.last(QStringLiteral("finished")).value(QLatin1String("tagged")).toInt(), 2);

        // The energy of both, weighted by length: -12.04 LUFS for 6 s and -24.08 LUFS for 3 s.
        const double album = 10 * std::log10((6 * std::pow(10, -1.204) + 3 * std::pow(10, -2.408)) / 9);
        const QJsonObject loudTags = readReplayGainTags(loud.value(QLatin1String("filepath")).toString());
        const QJsonObject quietTags = readReplayGainTags(quiet.value(QLatin1String("filepath")).toString());
        QCOMPARE(loudTags.value(QLatin1String("album_gain")), quietTags.value(QLatin1String("album_gain")));
        QCOMPARE(loudTags.value(QLatin1String("album_peak")), quietTags.value(QLatin1String("album_peak")));
        QVERIFY2(std::abs(gainDb(loudTags.value(QLatin1String("album_gain"))) - (-18 - album)) <= 0.1,
                 qPrintable(loudTags.value(QLatin1String("album_gain")).toString()));
        QCOMPARE(loudTags.value(QLatin1String("album_peak")).toString().toDouble(),
                 qMax(loudTags.value(QLatin1String("track_peak")).toString().toDouble(),
                      quietTags.value(QLatin1String("track_peak")).toString().toDouble()));
        // The track tags and the cover stay.
        QVERIFY(std::abs(gainDb(quietTags.value(QLatin1String("track_gain"))) - expectedGain(0.0625)) <= 0.1);
        QVERIFY(loudTags.value(QLatin1String("cover")).toBool() && quietTags.value(QLatin1String("cover")).toBool());
    }
};

TUNAVO_TEST_MAIN_CORE(TestLoudnessTags)
#include "tst_loudnesstags.moc"
