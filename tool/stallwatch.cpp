/*
 * Polls a byte counter on a timer and compares it with a mark. start takes the first mark, and
 * check moves it on when enough has arrived or reports the stall. The limits are read once, in the
 * constructor.
 */
#include "tool/stallwatch.h"

#include <QTimer>

StallWatch::StallWatch(std::function<qint64()> measure, QObject *parent)
    : QObject(parent)
    , mMeasure(std::move(measure))
    , mTimer(new QTimer(this))
{
    bool ok = false;
    const double seconds = qEnvironmentVariable("TUNAVO_STALL_SECONDS").toDouble(&ok);
    if (ok && seconds > 0)
        mWindowMs = qint64(seconds * 1000);
    const qint64 bytes = qEnvironmentVariable("TUNAVO_STALL_BYTES").toLongLong(&ok);
    if (ok && bytes > 0)
        mMinBytes = bytes;
    // An eighth of the window, within 100 ms and 1 s: the default 60000 / 8 = 7500 is cut to 1000.
    mTimer->setInterval(int(qBound<qint64>(100, mWindowMs / 8, 1000)));
    connect(mTimer, &QTimer::timeout, this, &StallWatch::check);
}

void StallWatch::start()
{
    mMark = mMeasure();
    mSinceMark.start();
    mTimer->start();
}

void StallWatch::stop()
{
    mTimer->stop();
}

void StallWatch::check()
{
    const qint64 bytes = mMeasure();
    // Every minBytes gained opens a new window.
    if (bytes - mMark >= mMinBytes) {
        mMark = bytes;
        mSinceMark.start();
        return;
    }
    if (mSinceMark.elapsed() >= mWindowMs) {
        mTimer->stop();
        emit stalled();
    }
}
