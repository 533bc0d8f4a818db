#pragma once

#include <QString>

// Every key of the per-user settings store, written once. Each preference key stands next to
// its "_Default" companion, which always holds the factory default and is read only by the
// Preferences dialog's Reset button. Keys are case-sensitive.

#define TUNAVO_SETTINGS_KEY(name) inline const QString name = QStringLiteral(#name);
#define TUNAVO_PREFERENCE_KEY(name) \
    TUNAVO_SETTINGS_KEY(name) \
    inline const QString name##_Default = QStringLiteral(#name "_Default");

// Preferences with a start-up default and a companion, in the order of the start-up fill.
TUNAVO_PREFERENCE_KEY(kDownload_MaxTask)
TUNAVO_PREFERENCE_KEY(kConvert_MaxTask)
TUNAVO_PREFERENCE_KEY(kDownload_MediaType)
TUNAVO_PREFERENCE_KEY(kDownload_AudioFormat)
TUNAVO_PREFERENCE_KEY(kDownload_VideoQuality)
TUNAVO_PREFERENCE_KEY(kDownload_AudioQuality)
TUNAVO_PREFERENCE_KEY(kConvert_AudioQuality)
TUNAVO_PREFERENCE_KEY(kConvert_AudioFormat)
TUNAVO_PREFERENCE_KEY(kDownload_Subtitle)
TUNAVO_PREFERENCE_KEY(kDownload_AutoDownSubtitle)
TUNAVO_PREFERENCE_KEY(kDownload_ResumeOnStartup)
TUNAVO_PREFERENCE_KEY(kConvert_ResumeOnStartup)
TUNAVO_PREFERENCE_KEY(kDownload_ReadCookie)
TUNAVO_PREFERENCE_KEY(kDownloadPlaylist_OrderNumber)
TUNAVO_PREFERENCE_KEY(kPlaylist_OrderMode)
TUNAVO_PREFERENCE_KEY(kPlaylist_MediaType)
TUNAVO_PREFERENCE_KEY(kPlaylist_VideoQuality)
TUNAVO_PREFERENCE_KEY(kPlaylist_AudioQuality)
TUNAVO_PREFERENCE_KEY(kLocation_DownloadDir)
TUNAVO_PREFERENCE_KEY(kLocation_ConvertDir)
TUNAVO_PREFERENCE_KEY(kProxy_Setting_Enable)
TUNAVO_PREFERENCE_KEY(kProxy_Setting_Authorization)
// "auto" or yt-dlp's name of the browser whose cookies are read when kDownload_ReadCookie is on.
TUNAVO_PREFERENCE_KEY(kDownload_CookieBrowser)
// Media with chapters (an album uploaded as one video) becomes a folder of one file per chapter.
TUNAVO_PREFERENCE_KEY(kDownload_SplitChapters)
// Downloads and conversions are measured (EBU R128) and get ReplayGain tags; off by default.
TUNAVO_PREFERENCE_KEY(kAudio_LoudnessTags)
// Whether downloads and conversions that end while the window is in the background are told
// by a desktop notification.
TUNAVO_PREFERENCE_KEY(kNotify_FinishedWork)
// Web services a download may ask, each off until the user turns it on: synced lyrics from
// LRCLIB for pages without subtitles (with kDownload_AutoDownSubtitle on), and the removal of
// the parts SponsorBlock's users marked as not music.
TUNAVO_PREFERENCE_KEY(kLyrics_LookupEnabled)
TUNAVO_PREFERENCE_KEY(kSponsorBlock_Enabled)

// Proxy texts: no companion, absent until the Preferences dialog first applies them.
TUNAVO_SETTINGS_KEY(kProxy_Setting_Http)
TUNAVO_SETTINGS_KEY(kProxy_Setting_Port)
TUNAVO_SETTINGS_KEY(kProxy_Setting_Login)
TUNAVO_SETTINGS_KEY(kProxy_Setting_Password)

