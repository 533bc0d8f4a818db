/*
 * Holds one job's data and turns it into signals, searchable text and a binary record. A new
 * status goes through setStatus, which reports the change, stores it and emits the matching
 * signal. Title, thumbnail flag and file name are parsed from mSniffInfo and mUrl on demand and
 * cached in mRead until those fields get other data. The stream operators must handle the fields
 * in the same order; the read functions before them parse by hand what QDataStream wrote.
 */
#include "engine/tasks/snifftask.h"

#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "engine/tasks/statusevent.h"
#include "engine/tasks/taskcounter.h"
#include "engine/tasks/taskid.h"
#include "engine/tasks/toolmessage.h"
#include "engine/tasks/usageevents.h"
#include "engine/tasks/wordmatcher.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QUrl>
#include <QVariant>
#include <QtEndian>

#include <limits>

namespace {

// Numbers the temporary folder: the N-th download or conversion gets "N_<id>". A restored
// record brings its own folder name, so building one touches neither settings nor disk.
QString numberedTempDir(int kind)
{
    // Kinds outside 0 to 2, such as the default -1, get no folder name and use up no number.
    if (kind < DownloadTaskKind || kind >= RestoredTaskKind)
        return QString();
    // Kinds 1 and 2 share the conversion counter. If next returns 7, the name is the root followed
    // by "7_" and a random id; the folder itself is not created here.
    const int number = TaskCounter::next(kind == DownloadTaskKind ? kDownloadNum : kConvertNum);
    return unusedTaskFolder(tempRoot(true) + QString::number(number) + QLatin1Char('_'));
}

} // namespace

SniffTask::SniffTask(QObject *parent, int kind)
    : QObject(parent)
    , mTempDir(numberedTempDir(kind))
{
}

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

// mConvertingInfo is left out: a new copy starts with it empty, an assigned task keeps the one it
// had. mRead needs no copying, as the next read checks it against the new fields. A field added to
// the class is copied only if it is listed here.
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
    // The report has to come before this assignment, as it compares the old mStatus with the new
    // one; the signal comes after it, so that receivers already read the new value.
    mStatus = status;
    announceStatus();
}

