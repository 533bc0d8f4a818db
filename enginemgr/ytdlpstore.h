#pragma once

#include <QSet>
#include <QString>

// The managed yt-dlp versions in the application's data folder: each in its own folder
// (engine/<version>/yt-dlp), the current and the previous one named in engine/state.json,
// which is replaced whole, so a switch is all or nothing. Other programs Tunavo keeps (Deno)
// are stored alike, under a root, program name and version names of their own.
class YtDlpStore
{
public:
    using VersionCheck = bool (*)(const QString &);

    explicit YtDlpStore(const QString &root = defaultRoot());
    YtDlpStore(const QString &root, const QString &programName, VersionCheck isVersion);

    static QString defaultRoot();
    QString root() const { return mRoot; }
    QString programName() const { return mProgramName; }

    QString current() const;
    QString previous() const;
    // A version the user rolled back from: the daily check leaves it alone.
    QString declined() const;
    QString programPath(const QString &version) const;
    // The current version's program; empty when there is none.
    QString currentProgram() const;
    // The version whose program path is path; empty for a program outside the store.
    QString versionOf(const QString &program) const;

    // Makes version current and the current one previous.
    bool switchTo(const QString &version, QString *error);
    // Makes the previous version current again, and remembers the one left as declined.
    bool rollBack(QString *error);
    // Leaves the managed versions: none is current (nor previous), and the one left is declined.
    bool leaveCurrent(QString *error);
    // Removes every version folder but the current, the previous and those in inUse.
    void prune(const QSet<QString> &inUse) const;
    // Removes one version's folder unless it is current or previous.
    void discard(const QString &version) const;

private:
    bool writeState(const QString &current, const QString &previous, const QString &declined, QString *error);
    QString stateValue(const char *name) const;

    QString mRoot;
    QString mProgramName;
    VersionCheck mIsVersion;
};
