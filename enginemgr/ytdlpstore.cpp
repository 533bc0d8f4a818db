/*
 * Keeps track of installed program versions through a folder per version and a small JSON state
 * file. Nothing is cached: each query reads the state file again, so separate store objects on one
 * root see each other's switches. The changes to the state go through writeState, which replaces
 * all the entries together, while prune and discard remove folders and consult the state first to
 * spare the versions it names. Installing the program file itself is left to the caller, who asks
 * programPath for the place and calls switchTo once the file is there.
 */
#include "enginemgr/ytdlpstore.h"

#include "app/appfolders.h"
#include "enginemgr/ytdlprelease.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
const QLatin1String kStateFile("state.json");
} // namespace

YtDlpStore::YtDlpStore(const QString &root)
    : YtDlpStore(root, QStringLiteral("yt-dlp"), &YtDlpRelease::isVersion)
{
}

// isVersion is called without a null check and guards the names read from the state and those of
// folders to be removed.
YtDlpStore::YtDlpStore(const QString &root, const QString &programName, VersionCheck isVersion)
    : mRoot(root)
    , mProgramName(programName)
    , mIsVersion(isVersion)
{
}

QString YtDlpStore::defaultRoot()
{
    return QDir(appDataDir()).filePath(QStringLiteral("engine"));
}

QString YtDlpStore::stateValue(const char *name) const
{
    QFile file(QDir(mRoot).filePath(kStateFile));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // A missing key and broken JSON both give an empty string, the same answer as a file that
    // can't be opened.
    const QString value = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String(name)).toString();
    // The state names folders: anything but a release name is ignored.
    return mIsVersion(value) ? value : QString();
}

QString YtDlpStore::current() const
{
    return stateValue("current");
}

QString YtDlpStore::previous() const
{
    return stateValue("previous");
}

QString YtDlpStore::declined() const
{
    return stateValue("declined");
}

QString YtDlpStore::programPath(const QString &version) const
{
    return QDir(mRoot).filePath(version + QLatin1Char('/') + mProgramName);
}

QString YtDlpStore::currentProgram() const
{
    const QString version = current();
    if (version.isEmpty())
        return QString();
    const QFileInfo program(programPath(version));
    // The state can name a version whose file was deleted or lost its execute bit; that counts as
    // no program.
    return program.isFile() && program.isExecutable() ? program.absoluteFilePath() : QString();
}

QString YtDlpStore::versionOf(const QString &program) const
{
    const QFileInfo info(program);
    // The program must sit exactly two levels below the root: with root /data/engine,
    // /data/engine/2025.11.12/yt-dlp gives 2025.11.12, while a deeper or outside path gives an
    // empty string.
    if (info.fileName() != mProgramName || QFileInfo(info.absolutePath()).absolutePath() != QFileInfo(mRoot).absoluteFilePath())
        return QString();
    const QString version = info.dir().dirName();
    return mIsVersion(version) ? version : QString();
}

bool YtDlpStore::writeState(const QString &current, const QString &previous, const QString &declined,
                            QString *error)
{
    QSaveFile file(QDir(mRoot).filePath(kStateFile));
    // Empty versions are written as empty strings and read back as none.
    QJsonObject state{{QStringLiteral("current"), current}, {QStringLiteral("previous"), previous}};
    if (!declined.isEmpty())
        state.insert(QStringLiteral("declined"), declined);
    // The folder must exist before open, since QSaveFile puts its temporary file beside the
    // target.
    if (!QDir().mkpath(mRoot) || !file.open(QIODevice::WriteOnly)) {
        *error = QObject::tr("Cannot write to %1: %2").arg(mRoot, file.errorString());
        return false;
    }
    file.write(QJsonDocument(state).toJson());
    // commit also fails if an earlier write did, so the result of write needs no check of its own.
    if (!file.commit()) {
        *error = QObject::tr("Cannot write to %1: %2").arg(mRoot, file.errorString());
        return false;
    }
    return true;
}

bool YtDlpStore::switchTo(const QString &version, QString *error)
{
    const QString was = current();
    // Writing here would make previous equal to current and lose the version to return to.
    if (was == version)
        return true;
    // The empty third value drops any declined version.
    return writeState(version, was, QString(), error);
}

bool YtDlpStore::rollBack(QString *error)
{
    const QString back = previous();
    const QString was = current();
    if (back.isEmpty() || !QFileInfo(programPath(back)).isExecutable()) {
        *error = QObject::tr("There is no previous version to return to.");
        return false;
    }
    // With current B and previous A this gives current A, previous B and declined B; a second call
    // swaps back to B and declines A.
    return writeState(back, was, was, error);
}

bool YtDlpStore::leaveCurrent(QString *error)
{
    const QString was = current();
    return writeState(QString(), QString(), was, error);
}

void YtDlpStore::prune(const QSet<QString> &inUse) const
{
    const QString keepCurrent = current();
    const QString keepPrevious = previous();
    const QStringList folders = QDir(mRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &folder : folders) {
        // Folders whose name is not a version are left alone, whoever put them there.
        if (!mIsVersion(folder) || folder == keepCurrent || folder == keepPrevious
            || inUse.contains(folder))
            continue;
        QDir(QDir(mRoot).filePath(folder)).removeRecursively();
    }
}

void YtDlpStore::discard(const QString &version) const
{
    // An empty version would resolve to the root itself, so the name is checked before anything is
    // removed.
    if (!mIsVersion(version) || version == current() || version == previous())
        return;
    QDir(QDir(mRoot).filePath(version)).removeRecursively();
}
