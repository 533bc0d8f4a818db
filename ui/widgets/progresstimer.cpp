/*
 * Draws the frames of the busy animation and sends out their numbers in turn. Connecting to
 * timeout starts the clock through connectNotify(), and onTimer() stops it at the first tick that
 * finds no listener, so users only connect and disconnect.
 */
#include "ui/widgets/progresstimer.h"

#include "ui/widgets/desktophelpers.h"

#include <QMetaMethod>
#include <QPainter>

ProgressTimer *ProgressTimer::instance()
{
    // Lives until exit; rows come and go, the clock stays.
    static ProgressTimer *timer = new ProgressTimer;
    return timer;
}

ProgressTimer::ProgressTimer()
{
    mTimer.setTimerType(Qt::PreciseTimer);
    mTimer.setInterval(30);
    connect(&mTimer, &QTimer::timeout, this, &ProgressTimer::onTimer);
}

QPixmap ProgressTimer::frame(int num) const
{
    return num >= 0 && num < mFrames.size() ? mFrames.at(num) : QPixmap();
}

void ProgressTimer::regenerateFrames(int width)
{
    mFrameWidth = width;
    mFrames.clear();
    const qreal ratio = screenScale();
    for (int i = 0; i < kFrameCount; ++i)
        mFrames.append(makeFrame(i, width, kFrameHeight, ratio));
}

QPixmap ProgressTimer::makeFrame(int index, int width, int height, qreal ratio)
{
    if (width <= 0 || height <= 0)
        return QPixmap();
    QPixmap pixmap(QSize(width, height) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(QColor(QStringLiteral("#E1FFFF")));
    QPainter painter(&pixmap);
    const QColor bar(QStringLiteral("#2E90C8"));
    painter.setPen(QPen(bar, 2));
    painter.setBrush(bar);
    // Starting one period left of the frame leaves no gap at the left edge: index 5 draws bars at
    // -7, 5, 17 and so on.
    for (int x = index - 12; x < width; x += 12)
        painter.drawRect(x, 0, 4, height);
    return pixmap;
}

void ProgressTimer::onTimer()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&ProgressTimer::timeout))) {
        mTimer.stop(); // nobody is busy: no wake-ups for nothing
        return;
    }
    // After frame 11 comes 0, which continues the pattern without a jump because the bars repeat
    // every 12 pixels.
    mIndex = (mIndex + 1) % kFrameCount;
    emit timeout(mIndex);
}

void ProgressTimer::connectNotify(const QMetaMethod &signal)
{
    // Starting an active timer would restart its interval, so a later listener leaves it running.
    if (signal == QMetaMethod::fromSignal(&ProgressTimer::timeout) && !mTimer.isActive())
        mTimer.start();
}
