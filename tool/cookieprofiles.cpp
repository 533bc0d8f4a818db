#include "tool/cookieprofiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

const QLatin1String CookieProfiles::kAutomatic("auto");

namespace {

enum class Kind { Firefox, Chromium };

struct Root
{
    const char *path; // below the home folder
    const char *place;
};

struct Browser
{
    const char *name;
    Kind kind;
    std::vector<Root> roots; // the standard folder first: the one yt-dlp searches by itself
};

const std::vector<Browser> &browsers()
{
    static const std::vector<Browser> table{
        {"firefox", Kind::Firefox,
         {{".mozilla/firefox", "standard"},
          {"snap/firefox/common/.mozilla/firefox", "snap"},
          {".var/app/org.mozilla.firefox/.mozilla/firefox", "flatpak"}}},
        {"chromium", Kind::Chromium,
         {{".config/chromium", "standard"},
          {"snap/chromium/common/chromium", "snap"},
          {".var/app/org.chromium.Chromium/config/chromium", "flatpak"}}},
        {"chrome", Kind::Chromium,
         {{".config/google-chrome", "standard"},
          {".var/app/com.google.Chrome/config/google-chrome", "flatpak"}}},
        {"brave", Kind::Chromium,
         {{".config/BraveSoftware/Brave-Browser", "standard"},
          {"snap/brave/current/.config/BraveSoftware/Brave-Browser", "snap"},
          {".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser", "flatpak"}}},
        {"vivaldi", Kind::Chromium,
         {{".config/vivaldi", "standard"},
          {".var/app/com.vivaldi.Vivaldi/config/vivaldi", "flatpak"}}},
        {"edge", Kind::Chromium,
         {{".config/microsoft-edge", "standard"},
          {".var/app/com.microsoft.Edge/config/microsoft-edge", "flatpak"}}},
        {"opera", Kind::Chromium,
         {{".config/opera", "standard"},
          {"snap/opera/current/.config/opera", "snap"},
          {".var/app/com.opera.Opera/config/opera", "flatpak"}}},
    };
    return table;
}

// A profile folder and when its cookies last changed: used counts the write-ahead log, where
// an open browser writes first; database is the database file alone, by which yt-dlp picks.
struct Profile
{
    QString folder;
    QDateTime used;
    QDateTime database;
};

// Invalid times when the folder holds no database of that name.
Profile cookiesChanged(const QString &folder, const QString &name)
{
    const QFileInfo database(QDir(folder).filePath(name));
    if (!database.isFile())
        return {folder, QDateTime(), QDateTime()};
    const QFileInfo log(database.filePath() + QLatin1String("-wal"));
    const QDateTime used = log.isFile() ? qMax(database.lastModified(), log.lastModified()) : database.lastModified();
    return {folder, used, database.lastModified()};
}

Profile chromiumCookiesChanged(const QString &folder)
{
    // Newer versions keep the database under Network/.
    const Profile old = cookiesChanged(folder, QStringLiteral("Cookies"));
    const Profile network = cookiesChanged(folder, QStringLiteral("Network/Cookies"));
    return {folder, qMax(old.used, network.used), qMax(old.database, network.database)};
}

// The sections of an INI file with their keys, as the browsers write them (no quoting).
using IniSections = QHash<QString, QHash<QString, QString>>;

IniSections readIni(const QString &path)
{
    IniSections sections;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sections;
    QString section;
    const QStringList lines = QString::fromUtf8(file.read(1024 * 1024)).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            sections[section];
        } else if (line.contains(QLatin1Char('=')) && !section.isEmpty()) {
            sections[section].insert(line.section(QLatin1Char('='), 0, 0).trimmed(),
                                     line.section(QLatin1Char('='), 1).trimmed());
        }
    }
    return sections;
}

QString profileFolder(const QString &root, const QString &path, bool relative)
{
    if (path.isEmpty())
        return QString();
    return QDir::cleanPath(relative ? QDir(root).filePath(path) : path);
}

// Firefox's own choice: the default of an installation (installs.ini, or an [Install...]
// section of profiles.ini), else the profile marked Default=1.
QStringList firefoxDefaults(const QString &root)
{
    QStringList defaults;
    const IniSections installs = readIni(QDir(root).filePath(QStringLiteral("installs.ini")));
    for (auto it = installs.cbegin(); it != installs.cend(); ++it)
        defaults << profileFolder(root, it.value().value(QStringLiteral("Default")), true);
    const IniSections profiles = readIni(QDir(root).filePath(QStringLiteral("profiles.ini")));
    for (auto it = profiles.cbegin(); it != profiles.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("Install")))
            defaults << profileFolder(root, it.value().value(QStringLiteral("Default")), true);
    }
    for (auto it = profiles.cbegin(); it != profiles.cend(); ++it) {
        const QHash<QString, QString> &values = it.value();
        if (it.key().startsWith(QLatin1String("Profile")) && values.value(QStringLiteral("Default")) == QLatin1String("1"))
            defaults << profileFolder(root, values.value(QStringLiteral("Path")),
                                      values.value(QStringLiteral("IsRelative"), QStringLiteral("1")) == QLatin1String("1"));
    }
    defaults.removeAll(QString());
    return defaults;
}

