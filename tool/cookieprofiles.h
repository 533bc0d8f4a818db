#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// A browser's cookie store as yt-dlp is to read it: "--cookies-from-browser" takes the browser's
// name, followed by ":<profile folder>" when yt-dlp would not find that profile by itself.
struct CookieSource
{
    QString browser;    // yt-dlp's name ("firefox"); empty: no browser found
    QString profile;    // the profile folder for yt-dlp; empty: yt-dlp's own choice
    QString folder;     // the profile folder found, also when yt-dlp finds it by itself
    QString place;      // where the profile was found: "standard", "snap", "flatpak"
    QDateTime lastUsed; // when the profile's cookies last changed; invalid: no profile found

    bool isSet() const { return !browser.isEmpty(); }
    QString ytdlpArgument() const;
    // For the log: the browser and the profile folder, never a cookie.
    QString description() const;
};

// Finds the profiles of the browsers a Linux desktop user may have, in a home folder given to
// it (the usual folders, and those of Snap and Flatpak packages). Reads folder listings and
// the browsers' profile lists only, never a cookie.
class CookieProfiles
{
public:
    // The choice that lets the profiles decide.
    static const QLatin1String kAutomatic;

    explicit CookieProfiles(const QString &home);

    // yt-dlp's browser names, in the order Preferences offers them.
    static QStringList browserNames();
    static bool isBrowserName(const QString &name);

    // The profile to read for a choice: kAutomatic takes the browser whose cookies changed last
    // and is empty when none has a profile; a named browser without a profile keeps its name,
    // so that yt-dlp says what is missing.
    CookieSource find(const QString &choice) const;

private:
    CookieSource findBrowser(const QString &name) const;

    QString mHome;
};
