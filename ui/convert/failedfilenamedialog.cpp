/*
 * Shows an error icon, a message and a list of paths above an OK button, in a window of fixed
 * size. The caller fills the list through addFiles(); the words come from retranslate(), which
 * runs at the end of construction and again on each language change.
 */
#include "ui/convert/failedfilenamedialog.h"

#include "ui/widgets/pixmaphelpers.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace {

// The leading dot matches this exact class and not its subclasses, so the gradient stays off the
// child widgets. The name must follow the class if that is renamed.
const char *const kDialogStyle =
    ".FailedfilenameDialog{background-color: qlineargradient(spread:pad, x1:0.474, y1:1, "
    "x2:0.463, y2:0.023, stop:0 rgb(233, 243, 251), stop:1 rgba(255, 255, 255, 255));}";
const char *const kButtonStyle =
    "QPushButton{border:none;\npadding-top :6px;\npadding-bottom:6px;\npadding-left:35px;\n"
    "padding-right:35px;\ncolor:#FFFFFF;\nbackground:#2F93C9;\n}\nQPushButton:hover\n"
    "{border:0px solid #002F93C9;background-color:#107DBB;}\n"
    "QPushButton:pressed{background-color:#2eA3D9;border:0px solid #2F93C9;}";

} // namespace

FailedfilenameDialog::FailedfilenameDialog(QWidget *parent)
    : QDialog(parent)
    , mText(new QLabel(this))
    , mList(new QListWidget(this))
    , mButtons(new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("FailedfilenameDialog"));
    setFixedSize(500, 280);
    // CustomizeWindowHint turns off the default decorations, leaving just the title and the close
    // button named here.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    // Both sheets go in with one call, because a second setStyleSheet() would replace the first.
    setStyleSheet(QLatin1String(kDialogStyle) + QLatin1Char('\n') + QLatin1String(kButtonStyle));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_2"));
    setLabelPixmap(icon, QSize(40, 40), QPixmap(QStringLiteral(":/tunavo-icon/error.png")));
    mText->setObjectName(QStringLiteral("label"));
    QFont textFont = mText->font();
    textFont.setPointSize(10);
    mText->setFont(textFont);
    mText->setStyleSheet(QStringLiteral("color: rgb(255, 85, 0);"));
    mList->setObjectName(QStringLiteral("listWidget"));
    mButtons->setObjectName(QStringLiteral("buttonBox"));
    connect(mButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(mText, 0, 1);
    grid->addWidget(mList, 1, 1, 1, 2);
    grid->addWidget(mButtons, 3, 0, 1, 3);
    retranslate();
}

void FailedfilenameDialog::addFiles(const QStringList &paths)
{
    // Appends: a second call keeps the earlier paths, and a path passed twice is listed twice.
    mList->addItems(paths);
}

void FailedfilenameDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void FailedfilenameDialog::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    // Copies the widget's state, rectangle and palette into the option, which the style needs to
    // draw the sheet's background for this widget.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void FailedfilenameDialog::retranslate()
{
    setWindowTitle(tr("Failed"));
    mText->setText(tr("Failed to add files:"));
    // Both accessible names reuse the message, so they must be set after its text or they would
    // keep the previous language.
    setAccessibleName(mText->text());
    mList->setAccessibleName(mText->text());
    if (QPushButton *ok = mButtons->button(QDialogButtonBox::Ok))
        ok->setText(tr("OK"));
}