// Every profile of the root that holds cookies: the folders profiles.ini names, and the
// folders beside it (older layouts keep them under Profiles/).
QVector<Profile> firefoxProfiles(const QString &root)
{
    QStringList folders;
    const IniSections profiles = readIni(QDir(root).filePath(QStringLiteral("profiles.ini")));
    for (auto it = profiles.cbegin(); it != profiles.cend(); ++it) {
        const QHash<QString, QString> &values = it.value();
        folders << profileFolder(root, values.value(QStringLiteral("Path")),
                                 values.value(QStringLiteral("IsRelative"), QStringLiteral("1")) == QLatin1String("1"));
    }
    for (const QString &parent : {root, QDir(root).filePath(QStringLiteral("Profiles"))}) {
        const QStringList names = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &name : names)
            folders << QDir::cleanPath(QDir(parent).filePath(name));
    }
    folders.removeAll(QString());
    folders.removeDuplicates();
    QVector<Profile> found;
    for (const QString &folder : qAsConst(folders)) {
        const Profile profile = cookiesChanged(folder, QStringLiteral("cookies.sqlite"));
        if (profile.used.isValid())
            found.append(profile);
    }
    return found;
}

// Chromium's browsers keep "Default", "Profile 1"... in the root; Opera's root is its profile.
QVector<Profile> chromiumProfiles(const QString &root)
{
    QStringList folders{QDir::cleanPath(root)};
    const QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        folders << QDir::cleanPath(QDir(root).filePath(name));
    QVector<Profile> found;
    for (const QString &folder : qAsConst(folders)) {
        const Profile profile = chromiumCookiesChanged(folder);
        if (profile.used.isValid())
            found.append(profile);
    }
    return found;
}

// The profile the browser last opened, from its "Local State".
QStringList chromiumDefaults(const QString &root)
{
    QFile file(QDir(root).filePath(QStringLiteral("Local State")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject state = QJsonDocument::fromJson(file.read(16 * 1024 * 1024)).object();
    const QString lastUsed = state.value(QLatin1String("profile")).toObject().value(QLatin1String("last_used")).toString();
    // A name, never a way out of the root.
    if (lastUsed.isEmpty() || lastUsed.contains(QLatin1Char('/')) || lastUsed.startsWith(QLatin1Char('.')))
        return {};
    return {QDir::cleanPath(QDir(root).filePath(lastUsed))};
}

const Profile *mostRecent(const QVector<Profile> &profiles, QDateTime Profile::*time)
{
    const Profile *best = nullptr;
    for (const Profile &profile : profiles) {
        if (!best || profile.*time > best->*time)
            best = &profile;
    }
    return best;
}

// The profile of one root: the browser's default when it holds cookies, else the profile whose
// cookies changed last. Null when the root holds none.
const Profile *chosenProfile(const QVector<Profile> &profiles, const QStringList &defaults)
{
    for (const QString &folder : defaults) {
        for (const Profile &profile : profiles) {
            if (profile.folder == folder)
                return &profile;
        }
    }
    return mostRecent(profiles, &Profile::used);
}

} // namespace

QString CookieSource::ytdlpArgument() const
{
    // yt-dlp reads "::" as the start of a Firefox container; such a folder cannot be named.
    if (profile.isEmpty() || profile.contains(QLatin1String("::")))
        return browser;
    return browser + QLatin1Char(':') + profile;
}

QString CookieSource::description() const
{
    if (browser.isEmpty())
        return QStringLiteral("no browser profile found");
    if (!lastUsed.isValid())
        return browser + QLatin1String(", no profile found");
    return browser + QLatin1String(", ") + place + QLatin1String(" folder, profile ") + folder
        + (profile.isEmpty() ? QLatin1String(" (yt-dlp finds it by itself)") : QLatin1String(""));
}

CookieProfiles::CookieProfiles(const QString &home)
    : mHome(home)
{
}

QStringList CookieProfiles::browserNames()
{
    QStringList names;
    for (const Browser &browser : browsers())
        names << QLatin1String(browser.name);
    return names;
}

bool CookieProfiles::isBrowserName(const QString &name)
{
    return browserNames().contains(name);
}

CookieSource CookieProfiles::find(const QString &choice) const
{
    if (isBrowserName(choice)) {
        CookieSource source = findBrowser(choice);
        source.browser = choice;
        return source;
    }
    // Automatic: the browser used last, by the changes to its cookies; on a tie the earlier
    // one in the list.
    CookieSource best;
    for (const QString &name : browserNames()) {
        const CookieSource source = findBrowser(name);
        if (source.isSet() && (!best.isSet() || source.lastUsed > best.lastUsed))
            best = source;
    }
    return best;
}

CookieSource CookieProfiles::findBrowser(const QString &name) const
{
    CookieSource best;
    for (const Browser &browser : browsers()) {
        if (name != QLatin1String(browser.name))
            continue;
        for (const Root &root : browser.roots) {
            const QString folder = QDir(mHome).filePath(QLatin1String(root.path));
            if (!QFileInfo(folder).isDir())
                continue;
            const bool firefox = browser.kind == Kind::Firefox;
            const QVector<Profile> profiles = firefox ? firefoxProfiles(folder) : chromiumProfiles(folder);
            const Profile *chosen =
                chosenProfile(profiles, firefox ? firefoxDefaults(folder) : chromiumDefaults(folder));
            if (!chosen || (best.isSet() && chosen->used <= best.lastUsed))
                continue;
            best.browser = name;
            best.place = QLatin1String(root.place);
            best.lastUsed = chosen->used;
            best.folder = chosen->folder;
            // In the standard folder yt-dlp takes the profile whose database changed last.
            const bool standard = &root == &browser.roots.front();
            best.profile = standard && chosen == mostRecent(profiles, &Profile::database) ? QString() : chosen->folder;
        }
    }
    return best;
}
