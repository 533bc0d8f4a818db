/*
 * Builds the about window and lets the user copy debugging information. The constructor creates
 * the widgets without most of their words; retranslate() sets those at the end of construction, on
 * a language change and whenever the copy button changes its label. A click on that button starts
 * DebugInfo, whose ready signal brings the text to the clipboard. mCopied is the state that
 * retranslate() reads to choose the button's words.
 */
#include "ui/main/aboutdlg.h"

#include "app/version.h"
#include "convert/mediatools.h"
#include "enginemgr/debuginfo.h"
#include "ui/widgets/pixmaphelpers.h"
#include "ui/widgets/smalldialogstyle.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QVBoxLayout>

namespace {

// CustomizeWindowHint turns off the default title bar hints, so just the title and the close
// button are asked for.
const Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                     | Qt::WindowCloseButtonHint;

QLabel *textLabel(QWidget *parent, int pointSize, bool bold = false)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

AboutDlg::AboutDlg(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    auto *iconLabel = new QLabel(this);
    setLabelPixmap(iconLabel, QSize(70, 70), QPixmap(QStringLiteral(":/tunavo-icon/appIcon.png")));
    mNameLabel = textLabel(this, 20, true);
    mNameLabel->setProperty("about", true);
    mVersionLabel = textLabel(this, 9);

    auto *titleColumn = new QVBoxLayout;
    titleColumn->addStretch();
    titleColumn->addWidget(mNameLabel);
    titleColumn->addWidget(mVersionLabel);
    titleColumn->addStretch();
    auto *header = new QHBoxLayout;
    header->setSpacing(15);
    header->addWidget(iconLabel);
    header->addLayout(titleColumn, 1);

    mDescriptionLabel = textLabel(this, 9);
    mDescriptionLabel->setWordWrap(true);
    mVisitLabel = textLabel(this, 9);
    auto *linkLabel = textLabel(this, 9);
    linkLabel->setTextFormat(Qt::RichText);
    // Both places take the same address; the link target gets a slash added, the visible text does
    // not.
    linkLabel->setText(QStringLiteral("<a style='color: #38908B;' href=\"%1/\">%1</a>")
                           .arg(productPageUrl()));
    linkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The label is not set to open external links, so it only emits linkActivated, and the address
    // is handed to the desktop here.
    connect(linkLabel, &QLabel::linkActivated, this,
            [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    mClosingLabel = textLabel(this, 9);
    mCopyButton = new QPushButton(this);
    mCopyButton->setObjectName(QStringLiteral("copyDebugInfo"));
    connect(mCopyButton, &QPushButton::clicked, this, &AboutDlg::copyDebugInfo);
    mDebugInfo = new DebugInfo(this);
    connect(mDebugInfo, &DebugInfo::ready, this, &AboutDlg::onDebugInfo);
    // A row of its own: translated, the button's words are as long as the closing line.
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(mCopyButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 30);
    layout->addLayout(header);
    layout->addSpacing(20);
    layout->addWidget(mDescriptionLabel);
    layout->addSpacing(20);
    layout->addWidget(mVisitLabel);
    layout->addWidget(linkLabel);
    layout->addStretch();
    layout->addWidget(mClosingLabel);
    layout->addSpacing(12);
    layout->addLayout(bottom);

    // Replaces the window flags given to the base class. Setting flags hides a visible window, so
    // this belongs before the dialog is shown.
    setWindowFlags(kDialogFlags);
    setStyleSheet(smallDialogStyleSheet(QStringLiteral("AboutDlg"), true));
    // The width has to be fixed before retranslate(), because fitHeight() works out the height
    // from width().
    setFixedWidth(540);
    retranslate();
}

// Asks the layout for the height its wrapped text needs at the current width and sets it as the
// minimum. It must run again after each change of text, since a longer translation can wrap onto
// more lines.
void AboutDlg::fitHeight()
{
    // A window does not ask its word-wrapped paragraph how tall it gets at the fixed width.
    setMinimumHeight(heightForWidth(width()));
}

QString AboutDlg::productPageUrl()
{
    return QStringLiteral("https://www.brambleworks.org/tunavo");
}

void AboutDlg::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so an open dialog changes
    // language at once.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AboutDlg::retranslate()
{
    setWindowTitle(tr("About"));
    mNameLabel->setText(tr("Tunavo"));
    // The version number itself is never translated.
    mVersionLabel->setText(tr("Version: ") + kAppVersion);
    mDescriptionLabel->setText(
        tr("Tunavo is made by Brambleworks for people who love music. Paste the address of a "
           "page and Tunavo saves its music in the format and quality you choose, tagged and "
           "with its lyrics when you want them; whole playlists and albums included. It also "
           "turns your own audio and video files into the audio format you need."));
    mVisitLabel->setText(tr("To learn more please visit: "));
    mClosingLabel->setText(tr("Thank you for listening with Tunavo."));
    // Reads the state instead of assuming the normal label, so a language change while "Copied" is
    // showing translates that word rather than dropping it.
    mCopyButton->setText(mCopied ? tr("Copied") : tr("Copy debugging information"));
    fitHeight();
}

void AboutDlg::copyDebugInfo()
{
    // Disabled until onDebugInfo() runs, so a second click cannot start another collection
    // meanwhile.
    mCopyButton->setEnabled(false);
    mDebugInfo->collect(mediaToolProgram(QStringLiteral("ffmpeg")));
}

// Sets mCopied before retranslate(), which turns it into the "Copied" label. The dialog is the
// context object of the 3000 ms timer, so the reset is dropped if the dialog is destroyed before
// then.
void AboutDlg::onDebugInfo(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    mCopied = true;
    mCopyButton->setEnabled(true);
    retranslate();
    // The button says it worked for a moment, then offers the copy again.
    QTimer::singleShot(3000, this, [this] {
        mCopied = false;
        retranslate();
    });
}
