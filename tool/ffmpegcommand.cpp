#include "tool/ffmpegcommand.h"

#include "tool/audiocuts.h"

#include <QFileInfo>

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace FfmpegCommand {

const QLatin1String kLoudnessMeter("ebur128=peak=sample:framelog=verbose");

QString filePath(const QString &path)
{
    return QLatin1String("file:") + path;
}

QStringList inputOptions(Input kind)
{
    QStringList options{QStringLiteral("-protocol_whitelist"), QStringLiteral("file,pipe")};
    if (kind == Input::FetchedMedia) {
        options << QStringLiteral("-format_whitelist")
                << QStringLiteral("mov,matroska,webm,mp3,aac,ogg,flac,wav,w64,aiff,caf,mpegts,mpeg,flv,avi,asf,"
                                  "wv,ape,tta,tak,mpc,mpc8,shn,amr,ac3,eac3,dts,truehd,mlp,loas,au,dsf,xwma");
    } else if (kind == Input::Picture) {
        options << QStringLiteral("-format_whitelist")
                << QStringLiteral("image2,jpeg_pipe,png_pipe,webp_pipe,bmp_pipe,gif,gif_pipe,tiff_pipe");
    }
    return options;
}

QString tagValue(const QString &value, int maxLength)
{
    if (value.size() <= maxLength)
        return value;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, value);
    boundaries.setPosition(maxLength);
    if (!boundaries.isAtBoundary())
        boundaries.toPreviousBoundary();
    return value.left(qMax(0, boundaries.position()));
}

bool writesLyricsTag(const FormatPreset &preset)
{
    static const QStringList containers{QStringLiteral("ipod"), QStringLiteral("mp4"), QStringLiteral("mov"),
                                        QStringLiteral("ogg"), QStringLiteral("opus"), QStringLiteral("flac"),
                                        QStringLiteral("matroska")};
    return containers.contains(preset.container());
}

namespace {

// The cover's bare file name when it goes into the result. Only a name of our own making is
// put into a filter graph, where quotes, commas and brackets would mean something.
QString coverName(const FormatPreset &preset, const EncodeRequest &request)
{
    static const QRegularExpression plain(QStringLiteral("^\\.?[A-Za-z0-9_][A-Za-z0-9._-]*\\z"));
    const QString name = QFileInfo(request.cover).fileName();
    if (request.cover.isEmpty() || !preset.canEmbedCover() || !plain.match(name).hasMatch())
        return QString();
    return name;
}

// The measuring branch, and the map of the audio that is written. An encoded stream is split
// after decoding, so the encoder gets the very frames it would get without the measurement; a
// copied stream is decoded for the measurement alone. framelog=verbose keeps the filter's ten
// lines a second out of the log; its summary comes at the end either way. The peak is the
// sample peak, as players' clipping guards and other taggers take it: true peak oversamples
// fourfold and costs more than the loudness itself.
QStringList loudnessOptions(const EncodeRequest &request)
{
    const QString meter = kLoudnessMeter + QLatin1String(",anullsink");
    if (!request.measureLoudness)
        return {QStringLiteral("-map"), QStringLiteral("0:a:0")};
    if (request.copyAudio) {
        // FFmpeg 7 refuses a graph without an output ("Function not implemented"), so the
        // meter's frames go to a null output of their own, before the result. Its codec takes
        // the filter's samples as they are.
        return {QStringLiteral("-filter_complex"), QStringLiteral("[0:a:0]%1[loudness]").arg(kLoudnessMeter),
                QStringLiteral("-map"), QStringLiteral("[loudness]"), QStringLiteral("-c:a"), QStringLiteral("pcm_f64le"),
                QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-"),
                QStringLiteral("-map"), QStringLiteral("0:a:0")};
    }
    // A stream that comes out of a graph takes no -af, so the cuts go in front of the split: the
    // song is measured as it is written.
    const QString cuts = request.cuts.isEmpty() ? QString() : AudioCuts::filter(request.cuts) + QLatin1Char(',');
    return {QStringLiteral("-filter_complex"),
            QStringLiteral("[0:a:0]%1asplit=2[audio][loudness];[loudness]%2").arg(cuts, meter),
            QStringLiteral("-map"), QStringLiteral("[audio]")};
}

} // namespace

QString workingDirectory(const FormatPreset &preset, const EncodeRequest &request)
{
    return coverName(preset, request).isEmpty() ? QString() : QFileInfo(request.cover).absolutePath();
}

