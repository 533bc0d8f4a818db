/*
 * Lays out the quit question: icon, message and check box above Cancel and OK. The two buttons map
 * to QDialog's reject and accept, so the caller reads the answer from the dialog result and the
 * check box separately through isDontAskChecked(). The message starts empty and is filled by
 * setMessage(), best called before the dialog is shown, because half a second after construction a
 * visible dialog has its size frozen.
 */
#include "ui/main/closeconfirmdlg.h"

#include "ui/widgets/pixmaphelpers.h"
#include "ui/widgets/smalldialogstyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CloseConfirmDlg::CloseConfirmDlg(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , mDontAsk(new QCheckBox(tr("Don't ask me again"), this))
    , mMessageLabel(new QLabel(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    auto *iconLabel = new QLabel(this);
    setLabelPixmap(iconLabel, QSize(60, 60), QPixmap(QStringLiteral(":/tunavo-icon/appIcon.png")));
    mMessageLabel->setWordWrap(true);
    // With the width fixed, a longer message wraps and grows downwards only.
    mMessageLabel->setFixedWidth(360);
    QFont messageFont = mMessageLabel->font();
    messageFont.setPointSize(14);
    mMessageLabel->setFont(messageFont);

    auto *textColumn = new QVBoxLayout;
    textColumn->addWidget(mMessageLabel);
    textColumn->addStretch();
    textColumn->addWidget(mDontAsk);
    auto *messageRow = new QHBoxLayout;
    messageRow->addWidget(iconLabel, 0, Qt::AlignTop);
    messageRow->addLayout(textColumn);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(20);
    buttonRow->addStretch();
    buttonRow->addWidget(mCancelButton);
    buttonRow->addWidget(mOkButton);
    // Enter therefore confirms quitting.
    mOkButton->setDefault(true);
    connect(mCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(mOkButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->addLayout(messageRow);
    layout->addLayout(buttonRow);

    setStyleSheet(smallDialogStyleSheet(QStringLiteral("CloseConfirmDlg"), true));
    // Replaces the flags given to the constructor. With CustomizeWindowHint only the listed
    // decorations are requested: a title and a close button, no minimize or maximize. Changing
    // flags hides a visible window, so this belongs before showing.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    // The dialog is the timer's context object, so nothing is called if it is destroyed within the
    // 500 ms.
    QTimer::singleShot(500, this, &CloseConfirmDlg::didAppeared);
}

void CloseConfirmDlg::setMessage(const QString &text)
{
    // Back to the inherited font: the large one only serves the empty form.
    mMessageLabel->setFont(QFont());
    mMessageLabel->setText(text);
}

bool CloseConfirmDlg::isDontAskChecked() const
{
    return mDontAsk->isChecked();
}

// Freezes the size the layout has settled on. A dialog not yet shown at that moment is skipped and
// stays resizable, since its size would not be the final one. Text set afterwards gets no extra
// room.
void CloseConfirmDlg::didAppeared()
{
    if (isVisible())
        setFixedSize(size());
}
