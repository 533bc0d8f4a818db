/*
 * Builds the argument lists, standard input and environment for yt-dlp's download, sniff and
 * playlist runs. Each list shuts out the user's own yt-dlp configuration, adds the options of its
 * mode and ends in withUrl(), which puts the address last. Logins stay out of the arguments: the
 * proxy's goes into the environment and the address's into standard input. A caller therefore has
 * to check needsStandardInput() and, when it is true, write urlForStandardInput() to the process.
 */
#include "tool/ytdlpcommand.h"

#include <QRegularExpression>
#include <QUrl>

namespace YtDlpCommand {

// The same constants build the templates here and are matched in ytdlpoutput.cpp, where the tag's
// length, trailing space included, is cut off to reach the JSON.
const QLatin1String kInfoTag("vidoray:info ");
const QLatin1String kProgressTag("vidoray:progress ");
const QLatin1String kMediaName(".media.download");
const QLatin1String kCoverName(".thumb");
const QLatin1String kSubtitleName(".subs");

namespace {

// Two limits keep a run to one item: --no-playlist picks the video when an address names both a
// video and a list, and --playlist-items 1 takes the first entry when it names only a list.
QStringList commonArguments(const Context &context)
{
    QStringList arguments{QStringLiteral("--ignore-config"), QStringLiteral("--no-colors"),
                          QStringLiteral("--no-playlist"), QStringLiteral("--playlist-items"),
                          QStringLiteral("1")};
    if (!context.cookieBrowser.isEmpty())
        arguments << QStringLiteral("--cookies-from-browser") << context.cookieBrowser;
    if (!context.jsRuntime.isEmpty())
        arguments << QStringLiteral("--js-runtimes") << context.jsRuntime;
    if (!context.ffmpeg.isEmpty())
        arguments << QStringLiteral("--ffmpeg-location") << context.ffmpeg;
    return arguments;
}

// Has to be the last step, since an option appended after "--" would be read as another address.
QStringList withUrl(QStringList arguments, const Context &context)
{
    if (needsStandardInput(context.url))
        return arguments << QStringLiteral("--batch-file") << QStringLiteral("-");
    // Nothing after "--" can read as an option, whatever the address holds.
    arguments << QStringLiteral("--") << context.url;
    return arguments;
}

QStringList subtitleArguments(const QString &language)
{
    // The code becomes part of a pattern, so one that fails the check adds no subtitle options at
    // all. An empty language, meaning no subtitles, ends here too.
    if (!isLanguageCode(language))
        return {};
    // "en" gives "en,en-.*", which covers "en" and regional forms such as "en-US".
    return {QStringLiteral("--write-subs"), QStringLiteral("--write-auto-subs"),
            QStringLiteral("--sub-langs"), language + QLatin1String(",") + language + QLatin1String("-.*"),
            QStringLiteral("--sub-format"), QStringLiteral("vtt/srt/best"),
            QStringLiteral("-o"), QLatin1String("subtitle:") + kSubtitleName};
}

} // namespace

bool needsStandardInput(const QString &url)
{
    // A user name without a password is enough to keep the address off the command line.
    const QUrl address(url);
    return !address.userInfo().isEmpty() || !address.password().isEmpty();
}

QByteArray urlForStandardInput(const QString &url)
{
    // One line of yt-dlp's batch file; the address was checked and holds no line break.
    return url.toUtf8() + '\n';
}

QStringList downloadArguments(const Context &context)
{
    QStringList arguments = commonArguments(context);
    // Audio alone is preferred, with the best combined file as the fallback. --print would
    // otherwise make yt-dlp simulate and go quiet, so --no-simulate and --progress switch the
    // download and its reports back on. An -o value prefixed with "thumbnail:" or "subtitle:"
    // names only that kind of file and leaves the media's name alone.
    arguments << QStringLiteral("-f") << QStringLiteral("bestaudio/best")
              << QStringLiteral("-o") << kMediaName
              << QStringLiteral("--continue") << QStringLiteral("--no-mtime")
              // yt-dlp writes in blocks that grow with the speed, to megabytes, which leave the
              // partial file a second behind what arrived; FFmpeg encoding while it downloads
              // follows closely behind fixed 64 KB blocks.
              << QStringLiteral("--buffer-size") << QStringLiteral("64K") << QStringLiteral("--no-resize-buffer")
              << QStringLiteral("--fixup") << QStringLiteral("never")
              << QStringLiteral("--no-simulate") << QStringLiteral("--progress") << QStringLiteral("--newline")
              << QStringLiteral("--progress-template")
              << QLatin1String("download:") + kProgressTag
                     + QLatin1String("%(progress.{status,downloaded_bytes,total_bytes,"
                                     "total_bytes_estimate,speed,eta,filename})j")
              << QStringLiteral("--print")
              << QLatin1String("before_dl:") + kInfoTag
                     + QLatin1String("%(.{title,thumbnail,duration,artist,creator,uploader,album,"
                                     "track,playlist_title,playlist_count,extractor_key,id,thumbnails,ext,acodec,"
                                     "requested_subtitles,chapters})j")
              << QStringLiteral("--write-thumbnail")
              << QStringLiteral("-o") << QLatin1String("thumbnail:") + kCoverName;
    arguments << subtitleArguments(context.lyricLanguage);
    return withUrl(arguments, context);
}

QStringList sniffArguments(const Context &context)
{
    QStringList arguments = commonArguments(context);
    // Without --ignore-no-formats-error, a page with no downloadable format would end in an error
    // instead of printing its facts.
    arguments << QStringLiteral("--simulate") << QStringLiteral("--ignore-no-formats-error")
              << QStringLiteral("--print")
              << QLatin1String("video:") + kInfoTag
                     + QLatin1String("%(.{title,thumbnail,duration,playlist_count,extractor_key,id,chapters})j");
    return withUrl(arguments, context);
}

QStringList playlistArguments(const Context &context)
{
    // commonArguments() is not used because it would cut the list to its first entry.
    // --flat-playlist lists the entries without opening each one, and the result is a single JSON
    // object without a tag, so parseInfo() does not apply to it.
    QStringList arguments{QStringLiteral("--ignore-config"), QStringLiteral("--no-colors"),
                          QStringLiteral("--yes-playlist"), QStringLiteral("--flat-playlist"),
                          QStringLiteral("--dump-single-json")};
    if (!context.cookieBrowser.isEmpty())
        arguments << QStringLiteral("--cookies-from-browser") << context.cookieBrowser;
    if (!context.jsRuntime.isEmpty())
        arguments << QStringLiteral("--js-runtimes") << context.jsRuntime;
    return withUrl(arguments, context);
}

QString proxyUrl(const ProxySettings &proxy)
{
    if (!proxy.isSet())
        return QString();
    QString url = QStringLiteral("http://");
    if (!proxy.username.isEmpty()) {
        // Encoding keeps signs in the login from being read as separators: the password "p@ss:1"
        // becomes "p%40ss%3A1".
        url += QString::fromLatin1(QUrl::toPercentEncoding(proxy.username)) + QLatin1Char(':')
            + QString::fromLatin1(QUrl::toPercentEncoding(proxy.password)) + QLatin1Char('@');
    }
    return url + proxy.host + QLatin1Char(':') + proxy.port;
}

QProcessEnvironment environment(const ProxySettings &proxy, QProcessEnvironment base)
{
    // yt-dlp speaks UTF-8 whatever the locale, so titles arrive intact.
    base.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    base.insert(QStringLiteral("PYTHONUTF8"), QStringLiteral("1"));
    // Without a proxy of the job's own, proxy variables inherited in base stay in force.
    if (!proxy.isSet())
        return base;
    const QStringList names = base.keys();
    for (const QString &name : names) {
        // Both spellings, such as HTTP_PROXY and http_proxy, are in use. A leftover ALL_PROXY or
        // NO_PROXY could also send some addresses another way than the job's proxy.
        if (name.endsWith(QLatin1String("_proxy"), Qt::CaseInsensitive))
            base.remove(name);
    }
    const QString url = proxyUrl(proxy);
    base.insert(QStringLiteral("http_proxy"), url);
    // The variable's name refers to the addresses fetched; the proxy itself is still reached over
    // http.
    base.insert(QStringLiteral("https_proxy"), url);
    return base;
}

bool isLanguageCode(const QString &code)
{
    // \z matches only at the very end, where $ would also let a trailing line break through. "en",
    // "pt-BR" and "zh-Hans-CN" pass; "en,de" and "en.*" do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*\\z"));
    return pattern.match(code).hasMatch();
}

} // namespace YtDlpCommand
