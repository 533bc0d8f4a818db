#include "engine/lists/listwriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSaveFile>

namespace {

void flushAtExit()
{
    ListWriter::instance().flush();
}

} // namespace

ListWriter &ListWriter::instance()
{
    // Lives until the process ends: its thread then only waits for work.
    static ListWriter *writer = new ListWriter;
    return *writer;
}

ListWriter::ListWriter()
    : mThread([this] { run(); })
{
    mThread.detach();
    // Whatever way the application ends in order, what it handed over reaches the disk.
    qAddPostRoutine(flushAtExit);
}

void ListWriter::write(const QString &path, const QByteArray &bytes)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        auto waiting = std::find_if(mPending.begin(), mPending.end(),
                                    [&path](const Pending &pending) { return pending.path == path; });
        if (waiting != mPending.end())
            waiting->bytes = bytes;
        else
            mPending.push_back({path, bytes});
    }
    mWork.notify_one();
}

void ListWriter::flush()
{
    std::unique_lock<std::mutex> lock(mMutex);
    mDone.wait(lock, [this] { return mPending.empty() && !mWriting; });
}

void ListWriter::run()
{
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        mWork.wait(lock, [this] { return !mPending.empty(); });
        Pending next = std::move(mPending.front());
        mPending.erase(mPending.begin());
        mWriting = true;
        lock.unlock();

        // The new file replaces the old one only once it is complete and synced: a crash or a
        // full disk meanwhile leaves the previous list intact.
        QSaveFile file(next.path);
        const bool saved = file.open(QIODevice::WriteOnly) && file.write(next.bytes) == next.bytes.size()
                           && file.commit();
        if (!saved)
            qWarning() << "task list not saved:" << next.path << file.errorString();

        lock.lock();
        mWriting = false;
        if (mPending.empty())
            mDone.notify_all();
    }
}
