/*
 * Names the application to Qt and then fills the settings store from one table of factory
 * defaults. initSettingsDefaults() has to run before other code opens a default QSettings, because
 * the names set there decide which store is opened. A row supplies both the preference and its
 * companion, so the two cannot get different defaults. The folder defaults are also offered on
 * their own.
 */
#include "app/settingsdefaults.h"

#include "app/settingskeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QVariant>

#include <utility>
#include <vector>

namespace {

// With the home folder "/home/u", "Music/Tunavo/Download" gives "/home/u/Music/Tunavo/Download";
// cleaning folds the double slash that a home of "/" would cause.
QString homeSubFolder(const QString &relative)
{
    return QDir::cleanPath(QDir::homePath() + QDir::separator() + relative);
}

struct PreferenceDefault
{
    // Both references point at the key constants, which outlive the table. A string made on the
    // spot in a row would be gone by the time the row is read.
    const QString &key;
    const QString &companion;
    QVariant value;
};

// Built at each call because the two folder rows depend on the home folder. A preference key that
// is declared but has no row here gets neither a default nor a companion value.
std::vector<PreferenceDefault> preferenceDefaults()
{
    return {
        {kDownload_MaxTask, kDownload_MaxTask_Default, 3},
        {kConvert_MaxTask, kConvert_MaxTask_Default, 2},
        {kDownload_MediaType, kDownload_MediaType_Default, QStringLiteral("audio")},
        {kDownload_AudioFormat, kDownload_AudioFormat_Default, QStringLiteral("MP3")},
        {kDownload_VideoQuality, kDownload_VideoQuality_Default, QStringLiteral("1080P")},
        {kDownload_AudioQuality, kDownload_AudioQuality_Default, QStringLiteral("320Kb/s")},
        {kConvert_AudioQuality, kConvert_AudioQuality_Default, QStringLiteral("320Kb/s")},
        {kConvert_AudioFormat, kConvert_AudioFormat_Default, QStringLiteral("MP3")},
        {kDownload_Subtitle, kDownload_Subtitle_Default, QStringLiteral("English")},
        {kDownload_AutoDownSubtitle, kDownload_AutoDownSubtitle_Default, true},
        {kDownload_ResumeOnStartup, kDownload_ResumeOnStartup_Default, false},
        {kConvert_ResumeOnStartup, kConvert_ResumeOnStartup_Default, false},
        {kDownload_ReadCookie, kDownload_ReadCookie_Default, false},
        {kDownloadPlaylist_OrderNumber, kDownloadPlaylist_OrderNumber_Default, true},
        {kPlaylist_OrderMode, kPlaylist_OrderMode_Default, QStringLiteral("Newest first")},
        {kPlaylist_MediaType, kPlaylist_MediaType_Default, QStringLiteral("audio")},
        {kPlaylist_VideoQuality, kPlaylist_VideoQuality_Default, QStringLiteral("1080P")},
        {kPlaylist_AudioQuality, kPlaylist_AudioQuality_Default, QStringLiteral("320Kb/s")},
        {kLocation_DownloadDir, kLocation_DownloadDir_Default, defaultDownloadDir()},
        {kLocation_ConvertDir, kLocation_ConvertDir_Default, defaultConvertDir()},
        {kProxy_Setting_Enable, kProxy_Setting_Enable_Default, false},
        {kProxy_Setting_Authorization, kProxy_Setting_Authorization_Default, false},
        {kDownload_CookieBrowser, kDownload_CookieBrowser_Default, QStringLiteral("auto")},
        {kDownload_SplitChapters, kDownload_SplitChapters_Default, false},
        {kAudio_LoudnessTags, kAudio_LoudnessTags_Default, false},
        {kNotify_FinishedWork, kNotify_FinishedWork_Default, true},
        {kLyrics_LookupEnabled, kLyrics_LookupEnabled_Default, false},
        {kSponsorBlock_Enabled, kSponsorBlock_Enabled_Default, false},
        {kUpdate_InfoUrl, kUpdate_InfoUrl_Default, kUpdateInfoDefaultUrl},
    };
}

} // namespace

// The folder is only named here, not created. A new text reaches only stores without the key:
// existing ones keep the old folder, which checkDownloadDir() then no longer accepts as the
// default and looks for on disk.
QString defaultDownloadDir()
{
    return homeSubFolder(QStringLiteral("Music/Tunavo/Download"));
}

QString defaultConvertDir()
{
    return homeSubFolder(QStringLiteral("Music/Tunavo/Converted"));
}

void initSettingsDefaults()
{
    // These names come before the QSettings object below, which picks its store from them when it
    // is constructed.
    QCoreApplication::setOrganizationName(QStringLiteral("Brambleworks"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brambleworks.org"));
    QCoreApplication::setApplicationName(QStringLiteral("Tunavo"));

    QSettings settings;
    for (const PreferenceDefault &preference : preferenceDefaults()) {
        // Null means the key is absent; a stored false or 0 is a value and stays. If the user
        // chose 5 for kDownload_MaxTask, it remains 5 while the companion gets 3.
        if (settings.value(preference.key).isNull())
            settings.setValue(preference.key, preference.value);
        // Written at every start without a test, so a changed factory default reaches the
        // companion even where the preference itself is kept.
        settings.setValue(preference.companion, preference.value);
    }
}
