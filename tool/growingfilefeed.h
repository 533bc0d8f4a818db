#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

// Passes a file that another program is still writing (yt-dlp's partial download) on as it
// grows, so that FFmpeg can read the media while it arrives. The writer may only append: a file
// that shrinks, or one that is not the finished file at the end, breaks the feed. Reads wait
// while the receiver has a backlog, so that a slow reader never makes us hold the file in
// memory.
class GrowingFileFeed : public QObject
{
    Q_OBJECT

public:
    GrowingFileFeed(const QString &growingPath, QObject *parent);

    // Starts watching for the file and reading it. Until a sink is set, at most headLimit bytes
    // are read and kept (head()).
    void start(qint64 headLimit);
    QByteArray head() const { return mHead; }
    // Where the bytes go from now on, the kept head first; backlog tells what the receiver has
    // not taken yet.
    void setSink(std::function<void(const QByteArray &)> sink, std::function<qint64()> backlog);
    // The writer is done and the file now has its final name: once everything is passed on,
    // drained reports whether it was the whole of that file.
    void finish(const QString &finalPath);
    void stop();
    qint64 bytesRead() const { return mRead; }

signals:
    // More bytes were read while no sink was set.
    void headGrew();
    // All of the finished file went through (whole), or why not.
    void drained(bool whole, const QString &why);
    // The file shrank or could not be read: what was passed on is not the media.
    void broken(const QString &why);

private:
    void poll();
    bool openFile();
    void readAvailable();
    void checkWhole();

    QString mGrowingPath;
    QString mFinalPath;
    QFile mFile;
    QTimer *mPoll;
    QByteArray mHead;
    qint64 mHeadLimit = 0;
    qint64 mRead = 0;
    bool mFinishing = false;
    bool mStopped = false;
    std::function<void(const QByteArray &)> mSink;
    std::function<qint64()> mBacklog;
};
