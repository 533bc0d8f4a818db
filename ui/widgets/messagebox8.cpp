/*
 * Builds a message box in two steps: the constructor lays out the icon, the message and an empty
 * button row, and showMessage() adds a button for each text. The button group hands the clicked
 * button's id to buttonClicked(), which ends the dialog with it, so the id becomes the result of
 * exec(). askUser() wraps all of this in one blocking call.
 */
#include "ui/widgets/messagebox8.h"

#include "ui/widgets/pixmaphelpers.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                  | Qt::WindowCloseButtonHint;

// The leading dot limits the gradient to MessageBox8 itself, not subclasses. Colours with eight
// digits start with alpha, so #002F93C9 is a fully transparent border; it keeps the button's size
// the same when the pressed border shows.
QString boxStyleSheet()
{
    return QStringLiteral(
        ".MessageBox8{background:qlineargradient(spread:pad, x1:0.474, y1:1, x2:0.463, y2:0.023, "
        "stop:0 rgb(233, 243, 251), stop:1 rgba(255, 255, 255, 255));}"
        "QPushButton{color:#FFFFFF;background:#2F93C9;border:1px solid #002F93C9;"
        "padding:2px 15px;}"
        "QPushButton:hover{background:#107DBB;border:1px solid #002F93C9;}"
        "QPushButton:pressed{background:#2eA3D9;border:1px solid #2F93C9;}");
}

} // namespace

MessageBox8::MessageBox8(QWidget *parent)
    : QDialog(parent, kBoxFlags)
    , mMessageLabel(new QLabel(this))
    , mButtonGroup(new QButtonGroup(this))
    , mButtonLayout(new QHBoxLayout)
{
    setWindowTitle(tr("Tunavo"));
    setStyleSheet(boxStyleSheet());

    auto *iconLabel = new QLabel(this);
    setLabelPixmap(iconLabel, QSize(60, 60), QPixmap(QStringLiteral(":/tunavo-icon/appIcon.png")));
    mMessageLabel->setWordWrap(true);
    mMessageLabel->setMinimumWidth(360);
    mMessageLabel->setStyleSheet(QStringLiteral("QLabel {font-size: 14px}"));
    mMessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *messageRow = new QHBoxLayout;
    messageRow->setSpacing(15);
    messageRow->addWidget(iconLabel, 0, Qt::AlignTop);
    messageRow->addWidget(mMessageLabel, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->setSpacing(20);
    layout->addLayout(messageRow);
    mButtonLayout->setSpacing(10);
    layout->addLayout(mButtonLayout);

    connect(mButtonGroup, &QButtonGroup::idClicked, this, &MessageBox8::buttonClicked);
    QTimer::singleShot(500, this, &MessageBox8::didAppeared);
}

void MessageBox8::setWordWrap(bool on)
{
    mMessageLabel->setWordWrap(on);
}

// A fixed width also replaces the minimum of 360 set in the constructor.
void MessageBox8::setLabelWidth(int width)
{
    mMessageLabel->setFixedWidth(width);
}

// Buttons are added to those already in the row, so use a new box for each message, as askUser()
// does.
int MessageBox8::showMessage(const QString &text, const QStringList &buttons, int defaultIndex,
                             bool modal)
{
    mMessageLabel->setText(text);
    mButtonLayout->addStretch(1);
    QPushButton *defaultButton = nullptr;
    for (int i = 0; i < buttons.size(); ++i) {
        auto *button = new QPushButton(buttons.at(i), this);
        // Push buttons in a dialog are otherwise auto-default, and the default would move with the
        // focus.
        button->setAutoDefault(false);
        // Ids start at 1 because 0 is what QDialog returns on rejection. With "Yes" and "No",
        // clicking "No" gives 2.
        mButtonGroup->addButton(button, i + 1);
        mButtonLayout->addWidget(button);
        // With three buttons, -1 picks the one at 2; an index outside the list, such as 5, picks
        // none.
        if (i == defaultIndex || (defaultIndex == -1 && i == buttons.size() - 1))
            defaultButton = button;
    }
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    }
    if (modal)
        return exec();
    // This returns before the user has chosen, so the 0 below says nothing about the choice; that
    // comes with the dialog's finished signal.
    show();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    return 0;
}

void MessageBox8::buttonClicked(int index)
{
    done(index);
}

void MessageBox8::didAppeared()
{
    // Before it is shown the box has no laid-out size worth keeping.
    if (isVisible())
        setFixedSize(size());
}

int askUser(const QString &text, const QStringList &buttons, int defaultIndex, int minimumWidth)
{
    MessageBox8 box;
    if (minimumWidth > 0)
        box.setMinimumWidth(minimumWidth);
    // Changing window flags hides a visible window, so this is done before the box is shown. The
    // existing flags are kept by adding to them.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    return box.showMessage(text, buttons, defaultIndex, true);
}
