/*
 * Condenses ffprobe's JSON for one file into a small JSON record and reads single facts back out
 * of it. buildMediaInfo is the writing side: it draws length, bit rate, size and picture through
 * the helpers here and adds the facts a conversion needs, for which the file itself is looked at
 * again. The readers take the stored bytes and parse them anew on each call, so no state is kept
 * between calls. Facts are stored mostly as ready-made text, and the mark for an unknown one is
 * translated on reading.
 */
#include "convert/mediainfo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// In seconds. A stream must last longer than this to count, so one of exactly 0.1 is left out.
constexpr double kShortestStream = 0.1;
// How the record stores a fact the probe did not know; the pages show it translated.
const char kUnknownFact[] = "Unknow";

QString twoDigits(qint64 value)
{
    // Pads but never cuts: 7 becomes "07", 123 stays "123".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString oneDecimal(double value, const char *unit)
{
    return QString::number(value, 'f', 1) + QLatin1String(unit);
}

QString pngBase64(const QImage &picture)
{
    // Without a picture the record holds empty text, which mediaInfoWithThumbnailSize cannot load
    // and so leaves alone.
    if (picture.isNull())
        return QString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// A cover this small is stored as JPEG: a few KB where a PNG of a video frame takes ten.
QString jpegBase64(const QImage &picture, const QSize &size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32)
        .save(&buffer, "JPEG", 85);
    return QString::fromLatin1(bytes.toBase64());
}

// Does not look at "type". Bytes that are empty or not JSON parse to an empty object, so callers
// get missing entries and need no error path.
QJsonObject msgOf(const QByteArray &mediaInfo)
{
    return QJsonDocument::fromJson(mediaInfo).object().value(QLatin1String("msg")).toObject();
}

QString typedValue(const QByteArray &mediaInfo, const char *key)
{
    // Unlike msgOf, this insists on the record's type, so another kind of message with an entry of
    // the same name yields empty text.
    const QJsonObject message = QJsonDocument::fromJson(mediaInfo).object();
    if (message.value(QLatin1String("type")).toString() != QLatin1String("mediainfo"))
        return QString();
    return message.value(QLatin1String("msg")).toObject().value(QLatin1String(key)).toVariant().toString();
}

QString shownFact(const QString &stored)
{
    // The stored mark stays the same in every language; the translation context has to match the
    // one the catalogue files this word under.
    if (stored == QLatin1String(kUnknownFact))
        return QCoreApplication::translate("MediaSniffOperator", "Unknown");
    return stored;
}

bool isAttachedPicture(const QJsonObject &stream)
{
    return stream.value(QLatin1String("disposition")).toObject().value(QLatin1String("attached_pic")).toInt() == 1;
}

// A length of zero is FFmpeg's way of not knowing it.
bool isKnownDuration(const QJsonValue &seconds)
{
    // ffprobe writes lengths as text. A missing entry, or one that is not a number, converts to 0
    // and so counts as unknown.
    return seconds.toString().toDouble() > 0;
}

} // namespace

bool hasStreamsArray(const QJsonObject &probe)
{
    return probe.value(QLatin1String("streams")).isArray();
}

MediaStreams mediaStreamsOf(const QJsonObject &probe)
{
    MediaStreams streams;
    const QJsonArray list = probe.value(QLatin1String("streams")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject stream = value.toObject();
        // An entry without a length converts to 0 and is skipped here as well: "0.040000" is
        // passed over, "212.5" goes on.
        if (stream.value(QLatin1String("duration")).toString().toDouble() <= kShortestStream)
            continue;
        const QString kind = stream.value(QLatin1String("codec_type")).toString();
        if (kind == QLatin1String("video") && !isAttachedPicture(stream))
            streams.hasVideo = true;
        else if (kind == QLatin1String("audio"))
            streams.hasAudio = true;
    }
    return streams;
}

bool hasAudioStream(const QJsonObject &probe)
{
    const QJsonArray list = probe.value(QLatin1String("streams")).toArray();
    return std::any_of(list.begin(), list.end(), [](const QJsonValue &stream) {
        return stream.toObject().value(QLatin1String("codec_type")).toString() == QLatin1String("audio");
    });
}