QStringList encodeArguments(const FormatPreset &preset, const EncodeRequest &request)
{
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                          QStringLiteral("-nostats"), QStringLiteral("-loglevel"), QStringLiteral("level+info"),
                          QStringLiteral("-progress"), QStringLiteral("pipe:1"),
                          QStringLiteral("-stats_period"), QStringLiteral("0.5")};
    arguments << inputOptions(request.fetchedInput ? Input::FetchedMedia : Input::LocalMedia)
              << QStringLiteral("-i") << (request.input.isEmpty() ? QStringLiteral("pipe:0") : filePath(request.input));
    const bool pictureFile = !request.cover.isEmpty() && preset.canEmbedCover();
    const QString separateCover = coverName(preset, request);
    const bool ownCover = !pictureFile && request.inputCoverStream >= 0 && preset.canEmbedCover();
    // Video thumbnails are 16:9; a cover is square, cut from the middle.
    const QLatin1String square("crop=min(iw\\,ih):min(iw\\,ih)");
    if (!separateCover.isEmpty()) {
        // Read by a source filter, not as a second input: with two inputs FFmpeg reads each in a
        // thread of its own, which costs a tenth of the whole encoding.
        arguments << QStringLiteral("-filter_complex")
                  << QStringLiteral("movie=filename=%1:format_name=image2,%2[cover]").arg(separateCover, square);
    } else if (pictureFile) {
        // Any other name goes in as a second input.
        arguments << inputOptions(Input::Picture) << QStringLiteral("-i") << filePath(request.cover)
                  << QStringLiteral("-filter_complex") << QStringLiteral("[1:v:0]%1[cover]").arg(square);
    }
    arguments << loudnessOptions(request);
    if (pictureFile || ownCover) {
        if (ownCover) {
            arguments << QStringLiteral("-map") << QStringLiteral("0:%1").arg(request.inputCoverStream)
                      << QStringLiteral("-filter:v") << square;
        } else {
            arguments << QStringLiteral("-map") << QStringLiteral("[cover]");
        }
        arguments << QStringLiteral("-c:v") << QStringLiteral("mjpeg") << QStringLiteral("-q:v") << QStringLiteral("3")
                  << QStringLiteral("-disposition:v:0") << QStringLiteral("attached_pic");
    }
    arguments << QStringLiteral("-map_metadata") << (request.keepSourceTags ? QStringLiteral("0") : QStringLiteral("-1"));
    for (const auto &tag : request.tags) {
        if (!tag.second.isEmpty())
            arguments << QStringLiteral("-metadata") << tag.first + QLatin1Char('=') + tagValue(tag.second);
    }
    if (!request.lyrics.isEmpty() && writesLyricsTag(preset))
        arguments << QStringLiteral("-metadata") << QLatin1String("lyrics=") + tagValue(request.lyrics, kMaxLyricsLength);
    if (!request.cuts.isEmpty() && !request.copyAudio && !request.measureLoudness)
        arguments << QStringLiteral("-af") << AudioCuts::filter(request.cuts);
    if (request.copyAudio) {
        arguments << QStringLiteral("-c:a") << QStringLiteral("copy");
    } else {
        arguments << QStringLiteral("-c:a") << preset.codec();
        if (request.kbps > 0 && !preset.isLossless())
            arguments << QStringLiteral("-b:a") << QString::number(request.kbps) + QLatin1Char('k');
    }
    arguments << preset.extraOptions();
    arguments << QStringLiteral("-f") << preset.container() << filePath(request.output);
    return arguments;
}

QStringList measureArguments(const QString &input)
{
    return QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-nostats"),
                       QStringLiteral("-loglevel"), QStringLiteral("level+info")}
        + inputOptions(Input::LocalMedia)
        + QStringList{QStringLiteral("-i"), filePath(input), QStringLiteral("-map"), QStringLiteral("0:a:0"),
                      QStringLiteral("-filter:a"), kLoudnessMeter, QStringLiteral("-f"), QStringLiteral("null"),
                      QStringLiteral("-")};
}

qint64 durationFromLog(const QByteArray &line)
{
    // Hours of at most six digits: a longer figure is no media length and would overflow.
    static const QRegularExpression pattern(QStringLiteral("^(?:\\[\\w+\\])?\\s*Duration: (\\d{1,6}):(\\d{2}):(\\d{2})\\.(\\d{2})"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(line));
    if (!match.hasMatch())
        return -1;
    return ((match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong()) * 60
            + match.captured(3).toLongLong()) * 1000 + match.captured(4).toLongLong() * 10;
}

QString complaintFromLog(const QByteArray &line)
{
    QByteArray rest = line;
    // "[aac @ 0x55d0c1e2a1c0] [error] ...": the part's name and address first.
    if (rest.startsWith('[')) {
        const int close = rest.indexOf("] ");
        if (close > 0 && rest.left(close).contains(" @ 0x"))
            rest = rest.mid(close + 2);
    }
    for (const char *level : {"[error] ", "[fatal] "}) {
        if (rest.startsWith(level))
            return QString::fromUtf8(rest.mid(int(qstrlen(level)))).trimmed();
    }
    return QString();
}

bool isEstimatedDuration(const QByteArray &line)
{
    return line.contains("Estimating duration from bitrate");
}

bool parseProgressLine(const QByteArray &line, qint64 *outTimeMs, bool *atEnd)
{
    const int equals = line.indexOf('=');
    if (equals <= 0)
        return false;
    const QByteArray key = line.left(equals).trimmed();
    const QByteArray value = line.mid(equals + 1).trimmed();
    if (key == "out_time_us" || key == "out_time_ms") {
        // FFmpeg writes microseconds under both names.
        bool ok = false;
        const qint64 micros = value.toLongLong(&ok);
        if (!ok || micros < 0)
            return false;
        *outTimeMs = micros / 1000;
        return true;
    }
    if (key == "progress") {
        *atEnd = value == "end";
        return true;
    }
    return false;
}

} // namespace FfmpegCommand
