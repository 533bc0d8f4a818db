#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Writes the task list files on a thread of its own: a list of tens of thousands of tasks, and
// the disk sync that makes it safe, must not hold up the window. The GUI thread hands over the
// list's bytes; each file is replaced whole, in the order asked, and a newer version of a list
// that waits replaces the older one. flush() waits until everything handed over is on disk: at
// quit, and before a list is read back.
class ListWriter
{
public:
    static ListWriter &instance();

    void write(const QString &path, const QByteArray &bytes);
    void flush();

private:
    ListWriter();
    void run();

    struct Pending
    {
        QString path;
        QByteArray bytes;
    };

    std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mDone;
    std::vector<Pending> mPending;
    bool mWriting = false;
    std::thread mThread;
};
