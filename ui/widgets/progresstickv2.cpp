/*
 * Displays the frames of the shared ProgressTimer, one for each number the timer sends.
 */
#include "ui/widgets/progresstickv2.h"

#include "ui/widgets/progresstimer.h"

#include <QResizeEvent>

ProgressTickV2::ProgressTickV2(QWidget *parent)
    : QLabel(parent)
{
    setFixedHeight(ProgressTimer::kFrameHeight);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ProgressTickV2::onTimer(int num)
{
    setPixmap(ProgressTimer::instance()->frame(num));
}

void ProgressTickV2::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    ProgressTimer *timer = ProgressTimer::instance();
    // All labels share one frame list, so it is redrawn only when this width differs from the one
    // it was made for.
    if (timer->frameWidth() != event->size().width())
        timer->regenerateFrames(event->size().width());
    onTimer(0);
}
