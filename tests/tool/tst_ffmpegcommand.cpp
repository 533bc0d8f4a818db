/*
 * Checks how format presets and FfmpegCommand turn a format, a quality and a source into FFmpeg
 * arguments, and how lines printed by FFmpeg are read back. No FFmpeg process is started here: the
 * tests compare argument lists and parse fixed strings. The presets are JSON files found through
 * TUNAVO_BIN_DIR, which has to be set before the tests run. Each _data slot fills a table, and the
 * slot of the same name without the suffix runs once per row.
 */
#include "tests/common/testenvironment.h"
#include "tool/ffmpegcommand.h"

class TestFfmpegCommand : public QObject
{
    Q_OBJECT

private:
    // A failed load only prints a warning and the preset is handed back as it stands, because
    // QVERIFY returns without a value and cannot be used in a function with a result. When a
    // comparison fails, look for this warning first; everyPresetLoads reports the same failure
    // directly.
    static FormatPreset preset(const QString &format)
    {
        FormatPreset preset;
        QString error;
        const QString path = qEnvironmentVariable("TUNAVO_BIN_DIR") + QLatin1String("/formats/") + format + QLatin1String(".json");
        if (!preset.load(path, &error))
            qWarning() << error;
        return preset;
    }

private slots:
    void everyPresetLoads_data()
    {
        QTest::addColumn<QString>("format");
        for (const char *format : {"mp3", "m4a", "wav", "flac", "ogg", "aac", "aiff", "mka"})
            QTest::newRow(format) << QString::fromLatin1(format);
    }

    void everyPresetLoads()
    {
        QFETCH(QString, format);
        FormatPreset loaded;
        QString error;
        QVERIFY2(loaded.load(qEnvironmentVariable("TUNAVO_BIN_DIR") + QLatin1String("/formats/") + format + QLatin1String(".json"), &error),
                 qPrintable(error));
        // File name, format and extension are tied together: mp3.json must give MP3 as its format
        // and mp3 as its extension.
        QCOMPARE(loaded.format(), format.toUpper());
        QCOMPARE(loaded.extension(), format);
    }

