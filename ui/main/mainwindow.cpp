#include "ui/main/mainwindow.h"

#include <QLabel>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tunavo"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Tunavo is starting up."), this), 0, Qt::AlignCenter);
    resize(960, 640);
}
