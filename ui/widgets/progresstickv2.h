#pragma once

#include <QLabel>

// Shows the current frame of the shared busy animation while connected to the shared timer.
class ProgressTickV2 : public QLabel
{
    Q_OBJECT

public:
    explicit ProgressTickV2(QWidget *parent = nullptr);

public slots:
    void onTimer(int num);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
