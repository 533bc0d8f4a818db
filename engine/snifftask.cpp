/*
 * Holds the state of one task, from its address and status to the raw data gathered about it, and
 * keeps that state in step with listeners, the search and the saved list. Live changes go through
 * setStatus(), which reports, stores and announces them; copying and reading from a stream write
 * the fields directly and so stay silent. Searches use lower-case texts derived from the raw data
 * and cached until that data changes.
 */
#include "engine/snifftask.h"

#include "analytics/trackevent.h"
#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "engine/statusevent.h"
#include "engine/taskid.h"
#include "engine/toolmessage.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QSettings>
#include <QUrl>
#include <QVariant>

namespace {

// Numbers the temporary folder: the N-th download or conversion gets "N_<id>". A restored
// record brings its own folder name, so building one touches neither settings nor disk.
QString numberedTempDir(int kind)
{
    // The comparison relies on the order of the kinds: those from DownloadTaskKind up to, but not
    // including, RestoredTaskKind get a folder, and others get a null string.
    if (kind < DownloadTaskKind || kind >= RestoredTaskKind)
        return QString();
    QSettings settings;
    const QString counterKey = kind == DownloadTaskKind ? kDownloadNum : kConvertNum;
    const int number = settings.value(counterKey, 0).toInt() + 1;
    settings.setValue(counterKey, number);
    return unusedTaskFolder(tempRoot(true) + QString::number(number) + QLatin1Char('_'));
}

bool containsAllLower(const QString &lowerText, const QStringList &lowerWords)
{
    // An empty word list matches every text, so an empty search hides nothing.
    for (const QString &word : lowerWords) {
        if (!lowerText.contains(word))
            return false;
    }
    return true;
}

QStringList lowered(const QStringList &words)
{
    QStringList lower;
    lower.reserve(words.size());
    for (const QString &word : words)
        lower.append(word.toLower());
    return lower;
}

} // namespace

SniffTask::SniffTask(QObject *parent, int kind)
    : QObject(parent)
    , mTempDir(numberedTempDir(kind))
{
}

// The copy has no parent, and signal connections don't come along, since QObject itself can't be
// copied.
SniffTask::SniffTask(const SniffTask &other)
    : QObject(nullptr)
{
    copyFrom(other);
}

