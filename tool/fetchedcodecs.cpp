/*
 * Narrows yt-dlp's format report to candidate codec names: a recognised "acodec" settles it alone,
 * and otherwise the extension selects a list from a fixed table.
 */
#include "tool/fetchedcodecs.h"

#include <QHash>

namespace FetchedCodecs {

namespace {

// yt-dlp reports codecs as the site does: "mp4a.40.2", "opus", "vorbis", "mp3", "flac"...
QString codecOf(const QString &acodec)
{
    const QString name = acodec.trimmed().toLower();
    if (name.isEmpty() || name == QLatin1String("none"))
        return QString();
    // MPEG audio in an MP4 container: object types 0x6B and 0x69.
    if (name == QLatin1String("mp3") || name == QLatin1String("mp4a.6b") || name == QLatin1String("mp4a.69"))
        return QStringLiteral("mp3");
    // Has to follow the MP3 test, since this prefix also fits "mp4a.6b" and "mp4a.69"; "mp4a.40.2"
    // ends up here as "aac".
    if (name.startsWith(QLatin1String("mp4a")) || name == QLatin1String("aac"))
        return QStringLiteral("aac");
    if (name == QLatin1String("opus") || name == QLatin1String("vorbis") || name == QLatin1String("flac")
        || name == QLatin1String("alac"))
        return name;
    // An unrecognised name returns the same empty string as a missing one, so likely() falls back
    // to the extension: "ac-3" with "mp4" gives aac, alac and mp3.
    return QString();
}

} // namespace

QStringList likely(const QJsonObject &info)
{
    const QString codec = codecOf(info.value(QLatin1String("acodec")).toString());
    if (!codec.isEmpty())
        return {codec};
    static const QHash<QString, QStringList> byExtension{
        {QStringLiteral("m4a"), {QStringLiteral("aac"), QStringLiteral("alac")}},
        {QStringLiteral("mp4"), {QStringLiteral("aac"), QStringLiteral("alac"), QStringLiteral("mp3")}},
        {QStringLiteral("aac"), {QStringLiteral("aac")}},
        {QStringLiteral("webm"), {QStringLiteral("opus"), QStringLiteral("vorbis")}},
        {QStringLiteral("weba"), {QStringLiteral("opus"), QStringLiteral("vorbis")}},
        {QStringLiteral("opus"), {QStringLiteral("opus")}},
        {QStringLiteral("ogg"), {QStringLiteral("vorbis"), QStringLiteral("opus"), QStringLiteral("flac")}},
        {QStringLiteral("mp3"), {QStringLiteral("mp3")}},
        {QStringLiteral("flac"), {QStringLiteral("flac")}},
    };
    // Keys are lower case without a dot, hence the normalising; a missing or unlisted extension
    // yields an empty list.
    return byExtension.value(info.value(QLatin1String("ext")).toString().trimmed().toLower());
}

} // namespace FetchedCodecs
