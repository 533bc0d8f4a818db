#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTimer;

// Notices a download that stopped moving: stalled is emitted once when less than minBytes
// arrived within window. A server that trickles a byte now and then, or one that stops
// mid-body, must not hold a job and its place in the queue forever.
class StallWatch : public QObject
{
    Q_OBJECT

public:
    // measure: the bytes fetched so far. Limits: 16 KB in 60 s, or TUNAVO_STALL_BYTES and
    // TUNAVO_STALL_SECONDS from the environment (for tests).
    StallWatch(std::function<qint64()> measure, QObject *parent);

    void start();
    void stop();
    qint64 windowMs() const { return mWindowMs; }
    qint64 minBytes() const { return mMinBytes; }

signals:
    void stalled();

private:
    void check();

    std::function<qint64()> mMeasure;
    QTimer *mTimer;
    QElapsedTimer mSinceMark;
    qint64 mMark = 0;
    qint64 mWindowMs = 60000;
    qint64 mMinBytes = 16 * 1024;
};
