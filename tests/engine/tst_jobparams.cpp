/*
 * Checks the JSON that downloadParams(), playlistParams(), sniffOnlyParams() and convertParams()
 * write for a job. A test sets stored settings or the task's own options where it needs them,
 * builds one or more jobs and reads keys back. The settings are shared state, so init() puts them
 * back to the defaults before each data line. Switches are written as strings, and an option that
 * is off often has no key at all, so absence is checked as well as content.
 */
#include "app/appfolders.h"
#include "app/proxycredentials.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/operators/jobparams.h"
#include "enginemgr/ytdlpchoice.h"
#include "tests/common/testenvironment.h"

#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Stores the login and the password even with authorization off, so the "without login" line shows
// that the switch, and not a missing login, keeps the username empty. The password goes through
// ProxyCredentials and not through a settings key of this function.
void setProxy(bool enable, const QString &host, const QString &port, bool authorization)
{
    QSettings settings;
    settings.setValue(kProxy_Setting_Enable, enable);
    settings.setValue(kProxy_Setting_Http, host);
    settings.setValue(kProxy_Setting_Port, port);
    settings.setValue(kProxy_Setting_Authorization, authorization);
    settings.setValue(kProxy_Setting_Login, QStringLiteral("me"));
    ProxyCredentials::setPassword(QStringLiteral("s3cret"));
}

// Sorted, so an expected list must be written in alphabetical order; for a missing object the list
// is empty.
QStringList keys(const QJsonObject &object)
{
    QStringList list = object.keys();
    list.sort();
    return list;
}

} // namespace

