/*
 * Wraps the format and quality chooser in a dialog with Cancel and OK. The chooser loads the
 * stored settings as it is constructed, and the OK slot has it write them back before the dialog
 * accepts. A caller that sees the dialog accepted can therefore read the new choice from the
 * settings.
 */
#include "ui/convert/formatmusic.h"

#include "ui/convert/musicsuffix.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyleOption>

namespace {

const char *const kDialogStyle =
    ".FormatMusic{background-color: qlineargradient(spread:pad, x1:0.474, y1:1, x2:0.463, "
    "y2:0.023, stop:0 rgb(233, 243, 251), stop:1 rgba(255, 255, 255, 255));}\n\n";
// Set on the two buttons rather than on the dialog, where it would also cascade to the chooser's
// picture buttons.
const char *const kButtonStyle =
    "QPushButton{border:none;\nwidth:100;\nheight:26;\ncolor:#FFFFFF;\nbackground:#2F93C9;\n}\n"
    "QPushButton:hover\n{border:1px solid #002F93C9;background-color:#107DBB;}\n"
    "QPushButton:pressed{background-color:#2eA3D9;border:1px solid #2F93C9;}";

} // namespace

FormatMusic::FormatMusic(QWidget *parent)
    : QDialog(parent)
    , mSuffix(new Musicsuffix(this))
    , mCancel(new QPushButton(this))
    , mOk(new QPushButton(this))
{
    setObjectName(QStringLiteral("FormatMusic"));
    resize(400, 300);
    setStyleSheet(QLatin1String(kDialogStyle));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    mSuffix->setObjectName(QStringLiteral("widget"));
    mCancel->setObjectName(QStringLiteral("pushButton"));
    mOk->setObjectName(QStringLiteral("pushButton_2"));
    for (QPushButton *button : {mCancel, mOk}) {
        button->setStyleSheet(QLatin1String(kButtonStyle));
        // Push buttons in a dialog are auto-default. Left on, Enter would press Cancel whenever it
        // had the focus; with it off, Enter goes to the default button, OK.
        button->setAutoDefault(false);
    }
    mOk->setDefault(true);
    // Nothing here calls connectSlotsByName(), so these connections are what link the slots,
    // despite their names. Adding that call would run each slot twice per click.
    connect(mOk, &QPushButton::clicked, this, &FormatMusic::on_pushButton_2_clicked);
    connect(mCancel, &QPushButton::clicked, this, &FormatMusic::on_pushButton_clicked);

    auto *grid = new QGridLayout(this);
    // Keeps the style's own margins on three sides and fixes just the bottom one.
    grid->setContentsMargins(grid->contentsMargins().left(), grid->contentsMargins().top(),
                             grid->contentsMargins().right(), 20);
    grid->addWidget(mSuffix, 0, 0, 1, 5);
    // This spacer and the one in column 4 expand equally, which centres the two buttons around
    // their fixed gap.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addWidget(mCancel, 1, 1);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);
    grid->addWidget(mOk, 1, 3);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);
    retranslate();
}

void FormatMusic::on_pushButton_2_clicked()
{
    // Saves first: accept() emits the signals and ends exec(), and whoever reacts to that must
    // find the new settings.
    mSuffix->saveme();
    accept();
}

void FormatMusic::on_pushButton_clicked()
{
    reject();
}

void FormatMusic::paintEvent(QPaintEvent *)
{
    // Drawn through the style, so that the style sheet's gradient shows.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void FormatMusic::changeEvent(QEvent *event)
{
    // The chooser receives its own LanguageChange event, so only this dialog's words are renewed
    // here.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void FormatMusic::retranslate()
{
    setWindowTitle(tr("Select Format"));
    setAccessibleName(windowTitle());
    mCancel->setText(tr("Cancel"));
    mOk->setText(tr("OK"));
}
