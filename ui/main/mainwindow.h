#pragma once

#include "ui/main/framelesswindow.h"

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

    class QLabel *mStatusLabel = nullptr;
};