SniffTask &SniffTask::operator=(const SniffTask &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

// The read cache is left out on purpose: readSniff() and readUrl() notice that the data is no
// longer what they read and fill it again. A new field has to be added here by hand, or copies
// lose it.
void SniffTask::copyFrom(const SniffTask &other)
{
    mUrl = other.mUrl;
    mStatus = other.mStatus;
    mSniffInfo = other.mSniffInfo;
    mDownloadingInfo = other.mDownloadingInfo;
    mFinishedInfo = other.mFinishedInfo;
    mMediaInfo = other.mMediaInfo;
    mTempDir = other.mTempDir;
    mCoverPath = other.mCoverPath;
    mOptions = other.mOptions;
    mThumbOperator = other.mThumbOperator;
    mRemoveOnStop = other.mRemoveOnStop;
    mHasOperator = other.mHasOperator;
    mDeleteFile = other.mDeleteFile;
}

void SniffTask::setStatus(int status)
{
    // Entries of a playlist would swamp the success rates of single clips.
    if (mOptions.value(QStringLiteral("fromPlaylist")).isEmpty())
        reportStatusChange(status);
    // Stored after the report, which needs the old status to compare with, and before the
    // announcement, which reads the new one from mStatus.
    mStatus = status;
    announceStatus();
}

void SniffTask::reportStatusChange(int newStatus) const
{
    const StatusEvent event = statusChangeEvent(mStatus, newStatus);
    if (!event.isEmpty())
        trackEvent(event.category, event.action, event.label);
}

void SniffTask::announceStatus()
{
    switch (mStatus) {
    case Waiting:
        emit taskResumed(this);
        break;
    case Downloading:
        emit taskDownloading(this);
        break;
    case Paused:
        emit taskPaused(this);
        break;
    case Converting:
        emit taskConverting(this);
        break;
    // Success and failure share one signal, so a receiver has to look at the status to tell them
    // apart.
    case Finished:
    case Failed:
        emit taskFinished(this);
        break;
    case Preprocessed:
    case PreprocessFailed:
        emit taskpreprosessed(this);
        break;
    default:
        break;
    }
}

void SniffTask::saveCover(const QPixmap &cover)
{
    const QString downloadDir = QSettings().value(kLocation_DownloadDir).toString();
    // Named after the task's own folder, which no other task shares: two tasks with one title
    // keep two covers, and removing one leaves the other's.
    QString name = QFileInfo(mTempDir).fileName();
    // A task without a folder of its own, such as a restored one before its record is read, gets a
    // random name instead.
    if (name.isEmpty())
        name = makeTaskId();
    const QString folder = downloadDir + QLatin1String("/.thumb/");
    // QPixmap::save() doesn't create folders, so this has to come first.
    QDir().mkpath(folder);
    const QString path = folder + name + QLatin1String(".png");
    cover.save(path, "PNG");
    mCoverPath = path;
}

bool SniffTask::matchesTitle(const QStringList &words) const
{
    return matchesLowerTitle(lowered(words));
}

bool SniffTask::matchesFileName(const QStringList &words) const
{
    return matchesLowerFileName(lowered(words));
}

bool SniffTask::matchesLowerTitle(const QStringList &lowerWords) const
{
    return containsAllLower(readSniff().lowerTitle, lowerWords);
}

bool SniffTask::matchesLowerFileName(const QStringList &lowerWords) const
{
    return containsAllLower(readUrl().lowerFileName, lowerWords);
}

QString SniffTask::lowerTitle() const
{
    return readSniff().lowerTitle;
}

bool SniffTask::hasThumbnail() const
{
    return readSniff().hasThumbnail;
}

QString SniffTask::lowerFileName() const
{
    return readUrl().lowerFileName;
}

const SniffTask::ReadCache &SniffTask::readSniff() const
{
    // Sharing a buffer proves the data unchanged without comparing it: the cache holds a
    // reference, so a write to mSniffInfo detaches into a new buffer. Equal data in another buffer
    // merely costs a second parse. The flag is needed because two empty arrays can count as shared
    // before anything was read.
    if (mRead.sniffRead && mRead.sniffLine.isSharedWith(mSniffInfo))
        return mRead;
    // Broken JSON or a missing "msg" gives empty objects all the way down, hence an empty title
    // and no thumbnail.
    const QJsonObject msg = QJsonDocument::fromJson(mSniffInfo).object().value(QLatin1String("msg")).toObject();
    mRead.sniffLine = mSniffInfo;
    mRead.lowerTitle = msg.value(QLatin1String("title")).toVariant().toString().toLower();
    mRead.hasThumbnail = !msg.value(QLatin1String("thumbnail")).toVariant().toString().isEmpty();
    mRead.sniffRead = true;
    return mRead;
}

const SniffTask::ReadCache &SniffTask::readUrl() const
{
    if (mRead.urlRead && mRead.url.isSharedWith(mUrl))
        return mRead;
    mRead.url = mUrl;
    // An address ending in "/My%20Song.MP3" gives "my song.mp3".
    mRead.lowerFileName = QUrl::fromUserInput(mUrl).fileName(QUrl::FullyDecoded).toLower();
    mRead.urlRead = true;
    return mRead;
}

QDataStream &operator<<(QDataStream &out, const SniffTask &task)
{
    // The order and types are the file format, and operator>> must mirror them exactly. The byte
    // arrays travel as QVariant, which writes a type tag before the data, so streaming them bare
    // would make existing lists unreadable.
    out << task.mUrl << qint32(task.mStatus) << QVariant(task.mSniffInfo)
        << QVariant(task.mFinishedInfo) << QVariant(task.mMediaInfo) << task.mTempDir
        << task.mOptions << task.mCoverPath << QVariant(task.mDownloadingInfo);
    return out;
}

QDataStream &operator>>(QDataStream &in, SniffTask &task)
{
    qint32 status = 0;
    QVariant sniff, finished, media, downloading;
    in >> task.mUrl >> status >> sniff >> finished >> media >> task.mTempDir >> task.mOptions
        >> task.mCoverPath >> downloading;
    // Set directly, not through setStatus(), so that reading a record neither emits signals nor
    // counts as a status change. A failed read shows only in the stream's status, which the caller
    // has to check.
    task.mStatus = status;
    task.mSniffInfo = sniff.toByteArray();
    task.mFinishedInfo = finished.toByteArray();
    task.mMediaInfo = media.toByteArray();
    task.mDownloadingInfo = downloading.toByteArray();
    return in;
}