// Keys owned by the parts that write them; no companion, no start-up default.
inline const QString kLanguage = QStringLiteral("language");
inline const QString kFirstLaunch = QStringLiteral("firstLaunch");
inline const QString kPopCloseWindowsConfirm = QStringLiteral("popCloseWindowsConfirm");
inline const QString kDownloadNum = QStringLiteral("download_num");
inline const QString kConvertNum = QStringLiteral("convert_num");
inline const QString kPlaylistNum = QStringLiteral("playlist_num");
inline const QString kAnalyticsClientId = QStringLiteral("GAnalytics-cid");
inline const QString kAnalyticsUserId = QStringLiteral("GAnalytics-uid");
inline const QString kAppleInterfaceStyle = QStringLiteral("AppleInterfaceStyle");

// Usage analytics: we publish no property id, so nothing is sent until a tracking id is set.
TUNAVO_SETTINGS_KEY(kAnalytics_TrackingId)
TUNAVO_SETTINGS_KEY(kAnalytics_Url)
inline const QString kAnalyticsDefaultUrl = QStringLiteral("http://www.google-analytics.com/collect");

// The yt-dlp that the downloader tool runs; empty means the environment variable
// TUNAVO_YTDLP, else yt-dlp on PATH. Lets a user drop in a newer yt-dlp when sites change.
TUNAVO_SETTINGS_KEY(kTool_YtDlpPath)

// Where the update check reads the published version, with a start-up default and companion
// like the preferences; tests point it at a local server.
TUNAVO_PREFERENCE_KEY(kUpdate_InfoUrl)
inline const QString kUpdateInfoDefaultUrl =
    QStringLiteral("https://brambleworks.org/tunavo/update.json");
// The managed yt-dlp: whether the daily check installs a newer release by itself (absent means
// the standard, on), where the latest-release document is read, and when the last check ended
// (ISO date and time, UTC).
TUNAVO_SETTINGS_KEY(kEngine_AutoUpdate)
inline constexpr bool kEngine_AutoUpdate_Standard = true;
TUNAVO_SETTINGS_KEY(kEngine_ReleaseUrl)
inline const QString kEngine_ReleaseUrl_Standard =
    QStringLiteral("https://api.github.com/repos/yt-dlp/yt-dlp/releases/latest");
TUNAVO_SETTINGS_KEY(kEngine_LastCheck)
// The Deno that Tunavo installs when no JavaScript runtime yt-dlp accepts is found: where its
// latest-release document is read, whether the first start already got one by itself (so it
// happens once), and when the daily check last looked for a newer one (ISO, UTC).
TUNAVO_SETTINGS_KEY(kEngine_JsRuntimeReleaseUrl)
inline const QString kEngine_JsRuntimeReleaseUrl_Standard =
    QStringLiteral("https://api.github.com/repos/denoland/deno/releases/latest");
TUNAVO_SETTINGS_KEY(kEngine_JsRuntimeAutoInstalled)
TUNAVO_SETTINGS_KEY(kEngine_JsRuntimeLastCheck)
// Which releases the managed yt-dlp follows: "stable" (absent means stable) or "nightly",
// yt-dlp's nightly builds, published in a repository of their own and signed the same way.
// kEngine_ReleaseUrl above is the stable document; tests point the nightly one elsewhere too.
TUNAVO_SETTINGS_KEY(kEngine_Channel)
TUNAVO_SETTINGS_KEY(kEngine_NightlyReleaseUrl)
inline const QString kEngine_NightlyReleaseUrl_Standard =
    QStringLiteral("https://api.github.com/repos/yt-dlp/yt-dlp-nightly-builds/releases/latest");

// The addresses of those services (absent means the standard); tests point them at a local
// server. Plain http is used only towards this machine.
TUNAVO_SETTINGS_KEY(kLyrics_ServiceUrl)
inline const QString kLyrics_ServiceUrl_Standard = QStringLiteral("https://lrclib.net");
TUNAVO_SETTINGS_KEY(kSponsorBlock_ServiceUrl)
inline const QString kSponsorBlock_ServiceUrl_Standard = QStringLiteral("https://sponsor.ajay.app");

#undef TUNAVO_PREFERENCE_KEY
#undef TUNAVO_SETTINGS_KEY
