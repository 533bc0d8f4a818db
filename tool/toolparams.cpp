/*
 * Reads a job description from a JSON file and turns it into checked ToolParams. readToolParams
 * takes the bytes from disk up to a size limit and hands them to parseToolParams, which picks the
 * mode, copies the fields and lets checkParams test what that mode needs. textOf and flagOf turn a
 * value of the wrong type into an empty string or false instead of an error, so a required field
 * is caught by the checks, not by the reading. A failure at any stage returns a result with an
 * error text, and ok is set only after the last check.
 */
#include "tool/toolparams.h"

#include "tool/formatpreset.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes numbers and flags as well as strings, so "320" and 320 give the same text. A missing key,
// a null, an array or an object gives an empty string.
QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return QString();
}

// The number 2 counts as set, the text "2" does not: of the texts only "1" and "true", in any
// case, do. A missing key is false.
bool flagOf(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    const QString text = value.toString().trimmed();
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
}

ToolParamsResult failure(const QString &error)
{
    ToolParamsResult result;
    result.error = error;
    return result;
}

ProxySettings proxyOf(const QJsonObject &object)
{
    ProxySettings proxy;
    proxy.host = textOf(object.value(QLatin1String("host"))).trimmed();
    proxy.port = textOf(object.value(QLatin1String("port"))).trimmed();
    // Unlike the host and the port, the user name and the password are not trimmed, as blanks may
    // belong to them.
    proxy.username = textOf(object.value(QLatin1String("username")));
    proxy.password = textOf(object.value(QLatin1String("password")));
    return proxy;
}

// The order of the tests decides when several keys are present. A file with both "downloader" and
// "converter" is a download whose converter part supplies the preset and the bit rate; only
// without a downloader does it become a conversion. A section that is not an object reads as an
// empty one and counts as absent.
ToolMode modeOf(const QJsonObject &root)
{
    const QJsonObject downloader = root.value(QLatin1String("downloader")).toObject();
    const QJsonObject converter = root.value(QLatin1String("converter")).toObject();
    // Even an empty object chooses this mode; checkAlbumTracks then reports that the tracks are
    // missing.
    if (root.value(QLatin1String("album_gain")).isObject())
        return ToolMode::AlbumGain;
    if (flagOf(root.value(QLatin1String("sniff_only"))))
        return ToolMode::SniffOnly;
    if (flagOf(downloader.value(QLatin1String("playlist"))))
        return ToolMode::Playlist;
    if (!downloader.isEmpty())
        return ToolMode::Download;
    if (!converter.isEmpty())
        return ToolMode::Conversion;
    // With neither section present, the address can still come from the "url" key of the root.
    return ToolMode::SniffOnly;
}

QString checkJobFolder(const ToolParams &params)
{
    if (params.savePath.isEmpty())
        return QStringLiteral("The parameter file names no \"save_path\".");
    // A relative path is refused with the same message, since its meaning would depend on the
    // working directory.
    if (!QFileInfo(params.savePath).isDir() || !QFileInfo(params.savePath).isAbsolute())
        return QStringLiteral("The save folder does not exist: ") + params.savePath;
    if (!QFileInfo(params.presetPath).isFile())
        return QStringLiteral("The format preset does not exist: ") + params.presetPath;
    // A broken preset or a quality it does not know is bad input, reported before the job
    // starts, never replaced by some default.
    FormatPreset preset;
    QString error;
    if (!preset.load(params.presetPath, &error))
        return error;
    // The value is cut to 64 characters in the message, so a huge one cannot flood it.
    if (!preset.knowsQuality(params.bitRate))
        return QStringLiteral("Unknown audio quality: \"%1\"").arg(params.bitRate.left(64));
    return QString();
}

// Each track is checked when its turn comes: one the user deleted meanwhile is left out, the
// rest of the album is still tagged.
QString checkAlbumTracks(const QJsonArray &tracks)
{
    return tracks.isEmpty() ? QStringLiteral("The album names no tracks.") : QString();
}

