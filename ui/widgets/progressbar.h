#pragma once

#include <QWidget>

class ProgressTickV2;
class QProgressBar;

// A thin progress bar that can switch to a busy animation of moving stripes while the amount
// of work is not known yet.
class ProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressBar(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int value() const;
    int maximum() const;
    // A value above 0 means progress is known: leaves the busy animation first.
    void setValue(int value);

    void showBusy();
    void showProgress();
    bool isBusy() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QProgressBar *mBar = nullptr;
    ProgressTickV2 *mTick = nullptr;
    QWidget *mContainer = nullptr;
};
