/*
 * Builds a small confirmation dialog from an icon, a message, a check box and two buttons, and
 * freezes its size shortly after it appears. The caller sets the message, runs the dialog and then
 * reads the check box. The dialog result tells which button was used, while the box keeps its own
 * state either way, so it only matters once the result is accepted.
 */
#include "ui/widgets/deleteconfirmdlg.h"

#include "ui/widgets/pixmaphelpers.h"
#include "ui/widgets/smalldialogstyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>

DeleteConfirmDlg::DeleteConfirmDlg(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , mDeleteFiles(new QCheckBox(tr("Delete original file(s) as well."), this))
    , mMessageLabel(new QLabel(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mDeleteButton(new QPushButton(tr("Delete"), this))
{
    auto *iconLabel = new QLabel(this);
    setLabelPixmap(iconLabel, QSize(60, 60), QPixmap(QStringLiteral(":/tunavo-icon/appIcon.png")));

    auto *textColumn = new QVBoxLayout;
    textColumn->addWidget(mMessageLabel);
    // The stretch takes the spare height, so the check box stays at the bottom of the column
    // however short the message is.
    textColumn->addStretch();
    textColumn->addWidget(mDeleteFiles);
    auto *messageRow = new QHBoxLayout;
    messageRow->addWidget(iconLabel, 0, Qt::AlignTop);
    messageRow->addLayout(textColumn);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(mCancelButton);
    buttonRow->addWidget(mDeleteButton);
    // Deleting is never what Enter does by accident.
    mDeleteButton->setAutoDefault(false);
    // QDialog also ends in reject() on Escape or the title bar's close button, so those count as
    // Cancel.
    connect(mCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(mDeleteButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(messageRow);
    layout->addLayout(buttonRow);

    setStyleSheet(smallDialogStyleSheet(QStringLiteral("DeleteConfirmDlg"), false));
    // This replaces the whole set of flags, so any flag the dialog needs has to be listed here.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    // The half second runs from construction, not from showing.
    QTimer::singleShot(500, this, &DeleteConfirmDlg::didAppeared);
}

void DeleteConfirmDlg::setMessage(const QString &text)
{
    mMessageLabel->setText(text);
}

bool DeleteConfirmDlg::isDeleteFilesChecked() const
{
    return mDeleteFiles->isChecked();
}

void DeleteConfirmDlg::didAppeared()
{
    if (isVisible())
        setFixedSize(size());
}

void DeleteConfirmDlg::paintEvent(QPaintEvent *)
{
    // Lets the style sheet's gradient show behind the contents.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
