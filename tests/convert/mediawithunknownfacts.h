#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <array>
#include <cstring>

// Sound files whose probe leaves facts unknown, made by the test itself: a WavPack file that
// ffmpeg wrote to a pipe (it cannot go back to put the length into the header, so ffprobe
// knows neither length nor bit rate), and a tracker module (rendered by FFmpeg's libopenmpt,
// with no bit rate of its own).

// ffprobe's "format" object of a file.
inline QJsonObject probedFormat(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
                                            QStringLiteral("json"), QStringLiteral("-show_format"),
                                            QLatin1String("file:") + path});
    probe.waitForFinished(30000);
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value(QLatin1String("format")).toObject();
}

inline bool writeLengthlessWavPack(const QString &path, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                  QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
                  QStringLiteral("-c:a"), QStringLiteral("wavpack"), QStringLiteral("-f"), QStringLiteral("wv"),
                  QStringLiteral("pipe:1")});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return false;
    QFile file(path);
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A Scream Tracker 3 module of one pattern: a looped square wave played on the first row, a
// pattern break after sixteen rows; about two seconds of sound in 784 bytes.
inline QByteArray trackerModuleS3m()
{
    constexpr int kInstrument = 0x70;
    constexpr int kPattern = 0xC0;
    constexpr int kSample = 0x110;
    constexpr int kSampleLength = 512;
    std::array<char, kSample + kSampleLength> module{};
    char *data = module.data();
    auto put16 = [data](int offset, quint16 value) { qToLittleEndian(value, data + offset); };
    auto put32 = [data](int offset, quint32 value) { qToLittleEndian(value, data + offset); };

    // Header: name, type 16, one order of two (pattern 0, end), one instrument, one pattern.
    memcpy(data, "Tone", 4);
    data[0x1C] = 0x1A;
    data[0x1D] = 16;
    put16(0x20, 2);      // orders
    put16(0x22, 1);      // instruments
    put16(0x24, 1);      // patterns
    put16(0x28, 0x1320); // made with Scream Tracker 3.20
    put16(0x2A, 2);      // unsigned samples
    memcpy(data + 0x2C, "SCRM", 4);
    data[0x30] = 64;        // global volume
    data[0x31] = 6;         // speed
    data[0x32] = char(125); // tempo
    data[0x33] = char(0xB0); // stereo, master volume 48
    memset(data + 0x40, 0xFF, 32);
    data[0x40] = 0; // left channel 1
    data[0x41] = 8; // right channel 1
    data[0x60] = 0;
    data[0x61] = char(0xFF);
    put16(0x62, kInstrument / 16);
    put16(0x64, kPattern / 16);

    // The instrument: a sample of 512 bytes, looped whole, at full volume.
    char *instrument = data + kInstrument;
    instrument[0] = 1;
    memcpy(instrument + 1, "TONE.RAW", 8);
    put16(kInstrument + 0x0E, kSample / 16);
    put32(kInstrument + 0x10, kSampleLength);
    put32(kInstrument + 0x18, kSampleLength); // loop end; the loop begins at 0
    instrument[0x1C] = 64;
    instrument[0x1F] = 1; // looped
    put32(kInstrument + 0x20, 8363);
    memcpy(instrument + 0x30, "Tone", 4);
    memcpy(instrument + 0x4C, "SCRS", 4);

    // The pattern, packed: row 0 plays C-5 with instrument 1 on channel 1, row 15 breaks to the
    // next order (the end), every other row is empty.
    QByteArray rows;
    rows += QByteArray::fromHex("20500100");
    rows += QByteArray(14, '\0');
    rows += QByteArray::fromHex("80030000");
    rows += QByteArray(48, '\0');
    put16(kPattern, quint16(rows.size() + 2));
    memcpy(data + kPattern + 2, rows.constData(), size_t(rows.size()));

    for (int i = 0; i < kSampleLength; ++i)
        data[kSample + i] = char((i / 16) % 2 ? 0xC0 : 0x40);
    return QByteArray(module.data(), int(module.size()));
}

inline bool writeTrackerModule(const QString &path)
{
    QFile file(path);
    const QByteArray bytes = trackerModuleS3m();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