QString checkParams(const ToolParams &params)
{
    // Album gain and conversion return before the address is tested, as they need none. Of the
    // remaining modes only a download needs the save folder and the preset; sniffing and playlists
    // pass with a web address alone.
    if (params.mode == ToolMode::AlbumGain)
        return checkAlbumTracks(params.albumTracks);
    if (params.mode == ToolMode::Conversion) {
        const QFileInfo source(params.inputFile);
        if (params.inputFile.isEmpty() || !source.isFile() || !source.isReadable())
            return QStringLiteral("The source file does not exist: ") + params.inputFile;
        return checkJobFolder(params);
    }
    if (!isWebUrl(params.url))
        return QStringLiteral("Not an http or https address: ") + params.url;
    if (params.mode == ToolMode::Download)
        return checkJobFolder(params);
    return QString();
}

} // namespace

bool isWebUrl(const QString &text)
{
    // Strict parsing makes a malformed address invalid where the tolerant mode would try to repair
    // it. The host is tested as well, because a scheme alone does not make an address.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

QStringList secretsOf(const ToolParams &params)
{
    // One password can have several spellings: "p%40ss" in the address is "p@ss" once decoded. The
    // list holds both, so that a text quoting either form can be matched.
    QStringList secrets{params.proxy.password};
    const QUrl url(params.url);
    secrets << url.password(QUrl::FullyDecoded);
    // The password as the address spells it, whatever its percent-encoding.
    const int scheme = params.url.indexOf(QLatin1String("://"));
    if (scheme > 0) {
        // The authority ends at the first slash, question mark or hash, so an @ further on in the
        // path is not taken for the end of the login.
        const QString authority = params.url.mid(scheme + 3).section(QRegularExpression(QStringLiteral("[/?#]")), 0, 0);
        // The last @ and the first colon enclose the password: in "user:a@b@host" they are at 8
        // and 4, which gives the 3 characters "a@b". In "user@host:80" the colon comes after the @
        // and belongs to the port, so nothing is added.
        const int at = authority.lastIndexOf(QLatin1Char('@'));
        const int colon = authority.indexOf(QLatin1Char(':'));
        if (at > 0 && colon >= 0 && colon < at)
            secrets << authority.mid(colon + 1, at - colon - 1);
    }
    // A job without passwords has added empty strings above; they go, and equal spellings are kept
    // once.
    secrets.removeAll(QString());
    secrets.removeDuplicates();
    return secrets;
}

QString modeName(ToolMode mode)
{
    // Without a default label, a compiler that checks switches can point out a new mode that has
    // no name here.
    switch (mode) {
    case ToolMode::Download: return QStringLiteral("download");
    case ToolMode::SniffOnly: return QStringLiteral("sniff_only");
    case ToolMode::Playlist: return QStringLiteral("playlist");
    case ToolMode::Conversion: return QStringLiteral("conversion");
    case ToolMode::AlbumGain: return QStringLiteral("album_gain");
    }
    return QString();
}

ToolParamsResult readToolParams(const QString &path)
{
    const QString unreadable = QStringLiteral("The parameter file cannot be read: ") + path;
    // Non-blocking, so that a FIFO cannot hold the tool; only a regular file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(unreadable);
    struct stat info;
    // Tests the open descriptor and not the path, so the file checked is the very one read below,
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure(QStringLiteral("The parameter file is not a regular file: ") + path);
    }
    QByteArray json;
    char buffer[65536];
    // Reading goes on until the limit is passed, not just reached, so that the test after the loop
    // can tell a file that is too large from one of exactly the limit. At most one buffer more
    // than the limit is held, however large the file is.
    while (json.size() <= kMaxParamFileBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before it read anything; it is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return failure(unreadable);
        }
        if (got == 0)
            break;
        json.append(buffer, int(got));
    }
    ::close(fd);
    if (json.size() > kMaxParamFileBytes)
        return failure(QStringLiteral("The parameter file is larger than 1 MB: ") + path);
    return parseToolParams(json);
}

