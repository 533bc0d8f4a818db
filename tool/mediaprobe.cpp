/*
 * Builds the ffprobe arguments for a JSON report and reads that report into plain values. One pass
 * over the streams picks the first audio stream, the first attached picture and whether real video
 * is present; bit rate and length then come from the audio stream, with the container's figures as
 * fallback.
 */
#include "tool/mediaprobe.h"

#include <QJsonArray>
#include <QJsonDocument>

QStringList MediaProbe::arguments(const QString &path, FfmpegCommand::Input kind)
{
    return QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
                       QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
                       QStringLiteral("-show_chapters")}
        + FfmpegCommand::inputOptions(kind) + QStringList{FfmpegCommand::filePath(path)};
}

MediaProbe MediaProbe::fromReport(const QByteArray &json)
{
    // Bytes that don't parse give an empty object, which reads as a file without audio, cover or
    // known length.
    return fromReport(QJsonDocument::fromJson(json).object());
}

MediaProbe MediaProbe::fromReport(const QJsonObject &report)
{
    const QJsonObject format = report.value(QLatin1String("format")).toObject();
    MediaProbe probe;
    bool hasVideo = false;
    QJsonObject audio;
    const QJsonArray streams = report.value(QLatin1String("streams")).toArray();
    for (const QJsonValue &value : streams) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QLatin1String("codec_type")).toString();
        // A cover picture is listed as a video stream too. Counted as video, it would block the
        // whole-file bit rate below for an ordinary music file with artwork.
        const bool picture = stream.value(QLatin1String("disposition")).toObject().value(QLatin1String("attached_pic")).toInt() == 1;
        // Later audio streams match no branch and are ignored.
        if (type == QLatin1String("audio") && audio.isEmpty())
            audio = stream;
        else if (type == QLatin1String("video") && picture && probe.coverStream < 0)
            probe.coverStream = stream.value(QLatin1String("index")).toInt(-1);
        else if (type == QLatin1String("video") && !picture)
            hasVideo = true;
    }
    probe.hasAudio = !audio.isEmpty();
    probe.audioCodec = audio.value(QLatin1String("codec_name")).toString();
    // The report holds this number as a string; a missing or unreadable one converts to 0 and so
    // leads to the fallback.
    qint64 bitRate = audio.value(QLatin1String("bit_rate")).toString().toLongLong();
    // The whole file's rate stands for the audio's only when nothing else is in it.
    if (bitRate <= 0 && !hasVideo)
        bitRate = format.value(QLatin1String("bit_rate")).toString().toLongLong();
    // A number beyond any media is no fact: 1 Tb/s, and over 30,000 years.
    probe.audioKbps = bitRate > 0 && bitRate < 1000000000000LL ? int((bitRate + 500) / 1000) : 0;
    // The audio's own length where the container tells it: a video may run on after its sound.
    QString duration = audio.value(QLatin1String("duration")).toString();
    // A missing length or text such as "N/A" converts to 0 and is replaced by the container's.
    if (duration.toDouble() <= 0)
        duration = format.value(QLatin1String("duration")).toString();
    const double seconds = duration.toDouble();
    // The upper bound also keeps the product within qint64. Fractions of a millisecond are cut:
    // 12.3456 s becomes 12345.
    probe.durationMs = seconds > 0 && seconds < 1e12 ? qint64(seconds * 1000) : 0;
    probe.chapters = ChapterList::fromProbe(report);
    return probe;
}
