#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QTimer>

// The one clock and frame list behind the busy animation of every progress bar: all busy bars
// move in step and share twelve frames. It ticks only while some indicator listens.
class ProgressTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFrameCount = 12;
    static constexpr int kFrameHeight = 5;

    static ProgressTimer *instance();

    // Frame num of the current list, or an empty picture when num is out of range.
    QPixmap frame(int num) const;
    int frameWidth() const { return mFrameWidth; }
    void regenerateFrames(int width);
    bool isTicking() const { return mTimer.isActive(); }
    int listenerCount() const { return receivers(SIGNAL(timeout(int))); }

    // Frame i: light background with 4-pixel bars every 12 pixels, the first at x = i - 12, so
    // that showing the frames in order moves the bars right by one pixel each.
    static QPixmap makeFrame(int index, int width, int height, qreal ratio);

signals:
    void timeout(int num);

private slots:
    void onTimer();

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    ProgressTimer();

    QTimer mTimer;
    int mIndex = 0;
    int mFrameWidth = 0;
    QList<QPixmap> mFrames;
};