QString mediaDurationSeconds(const QJsonObject &probe)
{
    const QJsonArray list = probe.value(QLatin1String("streams")).toArray();
    // An audio stream without a known length is passed over, so a later audio stream can still
    // supply it before the container is asked.
    for (const QJsonValue &value : list) {
        const QJsonObject stream = value.toObject();
        if (stream.value(QLatin1String("codec_type")).toString() == QLatin1String("audio")
            && isKnownDuration(stream.value(QLatin1String("duration"))))
            return stream.value(QLatin1String("duration")).toString();
    }
    const QJsonValue container = probe.value(QLatin1String("format")).toObject().value(QLatin1String("duration"));
    return isKnownDuration(container) ? container.toString() : QString();
}

QString mediaDurationText(const QString &seconds)
{
    // A length beyond any recording (over 30,000 years) reads as a missing one.
    const double value = seconds.toDouble();
    // The range is tested before the cast because converting a double that does not fit qint64 is
    // undefined; "nan" and "inf" fail the test too and give 0. Fractions are dropped: "3725.8"
    // becomes 3725, which reads 01:02:05.
    const qint64 whole = value > 0 && value < 1e12 ? qint64(value) : 0;
    return twoDigits(whole / 3600) + QLatin1Char(':') + twoDigits(whole / 60 % 60) + QLatin1Char(':')
           + twoDigits(whole % 60);
}

QString mediaQualityText(const QString &bitRate)
{
    bool ok = false;
    const quint64 bits = bitRate.toULongLong(&ok);
    if (!ok || bits == 0)
        return QString();
    // Integer division rounds down: 128999 reads 128Kb/s, and 999 reads 0Kb/s.
    return QString::number(bits / 1000) + QLatin1String("Kb/s");
}

QString mediaSizeText(const QString &bytes)
{
    bool ok = false;
    const quint64 size = bytes.toULongLong(&ok);
    if (!ok || size == 0)
        return QCoreApplication::translate("MediaSniffOperator", "Unknown");
    // Units are tried from the largest down with a strict comparison: 1048576 bytes fail the MB
    // test and read 1024.0KB, one byte more reads 1.0MB.
    if (size > 1073741824ULL)
        return oneDecimal(double(size) / 1073741824.0, "GB");
    if (size > 1048576ULL)
        return oneDecimal(double(size) / 1048576.0, "MB");
    if (size > 1024ULL)
        return oneDecimal(double(size) / 1024.0, "KB");
    return oneDecimal(double(size), "B");
}

QJsonObject conversionSourceFacts(const QString &filePath, const QJsonObject &probe)
{
    const QJsonObject format = probe.value(QLatin1String("format")).toObject();
    // QFileInfo caches what it reads, so the size compared with the probe's is the same one stored
    // at the end. ffprobe gives its size as text, hence the comparison of strings; a probe without
    // a size matches no file.
    const QFileInfo file(filePath);
    // A file that changed since the probe read it gets no facts: the tool probes it itself.
    if (!file.isFile() || QString::number(file.size()) != format.value(QLatin1String("size")).toString())
        return QJsonObject();
    QJsonArray streams;
    const QJsonArray probed = probe.value(QLatin1String("streams")).toArray();
    for (const QJsonValue &value : probed) {
        const QJsonObject stream = value.toObject();
        QJsonObject kept;
        for (const char *key : {"index", "codec_type", "codec_name", "bit_rate"}) {
            // A field the probe lacks is left out, not stored as null, so a reader can tell it is
            // absent.
            const QJsonValue field = stream.value(QLatin1String(key));
            if (!field.isUndefined())
                kept.insert(QLatin1String(key), field);
        }
        // Kept nested under "disposition", where ffprobe puts it, so that code written for
        // ffprobe's output finds it, as isAttachedPicture does.
        const QJsonValue picture = stream.value(QLatin1String("disposition")).toObject().value(QLatin1String("attached_pic"));
        if (!picture.isUndefined())
            kept.insert(QStringLiteral("disposition"), QJsonObject{{QStringLiteral("attached_pic"), picture}});
        streams.append(kept);
    }
    QJsonObject keptFormat;
    // The tool paces its progress by this length: the sound's, not a cover picture's.
    const QString seconds = mediaDurationSeconds(probe);
    if (!seconds.isEmpty())
        keptFormat.insert(QStringLiteral("duration"), seconds);
    const QJsonValue bitRate = format.value(QLatin1String("bit_rate"));
    if (!bitRate.isUndefined())
        keptFormat.insert(QStringLiteral("bit_rate"), bitRate);
    // Size and time are stored as text, the time in milliseconds since the epoch; together they
    // identify the state of the file these facts belong to.
    return {{QStringLiteral("format"), keptFormat},
            {QStringLiteral("streams"), streams},
            {QStringLiteral("file_size"), QString::number(file.size())},
            {QStringLiteral("file_modified_ms"), QString::number(file.lastModified().toMSecsSinceEpoch())}};
}

