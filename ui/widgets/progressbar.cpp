/*
 * Holds a normal bar and a striped busy label in one container and shows one of them at a time.
 * While busy, the label listens to the shared ProgressTimer; leaving that state disconnects it, so
 * the timer can stop once nobody else listens. A resize passes the new size to the container and
 * the label and keeps it as the starting size for bars created later.
 */
#include "ui/widgets/progressbar.h"

#include "ui/widgets/progresstickv2.h"
#include "ui/widgets/progresstimer.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QResizeEvent>

namespace {

// Bars created later start at the size of the last one laid out, so a new row does not flash.
QRect &lastGeometry()
{
    static QRect geometry(0, 0, 615, 16);
    return geometry;
}

} // namespace

ProgressBar::ProgressBar(QWidget *parent)
    : QWidget(parent)
    , mContainer(new QWidget(this))
{
    ProgressTimer::instance();
    mContainer->setGeometry(lastGeometry());
    mTick = new ProgressTickV2(mContainer);
    mTick->hide();
    mBar = new QProgressBar(mContainer);
    mBar->setFixedHeight(6);
    mBar->setTextVisible(false);
    mBar->setStyleSheet(QStringLiteral(
        "QProgressBar{border:0px solid #FFFFFF;text-align:center;background:#E6E6FA;}"
        "QProgressBar::chunk{background:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,"
        "stop:0 #0765b6,stop:1 #33beef);}"));

    auto *layout = new QHBoxLayout(mContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mTick);
    layout->addWidget(mBar);
}

void ProgressBar::setRange(int minimum, int maximum)
{
    mBar->setRange(minimum, maximum);
}

int ProgressBar::value() const
{
    return mBar->value();
}

int ProgressBar::maximum() const
{
    return mBar->maximum();
}

void ProgressBar::setValue(int value)
{
    // A value of 0 leaves a busy bar busy and only updates the hidden bar.
    if (value > 0)
        showProgress();
    mBar->setValue(value);
}

void ProgressBar::showBusy()
{
    mBar->hide();
    mTick->show();
    // A second call while already busy must not connect again, or the slot would run twice per
    // tick.
    connect(ProgressTimer::instance(), &ProgressTimer::timeout, mTick, &ProgressTickV2::onTimer,
            Qt::UniqueConnection);
}

void ProgressBar::showProgress()
{
    disconnect(ProgressTimer::instance(), &ProgressTimer::timeout, mTick,
               &ProgressTickV2::onTimer);
    mTick->hide();
    mBar->show();
}

bool ProgressBar::isBusy() const
{
    // isHidden() reads the label's own hide state, so the answer is right even before the parent
    // window is shown.
    return !mTick->isHidden();
}

void ProgressBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mContainer->setGeometry(QRect(QPoint(0, 0), event->size()));
    mTick->setFixedWidth(event->size().width());
    lastGeometry() = QRect(QPoint(0, 0), event->size());
}
