#include "ui/main/mainwindow.h"

#include "ui/main/folderproblemprompt.h"
#include "ui/main/languagesettings.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent)
    : CFramelessWindow(parent)
{
    setWindowTitle(QStringLiteral("Tunavo"));
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *layout = new QVBoxLayout(central);
    mStatusLabel = new QLabel(central);
    layout->addWidget(mStatusLabel, 0, Qt::AlignCenter);
    setCentralWidget(central);
    // The whole window is the drag area until the pages bring their own title strip.
    setCaptionWidget(central);
    addCaptionChild(mStatusLabel);

    FolderProblemPrompt::install();
    LanguageSettings::instance()->applySavedLanguage();
    retranslate();
    resize(960, 640);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    CFramelessWindow::changeEvent(event);
}

void MainWindow::retranslate()
{
    mStatusLabel->setText(tr("Tunavo is starting up."));
}