QJsonObject buildMediaInfo(const QString &filePath, const QJsonObject &probe, const QImage &cover,
                           const QSize &thumbnailSize)
{
    const QJsonObject format = probe.value(QLatin1String("format")).toObject();
    // Tracker modules and lengthless WavPack files have no bit rate, and convert all the same.
    QString quality = mediaQualityText(format.value(QLatin1String("bit_rate")).toString());
    if (quality.isEmpty())
        quality = QLatin1String(kUnknownFact);
    const QString seconds = mediaDurationSeconds(probe);

    // The format is the file name's suffix, not what ffprobe detected: "song.m4a" gives "M4A". An
    // unknown length is caught here because mediaDurationText would turn it into 00:00:00. The
    // picture becomes JPEG only if it has to be resized; one already at thumbnailSize, or given
    // without a valid size, stays PNG.
    QJsonObject msg{
        {QStringLiteral("format"), QFileInfo(filePath).suffix().toUpper()},
        {QStringLiteral("duration"), seconds.isEmpty() ? QLatin1String(kUnknownFact) : mediaDurationText(seconds)},
        {QStringLiteral("quality"), quality},
        {QStringLiteral("size"), mediaSizeText(format.value(QLatin1String("size")).toString())},
        {QStringLiteral("thumbnail"), thumbnailSize.isValid() && !cover.isNull() && cover.size() != thumbnailSize
                                          ? jpegBase64(cover, thumbnailSize)
                                          : pngBase64(cover)},
        {QStringLiteral("ret_code"), hasAudioStream(probe) ? 0 : kMediaWithoutAudio},
    };
    // When the file no longer matches the probe, "source" is absent altogether, while the rest of
    // the record is still built.
    const QJsonObject source = conversionSourceFacts(filePath, probe);
    if (!source.isEmpty())
        msg.insert(QStringLiteral("source"), source);
    return {{QStringLiteral("type"), QStringLiteral("mediainfo")}, {QStringLiteral("msg"), msg}};
}

QByteArray mediaInfoBytes(const QJsonObject &message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QString mediaInfoValue(const QByteArray &mediaInfo, const QString &key)
{
    // Going through a variant lets numbers be read as text too: a "ret_code" of -4 comes back as
    // "-4".
    return msgOf(mediaInfo).value(key).toVariant().toString();
}

int mediaInfoCode(const QByteArray &mediaInfo)
{
    // A missing record or entry also reads 0, the code for success, so 0 alone does not prove that
    // there is a record.
    return msgOf(mediaInfo).value(QLatin1String("ret_code")).toVariant().toInt();
}

QString mediaInfoDuration(const QByteArray &mediaInfo)
{
    return shownFact(typedValue(mediaInfo, "duration"));
}

QString mediaInfoSize(const QByteArray &mediaInfo)
{
    return shownFact(typedValue(mediaInfo, "size"));
}

QString mediaInfoFormat(const QByteArray &mediaInfo)
{
    // Needs no shownFact: buildMediaInfo stores the suffix here, never the unknown mark.
    return typedValue(mediaInfo, "format");
}

QString mediaInfoQuality(const QByteArray &mediaInfo)
{
    return shownFact(typedValue(mediaInfo, "quality"));
}

QString mediaInfoThumbnail(const QByteArray &mediaInfo)
{
    return typedValue(mediaInfo, "thumbnail");
}

QByteArray mediaInfoWithThumbnailSize(const QByteArray &mediaInfo, const QSize &size)
{
    QJsonObject message = QJsonDocument::fromJson(mediaInfo).object();
    if (message.value(QLatin1String("type")).toString() != QLatin1String("mediainfo"))
        return mediaInfo;
    QJsonObject msg = message.value(QLatin1String("msg")).toObject();
    QImage picture;
    if (!picture.loadFromData(QByteArray::fromBase64(msg.value(QLatin1String("thumbnail")).toString().toLatin1())))
        return mediaInfo;
    // A picture already at this size is not encoded again, so repeated calls cost it no further
    // JPEG loss.
    if (picture.size() == size)
        return mediaInfo;
    msg.insert(QStringLiteral("thumbnail"), jpegBase64(picture, size));
    // msg is a copy of the nested object, so it has to be put back; the other entries of the
    // record are carried over as they were.
    message.insert(QStringLiteral("msg"), msg);
    return mediaInfoBytes(message);
}