    void qualitiesMeanBitRates_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("kbps");
        QTest::newRow("download quality") << QStringLiteral("mp3") << QStringLiteral("256Kb/s") << 0 << 256;
        QTest::newRow("conversion quality") << QStringLiteral("m4a") << QStringLiteral("128K") << 0 << 128;
        // Best takes the highest rate of the format, and the unknown source rate of 0 does not
        // matter to it.
        QTest::newRow("best") << QStringLiteral("mp3") << QStringLiteral("Best") << 0 << 320;
        QTest::newRow("origin keeps the source") << QStringLiteral("mp3") << QStringLiteral("origin") << 192 << 192;
        // A source rate is capped at what the format takes, so 1411 kb/s becomes 320 for MP3. An
        // unknown rate, given as 0, also ends at the top rate in the next row.
        QTest::newRow("origin within the format") << QStringLiteral("mp3") << QStringLiteral("origin") << 1411 << 320;
        QTest::newRow("origin unknown") << QStringLiteral("ogg") << QStringLiteral("origin") << 0 << 320;
        // A lossless format has no bit rate to set, so the result is 0 even though the quality
        // names 320.
        QTest::newRow("lossless ignores it") << QStringLiteral("flac") << QStringLiteral("320Kb/s") << 0 << 0;
    }

    void qualitiesMeanBitRates()
    {
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QFETCH(int, source);
        QFETCH(int, kbps);
        QCOMPARE(preset(format).bitRateKbps(quality, source), kbps);
    }

    void copiesAudioOnlyInItsOwnCodecAndNeverDownInRate_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("copies");
        // Best and origin name no rate to compare, so the same codec is enough for a copy, even
        // with the source rate unknown in the next row.
        QTest::newRow("best") << QStringLiteral("mp3") << QStringLiteral("mp3") << QStringLiteral("Best") << 128 << true;
        QTest::newRow("origin, rate unknown") << QStringLiteral("mp3") << QStringLiteral("mp3") << QStringLiteral("origin") << 0 << true;
        // Encoding 128 kb/s audio again at 256 would add nothing, so the stream is copied. Equal
        // rates copy too; only a wanted rate below the source, such as 128 from 192, calls for an
        // encode.
        QTest::newRow("above the source") << QStringLiteral("m4a") << QStringLiteral("aac") << QStringLiteral("256Kb/s") << 128 << true;
        QTest::newRow("at the source") << QStringLiteral("m4a") << QStringLiteral("aac") << QStringLiteral("128K") << 128 << true;
        QTest::newRow("below the source") << QStringLiteral("mp3") << QStringLiteral("mp3") << QStringLiteral("128Kb/s") << 192 << false;
        // With a rate asked for and the source rate unknown (0), nothing shows that a copy would
        // not exceed the request, so it is encoded. This differs from origin with an unknown rate,
        // which copies.
        QTest::newRow("source rate unknown") << QStringLiteral("mp3") << QStringLiteral("mp3") << QStringLiteral("320Kb/s") << 0 << false;
        QTest::newRow("other codec") << QStringLiteral("mp3") << QStringLiteral("aac") << QStringLiteral("Best") << 128 << false;
        QTest::newRow("opus into MKA") << QStringLiteral("mka") << QStringLiteral("opus") << QStringLiteral("Best") << 160 << true;
        // The preset's own codec decides, not what the container could hold: MKA copies Opus but
        // not Vorbis.
        QTest::newRow("vorbis into MKA") << QStringLiteral("mka") << QStringLiteral("vorbis") << QStringLiteral("Best") << 160 << false;
        // For FLAC the quality is ignored, so a source at 900 kb/s is still copied with 128 asked
        // for.
        QTest::newRow("lossless, any quality") << QStringLiteral("flac") << QStringLiteral("flac") << QStringLiteral("128Kb/s") << 900 << true;
        // The sample format is part of the codec name, so 24-bit PCM does not count as the WAV
        // preset's own codec.
        QTest::newRow("24-bit into WAV") << QStringLiteral("wav") << QStringLiteral("pcm_s24le") << QStringLiteral("Best") << 2116 << false;
    }

    void copiesAudioOnlyInItsOwnCodecAndNeverDownInRate()
    {
        QFETCH(QString, format);
        QFETCH(QString, codec);
        QFETCH(QString, quality);
        QFETCH(int, source);
        QFETCH(bool, copies);
        QCOMPARE(preset(format).copiesAudio(codec, quality, source), copies);
    }

    void pathsStayFilesAndCoversEmbedOnlyWhereTheyFit()
    {
        EncodeRequest request;
        // The name starts with a dash and holds a colon, so without the file: prefix FFmpeg could
        // take it for an option or a protocol.
        request.input = QStringLiteral("-i:odd.webm");
        request.output = QStringLiteral("/job/encoding.part");
        request.cover = QStringLiteral("/job/cover.jpg");
        request.kbps = 320;
        request.tags = {{QStringLiteral("title"), QStringLiteral("-t 5")}};
        const QStringList mp3 = FfmpegCommand::encodeArguments(preset(QStringLiteral("mp3")), request);
        QVERIFY(mp3.contains(QStringLiteral("file:-i:odd.webm")));
        // The output has to be the last argument, as FFmpeg applies options to the file that
        // follows them.
        QCOMPARE(mp3.last(), QStringLiteral("file:/job/encoding.part"));
        // The cover is read inside a filter graph by its bare name, which is why the process must
        // run in /job, as the next check demands. The crop takes a square with the shorter side as
        // its edge, and the commas within min() are escaped because a plain comma would start the
        // next filter.
        QVERIFY(mp3.contains(QStringLiteral("movie=filename=cover.jpg:format_name=image2,crop=min(iw\\,ih):min(iw\\,ih)[cover]")));
        QCOMPARE(FfmpegCommand::workingDirectory(preset(QStringLiteral("mp3")), request), QStringLiteral("/job"));
        // Key and value travel in one argument, so a title that looks like an option stays a
        // title.
        QVERIFY(mp3.contains(QStringLiteral("title=-t 5")));
        QVERIFY(mp3.contains(QStringLiteral("320k")));
        const QStringList wav = FfmpegCommand::encodeArguments(preset(QStringLiteral("wav")), request);
        // WAV takes no cover, so the cover in the request leaves no trace in the arguments and no
        // working directory is needed.
        QVERIFY(!wav.join(QLatin1Char(' ')).contains(QStringLiteral("cover")));
        QVERIFY(FfmpegCommand::workingDirectory(preset(QStringLiteral("wav")), request).isEmpty());
        // A name that would mean something in a filter graph goes in as a file of its own.
        request.cover = QStringLiteral("/job/it's [a], cover.jpg");
        // Quotes, brackets and commas have a meaning in filter syntax. This cover is therefore
        // passed by its full path, and with no movie filter left the working directory is empty
        // again.
        const QStringList odd = FfmpegCommand::encodeArguments(preset(QStringLiteral("mp3")), request);
        QVERIFY(odd.contains(QStringLiteral("file:/job/it's [a], cover.jpg")));
        QVERIFY(!odd.join(QLatin1Char(' ')).contains(QStringLiteral("movie=")));
        QVERIFY(FfmpegCommand::workingDirectory(preset(QStringLiteral("mp3")), request).isEmpty());
        // The request still carries 320 kb/s, but a format without a bit rate must not pass it on.
        QVERIFY(!wav.contains(QStringLiteral("-b:a")));
    }

    // A title of any length fits on the command line: cut at 1,024 units, never inside a
    // character (a surrogate pair or a letter with its combining accent).
    void longTagsAreCutOnACharacterBoundary_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("expected");
        QTest::newRow("ascii") << QStringLiteral("abc") << 1024;
        QTest::newRow("surrogate pairs") << QString::fromUtf8("\xF0\x9D\x84\x9E") << 1024;
        // Each repeat is three units long and 341 repeats fill 1,023, so the unit at index 1,023
        // is the first half of a pair. A cut at 1,024 would split it, hence 1,023. The literal is
        // in two pieces because the letter a would otherwise be read as part of the hex escape.
        QTest::newRow("pair across the cut") << QString::fromUtf8("\xF0\x9D\x84\x9E" "a") << 1023;
        // Here index 1,023 holds the e and index 1,024 its accent, so the e has to go as well.
        QTest::newRow("combining accent across the cut") << QString::fromUtf8("e\xCC\x81" "x") << 1023;
    }

    void longTagsAreCutOnACharacterBoundary()
    {
        QFETCH(QString, unit);
        QFETCH(int, expected);
        // The division keeps whole repeats only: 43,700 of a three-unit text or 65,550 of a pair,
        // both 131,100 units long.
        const QString title = unit.repeated(131100 / unit.size());
        EncodeRequest request;
        request.input = QStringLiteral("/job/.media.download");
        request.output = QStringLiteral("/job/.encoding.part");
        request.tags = {{QStringLiteral("title"), title}, {QStringLiteral("artist"), title}, {QStringLiteral("album"), title}};
        const QStringList arguments = FfmpegCommand::encodeArguments(preset(QStringLiteral("mp3")), request);
        int tags = 0;
        for (const QString &argument : arguments) {
            // The bound holds for every argument, not just the tags; it leaves room for the key
            // and the equals sign beside 1,024 units.
            QVERIFY(argument.size() <= 1100);
            const int equals = argument.indexOf(QLatin1Char('='));
            if (!argument.startsWith(QLatin1String("title=")) && !argument.startsWith(QLatin1String("artist="))
                && !argument.startsWith(QLatin1String("album=")))
                continue;
            ++tags;
            const QString value = argument.mid(equals + 1);
            QCOMPARE(value.size(), expected);
            // The cut may only drop the end, never alter what stays.
            QVERIFY(title.startsWith(value));
            // UTF-8 has no form for half a pair, so a lone surrogate would be replaced on the way
            // and come back different.
            QCOMPARE(QString::fromUtf8(value.toUtf8()), value); // no lone surrogate
        }
        // Without this count the loop would also pass if no tag had been written at all.
        QCOMPARE(tags, 3);
        QCOMPARE(FfmpegCommand::tagValue(QStringLiteral("Short")), QStringLiteral("Short"));
    }

    void keepsTheSourcesOwnCoverWhereTheFormatTakesOne()
    {
        EncodeRequest request;
        request.input = QStringLiteral("/music/song.mp3");
        request.output = QStringLiteral("/job/.encoding.part");
        // The cover is stream 1 of the input itself, so it is mapped as 0:1 and no second -i may
        // appear. Ogg takes no such cover and must not map it.
        request.inputCoverStream = 1;
        const QStringList m4a = FfmpegCommand::encodeArguments(preset(QStringLiteral("m4a")), request);
        QCOMPARE(m4a.count(QStringLiteral("-i")), 1);
        QVERIFY(m4a.contains(QStringLiteral("0:1")));
        QVERIFY(m4a.contains(QStringLiteral("attached_pic")));
        QVERIFY(!FfmpegCommand::encodeArguments(preset(QStringLiteral("ogg")), request).contains(QStringLiteral("0:1")));
    }

    void readsDurationAndProgress()
    {
        // Results are in milliseconds: 4 minutes and 0.52 seconds make 240,520.
        QCOMPARE(FfmpegCommand::durationFromLog("[info]   Duration: 00:04:00.52, start: 0.000000, bitrate: 128 kb/s"), qint64(240520));
        QCOMPARE(FfmpegCommand::durationFromLog("[info]   Duration: N/A, bitrate: N/A"), qint64(-1));
        QCOMPARE(FfmpegCommand::durationFromLog("[info]   Duration: 999999:59:59.99, start: 0.000000"), qint64(3599999999990));
        // This many hours fits a 64-bit number, but not once turned into milliseconds. Overflow
        // gives -1, the same answer as a duration that is not available.
        QCOMPARE(FfmpegCommand::durationFromLog("[info]   Duration: 009223372036854775807:00:00.00"), qint64(-1));
        qint64 outTime = 0;
        bool atEnd = false;
        // FFmpeg reports microseconds and the caller gets milliseconds, so 1,500,000 becomes
        // 1,500. A value that is no number makes the call return false.
        QVERIFY(FfmpegCommand::parseProgressLine("out_time_us=1500000", &outTime, &atEnd));
        QCOMPARE(outTime, qint64(1500));
        QVERIFY(!FfmpegCommand::parseProgressLine("out_time_us=N/A", &outTime, &atEnd));
        QVERIFY(FfmpegCommand::parseProgressLine("progress=end", &outTime, &atEnd));
        QVERIFY(atEnd);
    }

    void readsComplaints_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("error") << QByteArray("[error] Error while decoding stream #0:0: Invalid data found when processing input")
                               << QStringLiteral("Error while decoding stream #0:0: Invalid data found when processing input");
        // A message from a part of FFmpeg has that part's name and address in front of the level.
        // Both brackets are dropped, so the complaint does not change with an address that differs
        // from run to run.
        QTest::newRow("a part's error") << QByteArray("[mov,mp4,m4a,3gp,3g2,mj2 @ 0x5595f4a68180] [error] stream 0, offset 0x3184: partial file")
                                        << QStringLiteral("stream 0, offset 0x3184: partial file");
        QTest::newRow("fatal") << QByteArray("[fatal] file:/x: No such file or directory") << QStringLiteral("file:/x: No such file or directory");
        // Only error and fatal lines count as complaints; warnings and progress give an empty
        // string.
        QTest::newRow("warning") << QByteArray("[mp3 @ 0x55d0c1e2a1c0] [warning] Estimating duration from bitrate, this may be inaccurate") << QString();
        QTest::newRow("info") << QByteArray("[info] size=       1kB time=00:00:00.00") << QString();
    }

    void readsComplaints()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, complaint);
        QCOMPARE(FfmpegCommand::complaintFromLog(line), complaint);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included below, after the
// class is complete.
TUNAVO_TEST_MAIN_CORE(TestFfmpegCommand)
#include "tst_ffmpegcommand.moc"
