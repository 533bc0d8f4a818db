#pragma once

#include <QWidget>

// The application's top-level window; hosts the pages once they exist.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
};
