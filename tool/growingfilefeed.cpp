/*
 * Follows a growing file by polling and hands its bytes on in order, first into a kept head and
 * later to a sink. start(), setSink(), finish() and the timer all lead to poll(), which opens the
 * file once it exists and reads what is there. After finish() the feed goes on until all bytes are
 * passed on, then checkWhole() compares the open file with the final name. stop() is final:
 * mStopped is not cleared again.
 */
#include "tool/growingfilefeed.h"

#include <QTimer>

#include <algorithm>

#include <sys/stat.h>

namespace {

// How often the file is looked at: short against any download, long against a read.
constexpr int kPollMs = 10;
// Read in pieces of this size while the receiver holds less than kMaxBacklog.
constexpr qint64 kPieceBytes = 256 * 1024;
constexpr qint64 kMaxBacklog = 1024 * 1024;

struct FileIdentity
{
    // False when the file could not be examined; the other fields mean nothing then.
    bool valid = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
};

// The file an open handle reads, or the one a path names now: a rename keeps it, a new file
// under the same name does not.
FileIdentity identityOf(int handle)
{
    struct stat status {};
    if (handle < 0 || ::fstat(handle, &status) != 0)
        return {};
    return {true, status.st_dev, status.st_ino, qint64(status.st_size)};
}

FileIdentity identityOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, status.st_dev, status.st_ino, qint64(status.st_size)};
}

} // namespace

GrowingFileFeed::GrowingFileFeed(const QString &growingPath, QObject *parent)
    : QObject(parent)
    , mGrowingPath(growingPath)
    , mPoll(new QTimer(this))
{
    mPoll->setInterval(kPollMs);
    connect(mPoll, &QTimer::timeout, this, &GrowingFileFeed::poll);
}

void GrowingFileFeed::start(qint64 headLimit)
{
    // Set before the first poll, which measures the room for the head by it.
    mHeadLimit = headLimit;
    mPoll->start();
    poll();
}

void GrowingFileFeed::setSink(std::function<void(const QByteArray &)> sink, std::function<qint64()> backlog)
{
    mSink = std::move(sink);
    mBacklog = std::move(backlog);
    // The head goes out before poll() reads on, or the sink would get the bytes out of order.
    if (!mHead.isEmpty())
        mSink(mHead);
    mHead.clear();
    poll();
}

void GrowingFileFeed::finish(const QString &finalPath)
{
    if (mFinishing || mStopped)
        return;
    mFinishing = true;
    mFinalPath = finalPath;
    // If the backlog keeps this poll from passing everything on, the timer's later polls do it.
    // Without a sink the end is not reported until one is set.
    poll();
}

void GrowingFileFeed::stop()
{
    mStopped = true;
    mPoll->stop();
    mFile.close();
}

bool GrowingFileFeed::openFile()
{
    if (mFile.isOpen())
        return true;
    // Only the partial file is followed: one that is complete already is read as a file.
    mFile.setFileName(mGrowingPath);
    return mFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void GrowingFileFeed::poll()
{
    if (mStopped)
        return;
    if (!openFile()) {
        // A missing file is normal while the writer has yet to create it, but not once the writer
        // is done.
        if (mFinishing) {
            stop();
            emit drained(false, QStringLiteral("the download ended before its partial file was seen"));
        }
        return;
    }
    readAvailable();
}

void GrowingFileFeed::readAvailable()
{
    // The size is a snapshot: bytes appended during the loop wait for the next poll.
    const FileIdentity now = identityOf(mFile.handle());
    if (!now.valid || now.size < mRead) {
        stop();
        emit broken(QStringLiteral("the partial download was cut short or replaced"));
        return;
    }
    bool grewHead = false;
    while (!mStopped && mRead < now.size) {
        // With 900 KiB still waiting at the receiver, the next piece is at most 124 KiB.
        const qint64 room = mSink ? kMaxBacklog - mBacklog() : mHeadLimit - mHead.size();
        if (room <= 0)
            break;
        const QByteArray piece = mFile.read(std::min({kPieceBytes, room, now.size - mRead}));
        // The snapshot promised more bytes, so an empty read is a failure and not the end of the
        // file.
        if (piece.isEmpty()) {
            stop();
            emit broken(QStringLiteral("the partial download could not be read"));
            return;
        }
        mRead += piece.size();
        if (mSink) {
            mSink(piece);
        } else {
            mHead += piece;
            grewHead = true;
        }
    }
    if (grewHead)
        emit headGrew();
    // mStopped is looked at again because the sink, or a slot run by headGrew, may have called
    // stop() meanwhile.
    if (mFinishing && mSink && !mStopped && mRead == now.size)
        checkWhole();
}

void GrowingFileFeed::checkWhole()
{
    // Taken before stop(), which closes the file and with it the handle.
    const FileIdentity read = identityOf(mFile.handle());
    const FileIdentity finished = identityOf(mFinalPath);
    stop();
    // Device and inode together name a file: a rename keeps both, a copy under the final name has
    // another inode.
    if (!finished.valid || finished.device != read.device || finished.inode != read.inode) {
        emit drained(false, QStringLiteral("the finished download is not the file that was read"));
        return;
    }
    if (finished.size != mRead) {
        emit drained(false, QStringLiteral("%1 of the finished download's %2 bytes were read").arg(mRead).arg(finished.size));
        return;
    }
    emit drained(true, QString());
}
