#pragma once

#include "tool/toolparams.h"

#include <QProcessEnvironment>
#include <QStringList>

// The argument lists and environment of the one yt-dlp run of each job. yt-dlp only fetches:
// it runs in the job's folder, writes fixed names there and reports through JSON templates.
namespace YtDlpCommand {

// Prefixes of the lines our templates make yt-dlp print.
extern const QLatin1String kInfoTag;
extern const QLatin1String kProgressTag;
// Fixed names inside the job's folder: the fetched media, its cover, its subtitles. They
// start with a dot, which no name made from a title does.
extern const QLatin1String kMediaName;
extern const QLatin1String kCoverName;
extern const QLatin1String kSubtitleName;

struct Context
{
    QString url;            // as the site must see it
    QString cookieBrowser;  // empty: no cookies
    QString ffmpeg;         // empty: yt-dlp looks itself
    QString lyricLanguage;  // empty: no subtitles
    QString jsRuntime;      // empty: yt-dlp's default runtimes
};

// An address with a login (user:password@) goes to yt-dlp through its standard input, never
// on the command line, which every local user can read: the job writes urlForStandardInput
// there and closes it.
bool needsStandardInput(const QString &url);
QByteArray urlForStandardInput(const QString &url);

QStringList downloadArguments(const Context &context);
QStringList sniffArguments(const Context &context);
QStringList playlistArguments(const Context &context);

// The environment of yt-dlp: the proxy, with its login, goes here and never on the command
// line, which every local user can read.
QProcessEnvironment environment(const ProxySettings &proxy, QProcessEnvironment base);
QString proxyUrl(const ProxySettings &proxy);

// True for a language code that is safe inside yt-dlp's language patterns.
bool isLanguageCode(const QString &code);

} // namespace YtDlpCommand
