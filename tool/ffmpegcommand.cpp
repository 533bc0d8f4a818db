#include "tool/ffmpegcommand.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace FfmpegCommand {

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

QString tagValue(const QString &value)
{
    if (value.size() <= kMaxTagLength)
        return value;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, value);
    boundaries.setPosition(kMaxTagLength);
    if (!boundaries.isAtBoundary())
        boundaries.toPreviousBoundary();
    return value.left(qMax(0, boundaries.position()));
}

QStringList encodeArguments(const FormatPreset &preset, const EncodeRequest &request)
{
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                          QStringLiteral("-nostats"), QStringLiteral("-loglevel"), QStringLiteral("level+info"),
                          QStringLiteral("-progress"), QStringLiteral("pipe:1"),
                          QStringLiteral("-stats_period"), QStringLiteral("0.5")};
    arguments << inputOptions(request.fetchedInput ? Input::FetchedMedia : Input::LocalMedia)
              << QStringLiteral("-i") << filePath(request.input);
    const bool separateCover = !request.cover.isEmpty() && preset.canEmbedCover();
    const bool ownCover = !separateCover && request.inputCoverStream >= 0 && preset.canEmbedCover();
    if (separateCover)
        arguments << inputOptions(Input::Picture) << QStringLiteral("-i") << filePath(request.cover);
    arguments << QStringLiteral("-map") << QStringLiteral("0:a:0");
    if (separateCover || ownCover) {
        // Video thumbnails are 16:9; a cover is square, cut from the middle.
        arguments << QStringLiteral("-map")
                  << (separateCover ? QStringLiteral("1:v:0") : QStringLiteral("0:%1").arg(request.inputCoverStream))
                  << QStringLiteral("-c:v") << QStringLiteral("mjpeg") << QStringLiteral("-q:v") << QStringLiteral("3")
                  << QStringLiteral("-filter:v") << QStringLiteral("crop='min(iw,ih)':'min(iw,ih)'")
                  << QStringLiteral("-disposition:v:0") << QStringLiteral("attached_pic");
    }
    arguments << QStringLiteral("-map_metadata") << (request.keepSourceTags ? QStringLiteral("0") : QStringLiteral("-1"));
    for (const auto &tag : request.tags) {
        if (!tag.second.isEmpty())
            arguments << QStringLiteral("-metadata") << tag.first + QLatin1Char('=') + tagValue(tag.second);
    }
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

qint64 durationFromLog(const QByteArray &line)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:\\[\\w+\\])?\\s*Duration: (\\d+):(\\d{2}):(\\d{2})\\.(\\d{2})"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(line));
    if (!match.hasMatch())
        return -1;
    return ((match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong()) * 60
            + match.captured(3).toLongLong()) * 1000 + match.captured(4).toLongLong() * 10;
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
