#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Small system functions below the window, shared by the pages, dialogs and the download
// operator; what needs the desktop itself is in ui/widgets/desktophelpers.h.

// The lyric languages as stored in the settings, in the order they are offered.
QStringList subtitleLanguages();
// Lyric language as stored in the settings -> code for the downloader tool; "en" when unknown.
QString subtitleLanguageCode(const QString &languageName);

// Checks the output folders before an action that needs them. The factory default folder always
// passes (the tool creates it); a changed folder that is gone is reported through the folder
// problem handler, which the user interface installs (message box, then Preferences).
bool checkDownloadDir();
bool checkConvertDir();
using FolderProblemHandler = std::function<void(const QString &message)>;
void setFolderProblemHandler(FolderProblemHandler handler);

// The environment's proxy (http_proxy, https_proxy, all_proxy, either case) as "host:port",
// empty when none is set.
QString systemProxy();

bool isAudioMediaType();   // setting kDownload_MediaType is "audio"
bool isDarkStyle();        // setting AppleInterfaceStyle is "Dark"
