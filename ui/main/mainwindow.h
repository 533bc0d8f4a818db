#pragma once

#include "ui/main/framelesswindow.h"

class QLabel;

// The application's top-level window; hosts the pages once they exist.
class MainWindow : public CFramelessWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *mStatusLabel = nullptr;
};