class TestJobParams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the application does at start: jobs run the engine manager's choice of yt-dlp.
        YtDlpChoice::installAsJobEngine();
    }

    // The defaults have to be written after clear(): tests read settings without a fallback value,
    // such as the cookie browser, which must be "auto". Clearing also drops what the line before
    // has stored, for instance a proxy or a yt-dlp path, which would add keys to the next job.
    void init()
    {
        initSettingsDefaults();
        QSettings().clear();
        initSettingsDefaults();
    }

    void downloadJob()
    {
        // The address carries a playlist name in ovdl_pname; it must arrive in the job unchanged,
        // parameter included.
        const QJsonObject root = downloadParams(QStringLiteral("https://x.org/a?ovdl_pname=L"), {},
                                                QStringLiteral("/t/1_abc"));
        QCOMPARE(root.value(QLatin1String("ffmpeg_location")).toString(), appDir() + QLatin1Char('/'));
        QCOMPARE(root.value(QLatin1String("log_path")).toString(), logDir());
        const QJsonObject downloader = root.value(QLatin1String("downloader")).toObject();
        // Compares the full set of keys, so a key written without need fails here: split_chapters,
        // playlist_reverse_index, proxy and the service addresses must be absent with the
        // defaults. The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(keys(downloader),
                 (QStringList{QStringLiteral("add_playlist_index"), QStringLiteral("audio_quality"),
                              QStringLiteral("lyric"), QStringLiteral("media_type"),
                              QStringLiteral("read_cookie"), QStringLiteral("save_id3"),
                              QStringLiteral("save_path"), QStringLiteral("url"), QStringLiteral("uuid")}));
        QCOMPARE(downloader.value(QLatin1String("url")).toString(), QStringLiteral("https://x.org/a?ovdl_pname=L"));
        // Switches are the strings "true" and "false"; a JSON bool would fail, as toString() gives
        // an empty string for it.
        QCOMPARE(downloader.value(QLatin1String("add_playlist_index")).toString(), QStringLiteral("false"));
        QCOMPARE(downloader.value(QLatin1String("lyric")).toString(), QStringLiteral("en"));
        QCOMPARE(downloader.value(QLatin1String("audio_quality")).toString(), QStringLiteral("320Kb/s"));
        QCOMPARE(downloader.value(QLatin1String("read_cookie")).toString(), QStringLiteral("false"));
        QCOMPARE(downloader.value(QLatin1String("uuid")).toString().size(), 8);

        const QJsonObject converter = root.value(QLatin1String("converter")).toObject();
        QCOMPARE(converter.value(QLatin1String("preset")).toString(), appDir() + QLatin1String("/formats/mp3.json"));
        // The input is the word "downloader" and not a path; a conversion job has the path of its
        // file here.
        QCOMPARE(converter.value(QLatin1String("input")).toString(), QStringLiteral("downloader"));
        // Keeps the "Kb/s" form, whereas conversionJob() expects a shortened one such as 128K.
        QCOMPARE(converter.value(QLatin1String("audio")).toObject().value(QLatin1String("bit_rate")).toString(),
                 QStringLiteral("320Kb/s"));
    }

    // The task's own choice (the playlist dialog's, for one address with chapters) wins over
    // the preference; with neither the file carries no such key.
    void splitByChapters_data()
    {
        // An empty choice stands for a task without that option, and an empty written value for a
        // missing key.
        QTest::addColumn<bool>("preference");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("written");
        QTest::newRow("off") << false << QString() << QString();
        QTest::newRow("preference on") << true << QString() << QStringLiteral("true");
        QTest::newRow("chosen for the task") << false << QStringLiteral("true") << QStringLiteral("true");
        // Declining beats the preference by leaving the key out, not by writing "false".
        QTest::newRow("declined for the task") << true << QStringLiteral("false") << QString();
    }

    void splitByChapters()
    {
        QFETCH(bool, preference);
        QFETCH(QString, choice);
        QFETCH(QString, written);
        QSettings().setValue(kDownload_SplitChapters, preference);
        QMap<QString, QString> options;
        if (!choice.isEmpty())
            options.insert(QStringLiteral("split_chapters"), choice);
        const QJsonObject downloader =
            downloadParams(QStringLiteral("https://x.org"), options, QStringLiteral("/t")).value(QLatin1String("downloader")).toObject();
        // toString() gives an empty string for a missing key as well as for an empty value, so
        // contains() has to tell them apart.
        QCOMPARE(downloader.contains(QLatin1String("split_chapters")), !written.isEmpty());
        QCOMPARE(downloader.value(QLatin1String("split_chapters")).toString(), written);
    }

    void playlistNumbering_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("reverse");
        QTest::newRow("newest first") << QStringLiteral("Newest first") << QStringLiteral("false");
        QTest::newRow("oldest first") << QStringLiteral("Oldest first") << QStringLiteral("true");
    }

    void playlistNumbering()
    {
        QFETCH(QString, order);
        QFETCH(QString, reverse);
        // The order is tested together with numbering, so both options are set; the plain job of
        // downloadJob() has no playlist_reverse_index.
        const QMap<QString, QString> options{{QStringLiteral("add_playlist_index"), QStringLiteral("true")},
                                             {QStringLiteral("playlistOrderMode"), order}};
        const QJsonObject downloader =
            downloadParams(QStringLiteral("https://x.org"), options, QStringLiteral("/t")).value(QLatin1String("downloader")).toObject();
        QCOMPARE(downloader.value(QLatin1String("add_playlist_index")).toString(), QStringLiteral("true"));
        QCOMPARE(downloader.value(QLatin1String("playlist_reverse_index")).toString(), reverse);
    }

    // The switch decides whether there is a proxy object, and the address decides what it holds.
    // Host "h" with port "8080" gives the full five keys. If either is empty, just username and
    // password stay, and the username is empty although setProxy() stores "me" and authorization
    // is on. With authorization off the five keys remain, again with an empty username.
    void proxies_data()
    {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("authorization");
        QTest::addColumn<QStringList>("proxyKeys");
        QTest::addColumn<QString>("username");
        const QStringList full{QStringLiteral("host"), QStringLiteral("password"), QStringLiteral("port"),
                               QStringLiteral("protocol"), QStringLiteral("username")};
        const QStringList loginOnly{QStringLiteral("password"), QStringLiteral("username")};
        QTest::newRow("disabled") << false << QStringLiteral("h") << QStringLiteral("8080") << true << QStringList() << QString();
        QTest::newRow("with login") << true << QStringLiteral("h") << QStringLiteral("8080") << true << full << QStringLiteral("me");
        QTest::newRow("without login") << true << QStringLiteral("h") << QStringLiteral("8080") << false << full << QString();
        QTest::newRow("empty host") << true << QString() << QStringLiteral("8080") << true << loginOnly << QString();
        QTest::newRow("empty port") << true << QStringLiteral("h") << QString() << true << loginOnly << QString();
    }

    void proxies()
    {
        QFETCH(bool, enable);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(bool, authorization);
        QFETCH(QStringList, proxyKeys);
        QFETCH(QString, username);
        setProxy(enable, host, port, authorization);
        // Built after setProxy(), so that the jobs see the new settings; reading a list has to use
        // the same proxy as a download.
        const QJsonObject jobs[] = {
            downloadParams(QStringLiteral("https://x.org"), {}, QStringLiteral("/t")).value(QLatin1String("downloader")).toObject(),
            playlistParams(QStringLiteral("https://x.org/list")).value(QLatin1String("downloader")).toObject(),
        };
        for (const QJsonObject &downloader : jobs) {
            QCOMPARE(downloader.contains(QLatin1String("proxy")), enable);
            // For the disabled proxy the missing object turns into an empty one, so the keys and
            // the username compare as empty without a branch of their own.
            const QJsonObject proxy = downloader.value(QLatin1String("proxy")).toObject();
            QCOMPARE(keys(proxy), proxyKeys);
            QCOMPARE(proxy.value(QLatin1String("username")).toString(), username);
        }
    }

    // The lyrics address needs two switches: lyrics and look-up both on. Lyrics without look-up
    // gives no address, and look-up without lyrics gives none either. The SponsorBlock address
    // depends on its own switch; its line has both lyrics switches off.
    void servicesAreNamedOnlyWhenTurnedOn_data()
    {
        QTest::addColumn<bool>("lyrics");
        QTest::addColumn<bool>("lookup");
        QTest::addColumn<bool>("sponsorBlock");
        QTest::addColumn<QString>("lyricsUrl");
        QTest::addColumn<QString>("lyricsService");
        QTest::addColumn<QString>("sponsorBlockService");
        QTest::newRow("all off") << true << false << false << QString() << QString() << QString();
        QTest::newRow("look-up on, standard address")
            << true << true << false << QString() << QStringLiteral("https://lrclib.net") << QString();
        QTest::newRow("look-up on, own address")
            << true << true << false << QStringLiteral("http://127.0.0.1:8080") << QStringLiteral("http://127.0.0.1:8080")
            << QString();
        QTest::newRow("look-up on, lyrics off") << false << true << false << QString() << QString() << QString();
        QTest::newRow("non-music parts on")
            << false << false << true << QString() << QString() << QStringLiteral("https://sponsor.ajay.app");
    }

    void servicesAreNamedOnlyWhenTurnedOn()
    {
        QFETCH(bool, lyrics);
        QFETCH(bool, lookup);
        QFETCH(bool, sponsorBlock);
        QFETCH(QString, lyricsUrl);
        QFETCH(QString, lyricsService);
        QFETCH(QString, sponsorBlockService);
        QSettings settings;
        settings.setValue(kDownload_AutoDownSubtitle, lyrics);
        settings.setValue(kLyrics_LookupEnabled, lookup);
        settings.setValue(kSponsorBlock_Enabled, sponsorBlock);
        // Stored just for the own-address line; the others leave the setting as init() made it, so
        // the standard address is what a job gets without a choice.
        if (!lyricsUrl.isEmpty())
            settings.setValue(kLyrics_ServiceUrl, lyricsUrl);
        const QJsonObject downloader = downloadParams(QStringLiteral("https://x.org"), {}, QStringLiteral("/t"))
                                           .value(QLatin1String("downloader")).toObject();
        // The value and the presence are both checked, because a switched-off service must have no
        // key, not an empty one.
        QCOMPARE(downloader.value(QLatin1String("lyrics_service")).toString(), lyricsService);
        QCOMPARE(downloader.contains(QLatin1String("lyrics_service")), !lyricsService.isEmpty());
        QCOMPARE(downloader.value(QLatin1String("sponsorblock_service")).toString(), sponsorBlockService);
        QCOMPARE(downloader.contains(QLatin1String("sponsorblock_service")), !sponsorBlockService.isEmpty());
    }

    // "128Kb/s" loses its "b/s" and becomes "128K". The match respects case: "128kb/s" is not
    // recognised and gives "origin", the same value as "Best".
    void conversionJob_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("bitRate");
        QTest::newRow("128") << QStringLiteral("128Kb/s") << QStringLiteral("128K");
        QTest::newRow("best") << QStringLiteral("Best") << QStringLiteral("origin");
        QTest::newRow("lower case unit") << QStringLiteral("128kb/s") << QStringLiteral("origin");
    }

    void conversionJob()
    {
        QFETCH(QString, quality);
        QFETCH(QString, bitRate);
        QSettings().setValue(kConvert_AudioQuality, quality);
        // The upper-case format must lead to flac.json, since file names differ by case on Linux.
        QSettings().setValue(kConvert_AudioFormat, QStringLiteral("FLAC"));
        const QJsonObject root = convertParams(QStringLiteral("/m/a b.wav"),
                                               {{QStringLiteral("media_type"), QStringLiteral("audio")}},
                                               QStringLiteral("/t/c1"));
        // For a conversion the media type and the id stand at the root, whereas the download job
        // has them inside downloader.
        QCOMPARE(root.value(QLatin1String("media_type")).toString(), QStringLiteral("audio"));
        QCOMPARE(root.value(QLatin1String("uuid")).toString().size(), 8);
        const QJsonObject converter = root.value(QLatin1String("converter")).toObject();
        QCOMPARE(converter.value(QLatin1String("input")).toString(), QStringLiteral("/m/a b.wav"));
        QCOMPARE(converter.value(QLatin1String("save_path")).toString(), QStringLiteral("/t/c1"));
        QCOMPARE(converter.value(QLatin1String("preset")).toString(), appDir() + QLatin1String("/formats/flac.json"));
        QCOMPARE(converter.value(QLatin1String("audio")).toObject().value(QLatin1String("bit_rate")).toString(), bitRate);
    }

    // The browser is written even if cookies are not allowed: "firefox" must appear although
    // read_cookie is "false". The two are separate keys, the first at the root and the second in
    // downloader.
    void theCookieChoiceReachesEveryJobThatReadsCookies_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("browser");
        QTest::newRow("not allowed") << false << QStringLiteral("firefox");
        QTest::newRow("automatic") << true << QStringLiteral("auto");
        QTest::newRow("a browser") << true << QStringLiteral("brave");
    }

    void theCookieChoiceReachesEveryJobThatReadsCookies()
    {
        QFETCH(bool, allowed);
        QFETCH(QString, browser);
        // Checks the default before it is replaced below.
        QCOMPARE(QSettings().value(kDownload_CookieBrowser).toString(), QStringLiteral("auto"));
        QSettings().setValue(kDownload_ReadCookie, allowed);
        QSettings().setValue(kDownload_CookieBrowser, browser);
        const QJsonObject jobs[] = {downloadParams(QStringLiteral("https://x.org"), {}, QStringLiteral("/t")),
                                    playlistParams(QStringLiteral("https://x.org/list"))};
        for (const QJsonObject &job : jobs) {
            QCOMPARE(job.value(QLatin1String("cookie_browser")).toString(), browser);
            // Unticked, no job reads cookies, a list's neither.
            QCOMPARE(job.value(QLatin1String("downloader")).toObject().value(QLatin1String("read_cookie")).toString(),
                     allowed ? QStringLiteral("true") : QStringLiteral("false"));
        }
    }

    void loudnessTagsAreAskedOnlyWithTheOption()
    {
        // Off (the default), the parameter files are those of a job without the feature.
        const auto converters = [] {
            // A function and not a fixed list, since the jobs must be built anew after the setting
            // changes; each call makes one download and one conversion.
            return QVector<QJsonObject>{
                downloadParams(QStringLiteral("https://x.org"), {}, QStringLiteral("/t")).value(QLatin1String("converter")).toObject(),
                convertParams(QStringLiteral("/m/a.wav"), {}, QStringLiteral("/t/c")).value(QLatin1String("converter")).toObject()};
        };
        QVERIFY(!QSettings().value(kAudio_LoudnessTags).toBool());
        for (const QJsonObject &converter : converters())
            QVERIFY(!converter.contains(QLatin1String("loudness_tags")));
        QSettings().setValue(kAudio_LoudnessTags, true);
        for (const QJsonObject &converter : converters())
            QCOMPARE(converter.value(QLatin1String("loudness_tags")).toString(), QStringLiteral("true"));
        QSettings().setValue(kAudio_LoudnessTags, false);
    }

    // Without a choice the job names no yt-dlp, so the first check must come before the path is
    // stored. The path is expected just as stored; the test creates no file there. The three
    // builders checked take a web address; convertParams() is not among them.
    void aChosenYtDlpReachesEveryJob()
    {
        QVERIFY(!downloadParams(QStringLiteral("https://x.org"), {}, QStringLiteral("/t")).contains(QLatin1String("ytdlp_path")));
        QSettings().setValue(kTool_YtDlpPath, QStringLiteral("/opt/yt-dlp/yt-dlp"));
        const QJsonObject jobs[] = {downloadParams(QStringLiteral("https://x.org"), {}, QStringLiteral("/t")),
                                    sniffOnlyParams(QStringLiteral("https://x.org")),
                                    playlistParams(QStringLiteral("https://x.org"))};
        for (const QJsonObject &job : jobs)
            QCOMPARE(job.value(QLatin1String("ytdlp_path")).toString(), QStringLiteral("/opt/yt-dlp/yt-dlp"));
    }

    void aKnownYtDlpVersionReachesTheTool()
    {
        // The tool would otherwise start yt-dlp once more just to ask it.
        QTemporaryDir folder;
        // An empty file serves as yt-dlp: running it could not yield a version, so the one in the
        // job must be the remembered one. The folder object has to live to the end of the test, as
        // its destructor deletes the file.
        const QString program = folder.filePath(QStringLiteral("yt-dlp"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QSettings().setValue(kTool_YtDlpPath, program);
        // Knowing the path is not enough: the key is missing until rememberVersion() has been told
        // the version for this program.
        QVERIFY(!downloadParams(QStringLiteral("https://x.org"), {}, QStringLiteral("/t")).contains(QLatin1String("ytdlp_version")));
        YtDlpChoice::rememberVersion(program, QStringLiteral("2025.10.22"));
        QCOMPARE(downloadParams(QStringLiteral("https://x.org"), {}, QStringLiteral("/t"))
                     .value(QLatin1String("ytdlp_version")).toString(), QStringLiteral("2025.10.22"));
    }
};

TUNAVO_TEST_MAIN_CORE(TestJobParams)
#include "tst_jobparams.moc"
