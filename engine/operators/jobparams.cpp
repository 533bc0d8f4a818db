/*
 * Builds the JSON objects that describe one job to the tool, from the saved settings, the options
 * of the task and the folders of the application. Each kind of job has its own builder, which
 * fills nested "downloader" or "converter" objects and puts them into a root object last. Jobs
 * that open a web page also pass through withYtDlp(), which adds the cookie and engine choices.
 * paramFileBytes() then turns the finished object into the bytes of the parameter file.
 */
#include "engine/operators/jobparams.h"

#include "app/appfolders.h"
#include "app/proxycredentials.h"
#include "app/settingskeys.h"
#include "app/systemhelpers.h"
#include "engine/operators/jobengine.h"
#include "engine/operators/toolprogram.h"

#include <QDebug>
#include <QJsonDocument>
#include <QSettings>
#include <QUuid>

namespace {

QString boolText(bool value)
{
    // A plain bool would be written as an unquoted JSON true, not as the string the tool reads.
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString presetPath(const QString &formatKey)
{
    // The format name is lowered to match the file name: a setting of "MP3" gives
    // "formats/mp3.json" below the tool's folder.
    const QString path = toolDir() + QLatin1String("/formats/")
                         + QSettings().value(formatKey).toString().toLower() + QLatin1String(".json");
    qDebug() << "convertJsonPath" << path;
    return path;
}

QJsonObject audioObject(const QString &bitRate)
{
    return {{QStringLiteral("bit_rate"), bitRate}};
}

// The yt-dlp and JavaScript runtime the engine manager chose for this job, and the browser
// whose cookies it may read ("auto": the tool finds this user's profiles).
QJsonObject withYtDlp(QJsonObject root)
{
    // A setting that was never stored reads as an empty string and becomes "auto", so the key is
    // present either way.
    const QString browser = QSettings().value(kDownload_CookieBrowser).toString();
    root.insert(QStringLiteral("cookie_browser"), browser.isEmpty() ? QStringLiteral("auto") : browser);
    return withJobEngine(std::move(root));
}

// The choice made for this task (the playlist dialog asks for one address with chapters),
// else the preference.
bool splitsChapters(const QMap<QString, QString> &options)
{
    // Looking the key up, rather than reading a default, tells "not chosen" from "chosen off": a
    // task with "false" stays unsplit even when the preference is on.
    const auto chosen = options.constFind(QStringLiteral("split_chapters"));
    if (chosen != options.cend())
        return *chosen == QLatin1String("true");
    return QSettings().value(kDownload_SplitChapters).toBool();
}

// The tool measures each result and writes its ReplayGain tags; absent when the option is off,
// so that a job runs exactly as it would without it.
void addLoudnessTags(QJsonObject *converter)
{
    if (QSettings().value(kAudio_LoudnessTags).toBool())
        converter->insert(QStringLiteral("loudness_tags"), QStringLiteral("true"));
}

QString readCookieText()
{
    return boolText(QSettings().value(kDownload_ReadCookie).toBool());
}

QString serviceUrl(const QString &key, const QString &standard)
{
    // Trimming first makes a setting of blanks count as empty, so it falls back to the standard
    // address too.
    const QString url = QSettings().value(key).toString().trimmed();
    return url.isEmpty() ? standard : url;
}

// The web services the user allowed the tool to ask; the tool asks none that is not named.
void addServices(QJsonObject &downloader, bool lyrics)
{
    QSettings settings;
    // Two settings must agree here: the job wants lyrics at all, and the lookup service is
    // enabled. SponsorBlock below depends on its own switch alone.
    if (lyrics && settings.value(kLyrics_LookupEnabled).toBool()) {
        downloader.insert(QStringLiteral("lyrics_service"),
                          serviceUrl(kLyrics_ServiceUrl, kLyrics_ServiceUrl_Standard));
    }
    if (settings.value(kSponsorBlock_Enabled).toBool()) {
        downloader.insert(QStringLiteral("sponsorblock_service"),
                          serviceUrl(kSponsorBlock_ServiceUrl, kSponsorBlock_ServiceUrl_Standard));
    }
}

} // namespace

QJsonObject proxyParams()
{
    QSettings settings;
    const QString host = settings.value(kProxy_Setting_Http).toString();
    const QString port = settings.value(kProxy_Setting_Port).toString();
    // Half an address is treated as none: a host without a port leaves out protocol, host and
    // port, and through the next line the login as well.
    const bool complete = !host.isEmpty() && !port.isEmpty();
    const bool login = complete && settings.value(kProxy_Setting_Authorization).toBool();

    QJsonObject proxy;
    if (complete) {
        proxy.insert(QStringLiteral("protocol"), QStringLiteral("http"));
        proxy.insert(QStringLiteral("host"), host);
        proxy.insert(QStringLiteral("port"), port);
    }
    // Both login keys are inserted in every case, as empty texts without a login, so the object is
    // never empty even when no address is set.
    proxy.insert(QStringLiteral("username"),
                 login ? settings.value(kProxy_Setting_Login).toString() : QString());
    // The password comes from the keyring through the credentials of the run, never the file.
    proxy.insert(QStringLiteral("password"), login ? ProxyCredentials::password() : QString());
    return proxy;
}

QJsonObject downloadParams(const QString &url, const QMap<QString, QString> &options,
                           const QString &tempDir)
{
    QSettings settings;
    const QString quality = settings.value(kDownload_AudioQuality).toString();
    // Options are texts, and a missing key reads as an empty string, so only the exact word "true"
    // turns numbering on.
    const bool numbered = options.value(QStringLiteral("add_playlist_index")) == QLatin1String("true");

    QJsonObject downloader{
        {QStringLiteral("url"), url},
        {QStringLiteral("media_type"), QStringLiteral("audio")},
        {QStringLiteral("audio_quality"), quality},
        {QStringLiteral("add_playlist_index"), boolText(numbered)},
        {QStringLiteral("save_path"), tempDir},
        {QStringLiteral("save_id3"), QStringLiteral("true")},
        {QStringLiteral("uuid"), jobUuid()},
        {QStringLiteral("read_cookie"), readCookieText()},
    };
    // Only when asked for: with it off the file is what it always was.
    if (splitsChapters(options))
        downloader.insert(QStringLiteral("split_chapters"), QStringLiteral("true"));
    if (numbered) {
        // The flag is the opposite of the order: "Newest first" gives "false", while any other
        // text or a missing option gives "true". Without numbering the key is left out.
        const bool newestFirst = options.value(QStringLiteral("playlistOrderMode"))
                                 == QLatin1String("Newest first");
        downloader.insert(QStringLiteral("playlist_reverse_index"), boolText(!newestFirst));
    }
    // This one preference controls both the "lyric" language below and whether addServices() may
    // name the lyrics service.
    const bool lyrics = settings.value(kDownload_AutoDownSubtitle).toBool();
    if (lyrics) {
        const QString language = settings.value(kDownload_Subtitle).toString();
        const QString code = subtitleLanguageCode(language);
        qDebug() << "getSubtitleLanguageCode:" << language << "code:" << code;
        downloader.insert(QStringLiteral("lyric"), code);
    }
    // Everything must be in the downloader object before the root is built: QJsonObject is a
    // value, so a key added after that would not reach the job.
    addServices(downloader, lyrics);
    if (settings.value(kProxy_Setting_Enable).toBool())
        downloader.insert(QStringLiteral("proxy"), proxyParams());

    // "input" and "save_path" hold the word "downloader" where convertParams() has real paths,
    // since the file to convert does not exist yet when this is written.
    QJsonObject converter{
        {QStringLiteral("input"), QStringLiteral("downloader")},
        {QStringLiteral("preset"), presetPath(kDownload_AudioFormat)},
        {QStringLiteral("save_path"), QStringLiteral("downloader")},
        {QStringLiteral("isNeedConvert"), QStringLiteral("true")},
        {QStringLiteral("audio"), audioObject(quality)},
    };
    addLoudnessTags(&converter);
    return withYtDlp({
        {QStringLiteral("ffmpeg_location"), QString(appDir() + QLatin1Char('/'))},
        {QStringLiteral("log_path"), logDir()},
        {QStringLiteral("downloader"), downloader},
        {QStringLiteral("converter"), converter},
    });
}

QJsonObject convertParams(const QString &source, const QMap<QString, QString> &options,
                          const QString &tempDir, const QJsonObject &sourceFacts)
{
    qDebug() << "====================params: " << options;
    QJsonObject root{
        {QStringLiteral("ffmpeg_location"), QString(appDir() + QLatin1Char('/'))},
        {QStringLiteral("log_path"), logDir()},
    };
    // The options go in before "converter" and "uuid" because insert() replaces an existing key:
    // an option of either name cannot displace the job's own value. It would, however, replace
    // "ffmpeg_location" or "log_path", which are set above.
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        root.insert(it.key(), it.value());
    // The source is a local file, so this job has no "downloader" object and skips withYtDlp(): no
    // cookies, yt-dlp or JavaScript runtime are passed.
    QJsonObject converter{
        {QStringLiteral("audio"), audioObject(convertBitRate(QSettings().value(kConvert_AudioQuality).toString()))},
        {QStringLiteral("input"), source},
        {QStringLiteral("preset"), presetPath(kConvert_AudioFormat)},
        {QStringLiteral("save_path"), tempDir},
        {QStringLiteral("isNeedConvert"), QStringLiteral("true")},
    };
    // What adding the file learnt of it spares the tool a second probe.
    if (!sourceFacts.isEmpty())
        converter.insert(QStringLiteral("source"), sourceFacts);
    addLoudnessTags(&converter);
    root.insert(QStringLiteral("converter"), converter);
    root.insert(QStringLiteral("uuid"), jobUuid());
    return root;
}

QJsonObject sniffOnlyParams(const QString &url)
{
    // The address stands at the top level here, not inside a "downloader" object as in the
    // download and playlist jobs.
    return withYtDlp({{QStringLiteral("url"), url}, {QStringLiteral("sniff_only"), QStringLiteral("true")}});
}

QJsonObject playlistParams(const QString &url)
{
    QJsonObject downloader{
        {QStringLiteral("url"), url},
        {QStringLiteral("playlist"), QStringLiteral("true")},
        {QStringLiteral("read_cookie"), readCookieText()},
    };
    if (QSettings().value(kProxy_Setting_Enable).toBool())
        downloader.insert(QStringLiteral("proxy"), proxyParams());
    return withYtDlp({{QStringLiteral("downloader"), downloader}, {QStringLiteral("log_path"), logDir()}});
}

QJsonObject albumGainParams(const QJsonArray &tracks)
{
    // With neither a "downloader" nor a "converter" object, "album_gain" is the only work this job
    // names.
    return {{QStringLiteral("ffmpeg_location"), QString(appDir() + QLatin1Char('/'))},
            {QStringLiteral("log_path"), logDir()},
            {QStringLiteral("uuid"), jobUuid()},
            {QStringLiteral("album_gain"), QJsonObject{{QStringLiteral("tracks"), tracks}}}};
}

QString convertBitRate(const QString &quality)
{
    // The match is case-sensitive, and an empty setting also ends up as "origin".
    if (!quality.contains(QLatin1String("Kb/s")))
        return QStringLiteral("origin");
    // replace() changes the string in place, so it needs a copy of the const argument.
    QString bitRate = quality;
    return bitRate.replace(QLatin1String("Kb/s"), QLatin1String("K"));
}

QString jobUuid()
{
    // toString() gives "{1b4e28ba-2fa1-...}": starting at 1 skips the brace, and 8 characters stop
    // before the first hyphen, leaving "1b4e28ba".
    return QUuid::createUuid().toString().mid(1, 8);
}

QByteArray paramFileBytes(const QJsonObject &params, bool local8Bit)
{
    // toJson() yields UTF-8. The check below adds a newline only if the text lacks one, so it
    // never ends with two.
    QByteArray json = QJsonDocument(params).toJson(QJsonDocument::Indented);
    if (!json.endsWith('\n'))
        json += '\n';
    // The local encoding may lack some characters, and those do not survive this conversion; the
    // default keeps the UTF-8 bytes unchanged.
    return local8Bit ? QString::fromUtf8(json).toLocal8Bit() : json;
}