ToolParamsResult parseToolParams(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Valid JSON with an array at the top is refused too, since the fields below are looked up by
    // key.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return failure(QStringLiteral("The parameter file is not a JSON object."));

    const QJsonObject root = document.object();
    const QJsonObject downloader = root.value(QLatin1String("downloader")).toObject();
    const QJsonObject converter = root.value(QLatin1String("converter")).toObject();

    ToolParams params;
    // Chosen before the fields are copied, because the conversion block further down depends on
    // it.
    params.mode = modeOf(root);
    params.ffmpegLocation = textOf(root.value(QLatin1String("ffmpeg_location")));
    params.logPath = textOf(root.value(QLatin1String("log_path")));
    params.ytdlpPath = textOf(root.value(QLatin1String("ytdlp_path")));
    params.ytdlpVersion = textOf(root.value(QLatin1String("ytdlp_version"))).trimmed().left(64);
    params.jsRuntime = textOf(root.value(QLatin1String("js_runtime")));
    params.uuid = textOf(root.value(QLatin1String("uuid")));
    if (params.uuid.isEmpty())
        params.uuid = textOf(downloader.value(QLatin1String("uuid")));
    params.url = textOf(downloader.value(QLatin1String("url"))).trimmed();
    // The downloader's address wins over the root's, while for the uuid above the root comes
    // first.
    if (params.url.isEmpty())
        params.url = textOf(root.value(QLatin1String("url"))).trimmed();
    params.savePath = textOf(downloader.value(QLatin1String("save_path")));
    params.addPlaylistIndex = flagOf(downloader.value(QLatin1String("add_playlist_index")));
    params.reversePlaylistIndex = flagOf(downloader.value(QLatin1String("playlist_reverse_index")));
    params.saveTags = flagOf(downloader.value(QLatin1String("save_id3")));
    params.readCookie = flagOf(downloader.value(QLatin1String("read_cookie")));
    params.splitChapters = flagOf(downloader.value(QLatin1String("split_chapters")));
    params.cookieBrowser = textOf(root.value(QLatin1String("cookie_browser"))).trimmed();
    params.lyricLanguage = textOf(downloader.value(QLatin1String("lyric"))).trimmed();
    params.lyricsService = textOf(downloader.value(QLatin1String("lyrics_service"))).trimmed();
    params.sponsorBlockService = textOf(downloader.value(QLatin1String("sponsorblock_service"))).trimmed();
    params.proxy = proxyOf(downloader.value(QLatin1String("proxy")).toObject());
    params.presetPath = textOf(converter.value(QLatin1String("preset")));
    params.bitRate = textOf(converter.value(QLatin1String("audio")).toObject().value(QLatin1String("bit_rate")));
    // The converter's bit rate wins; the downloader's "audio_quality" only fills in when it is
    // missing or empty.
    if (params.bitRate.isEmpty())
        params.bitRate = textOf(downloader.value(QLatin1String("audio_quality")));
    params.loudnessTags = flagOf(converter.value(QLatin1String("loudness_tags")));
    params.albumTracks = root.value(QLatin1String("album_gain")).toObject().value(QLatin1String("tracks")).toArray();
    // modeOf picks this mode only when the downloader section is empty, so the save folder has to
    // come from the converter's.
    if (params.mode == ToolMode::Conversion) {
        params.inputFile = textOf(converter.value(QLatin1String("input")));
        params.sourceFacts = converter.value(QLatin1String("source")).toObject();
        params.savePath = textOf(converter.value(QLatin1String("save_path")));
    }

    // Runs once the fields are filled, as the checks read values whose source depends on the mode.
    // Only the first problem found is reported.
    const QString error = checkParams(params);
    if (!error.isEmpty())
        return failure(error);
    ToolParamsResult result;
    result.ok = true;
    result.params = params;
    return result;
}