void SniffTask::reportStatusChange(int newStatus) const
{
    const StatusEvent event = statusChangeEvent(mStatus, newStatus);
    if (!event.isEmpty())
        UsageEvents::instance()->report(event.category, event.action, event.label);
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
    // Success and failure share one signal, so a receiver has to look at mStatus to tell them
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

void SniffTask::saveCover(const QByteArray &png)
{
    const QString downloadDir = QSettings().value(kLocation_DownloadDir).toString();
    // Named after the task's own folder, which no other task shares: two tasks with one title
    // keep two covers, and removing one leaves the other's.
    QString name = QFileInfo(mTempDir).fileName();
    // A task without a folder gets a random name; a folder ".../7_abc" gives "7_abc.png".
    if (name.isEmpty())
        name = makeTaskId();
    const QString folder = downloadDir + QLatin1String("/.thumb/");
    QDir().mkpath(folder);
    const QString path = folder + name + QLatin1String(".png");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return;
    mCoverPath = path;
}

bool SniffTask::matchesTitle(const QStringList &words) const
{
    return WordMatcher(words).matches(lowerTitle());
}

bool SniffTask::matchesFileName(const QStringList &words) const
{
    return WordMatcher(words).matches(lowerFileName());
}

QString SniffTask::title() const
{
    return readSniff().title;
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
    // The cache holds its own reference to the line it parsed. That keeps the buffer alive and
    // makes any change to mSniffInfo move to another buffer, so comparing the shared data spots a
    // change without comparing text.
    if (mRead.sniffRead && mRead.sniffLine.isSharedWith(mSniffInfo))
        return mRead;
    const QJsonObject msg = QJsonDocument::fromJson(mSniffInfo).object().value(QLatin1String("msg")).toObject();
    mRead.sniffLine = mSniffInfo;
    // Going through QVariant also accepts a title that is not JSON text: the number 123 becomes
    // "123", where a direct toString would give an empty string.
    mRead.title = msg.value(QLatin1String("title")).toVariant().toString();
    mRead.lowerTitle = mRead.title.toLower();
    mRead.hasThumbnail = !msg.value(QLatin1String("thumbnail")).toVariant().toString().isEmpty();
    mRead.sniffRead = true;
    return mRead;
}

const SniffTask::ReadCache &SniffTask::readUrl() const
{
    if (mRead.urlRead && mRead.url.isSharedWith(mUrl))
        return mRead;
    mRead.url = mUrl;
    // Decoding comes before lowering, so ".../My%20Clip.MP4" is searched as "my clip.mp4"; an
    // address ending in a slash gives an empty name.
    mRead.lowerFileName = QUrl::fromUserInput(mUrl).fileName(QUrl::FullyDecoded).toLower();
    mRead.urlRead = true;
    return mRead;
}

namespace {

// The record is read with exactly the types it is written with, and every length is checked
// against what the file still holds before anything is allocated: a damaged file ends the
// reading with an error instead of a crash or a huge allocation.

constexpr quint32 kNullLength = 0xFFFFFFFF;

// A sequential device cannot tell how much is left, so it passes here and a shortage shows up only
// when the bytes are read.
bool fitsInStream(QDataStream &in, quint64 bytes)
{
    const QIODevice *device = in.device();
    if (!device || device->isSequential())
        return true;
    return bytes <= quint64(device->bytesAvailable());
}

void markCorrupt(QDataStream &in)
{
    in.setStatus(QDataStream::ReadCorruptData);
}

// The caller must have ruled out the null marker and lengths above the int range, because the
// length is cast to int below.
QByteArray readRaw(QDataStream &in, quint32 length)
{
    if (!fitsInStream(in, length)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return QByteArray();
    }
    if (length == 0)
        return QByteArray(""); // empty, not null
    QByteArray bytes(int(length), Qt::Uninitialized);
    if ( in.readRawData(bytes.data(), int(length)) != int(length)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return QByteArray();
    }
    return bytes;
}

QString readString(QDataStream &in)
{
    quint32 length = 0;
    in >> length;
    // The null marker is tested first: it is an odd number and would otherwise count as damage.
    if (in.status() != QDataStream::Ok || length == kNullLength)
        return QString();
    // The length counts bytes, two for each UTF-16 unit: "abc" is stored with length 6 and becomes
    // a string of 3, while an odd length cannot be valid.
    if (length % 2 != 0 || length > quint32(std::numeric_limits<int>::max())) {
        markCorrupt(in);
        return QString();
    }
    if (!fitsInStream(in, length)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return QString();
    }
    if (length == 0)
        return QString(QLatin1String("")); // empty, not null
    // Read straight into the string's own storage, then put the units in this machine's order.
    QString text(int(length / 2), Qt::Uninitialized);
    auto *units = reinterpret_cast<ushort *>(text.data());
    if (in.readRawData(reinterpret_cast<char *>(units), int(length)) != int(length)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return QString();
    }
    if (in.byteOrder() == QDataStream::BigEndian)
        qFromBigEndian<ushort>(units, text.size(), units);
    else
        qFromLittleEndian<ushort>(units, text.size(), units);
    return text;
}

// A QVariant that must hold a byte array: type 12, the null flag, then the array.
QByteArray readVariantBytes(QDataStream &in)
{
    quint32 type = 0;
    qint8 nullFlag = 0;
    in >> type >> nullFlag;
    if (in.status() != QDataStream::Ok)
        return QByteArray();
    // The flag is only checked for being 0 or 1, since the array follows in both cases and its own
    // length tells null from empty.
    if (type != quint32(QMetaType::QByteArray) || (nullFlag != 0 && nullFlag != 1)) {
        markCorrupt(in);
        return QByteArray();
    }
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok || length == kNullLength)
        return QByteArray();
    if (length > quint32(std::numeric_limits<int>::max())) {
        markCorrupt(in);
        return QByteArray();
    }
    return readRaw(in, length);
}

QMap<QString, QString> readOptions(QDataStream &in)
{
    // The count is widened to 64 bits before it is multiplied below: 0x20000000 times 8 would wrap
    // to 0 in 32 bits and pass the check.
    quint32 count = 0;
    in >> count;
    // Every entry takes at least two string lengths.
    if (in.status() != QDataStream::Ok || !fitsInStream(in, quint64(count) * 8)) {
        markCorrupt(in);
        return {};
    }
    QMap<QString, QString> options;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        const QString key = readString(in);
        const QString value = readString(in);
        options.insert(key, value);
    }
    return in.status() == QDataStream::Ok ? options : QMap<QString, QString>();
}

} // namespace

QDataStream &operator<<(QDataStream &out, const SniffTask &task)
{
    // The byte arrays go out as QVariant, which puts a type and a null flag before each;
    // readVariantBytes expects both. The status is fixed at 32 bits, and mConvertingInfo,
    // mThumbOperator and the three bool flags are not stored.
    out << task.mUrl << qint32(task.mStatus) << QVariant(task.mSniffInfo)
        << QVariant(task.mFinishedInfo) << QVariant(task.mMediaInfo) << task.mTempDir
        << task.mOptions << task.mCoverPath << QVariant(task.mDownloadingInfo);
    return out;
}

QDataStream &operator>>(QDataStream &in, SniffTask &task)
{
    // Everything is read into locals in the order of operator<<. Reading goes on after an error,
    // but the stream keeps its first error status, so a single check at the end covers all the
    // reads.
    qint32 status = 0;
    const QString url = readString(in);
    in >> status;
    const QByteArray sniff = readVariantBytes(in);
    const QByteArray finished = readVariantBytes(in);
    const QByteArray media = readVariantBytes(in);
    const QString tempDir = readString(in);
    const QMap<QString, QString> options = readOptions(in);
    const QString coverPath = readString(in);
    const QByteArray downloading = readVariantBytes(in);
    // A damaged record leaves the task as it was.
    if (in.status() != QDataStream::Ok)
        return in;
    task.mUrl = url;
    // Set directly rather than through setStatus, so loading a record neither reports usage nor
    // emits a signal.
    task.mStatus = status;
    task.mSniffInfo = sniff;
    task.mFinishedInfo = finished;
    task.mMediaInfo = media;
    task.mTempDir = tempDir;
    task.mOptions = options;
    task.mCoverPath = coverPath;
    task.mDownloadingInfo = downloading;
    return in;
}
