/*
 * Fills the whole window once, in the constructor, for one failure: explanation, error text and a
 * button row. The words and the optional action come from FailureWords. A chosen action is only
 * reported through a signal; nothing here carries it out.
 */
#include "ui/download/failuredetailsdlg.h"

#include "ui/widgets/smalldialogstyle.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

FailureDetailsDlg::FailureDetailsDlg(const FailureCause &cause, const QString &errorText, const QString &url,
                                     QWidget *parent)
    : QDialog(parent)
    , mExplanation(new QLabel(FailureWords::explanation(cause), this))
    , mError(new QPlainTextEdit(this))
    , mCopyButton(new QPushButton(tr("Copy"), this))
{
    setWindowTitle(tr("Details"));
    mExplanation->setWordWrap(true);
    // The explanation can contain a folder path, so its characters must not be read as markup.
    mExplanation->setTextFormat(Qt::PlainText);
    // The address first: a report of the error is read with the page it came from.
    const QString text = url.isEmpty() ? errorText : url + QLatin1Char('\n') + errorText;
    mError->setPlainText(text.isEmpty() ? tr("The download engine gave no reason.") : text);
    mError->setReadOnly(true);
    // Comes after setReadOnly(), which sets interaction flags of its own; these keep selection by
    // keyboard possible.
    mError->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mError->setAccessibleName(tr("Error text"));
    connect(mCopyButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(mError->toPlainText()); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(mCopyButton);
    buttons->addStretch();
    const FailureWords::Action action = FailureWords::actionOf(cause);
    if (action != FailureWords::Action::None) {
        mActionButton = new QPushButton(FailureWords::actionText(action), this);
        connect(mActionButton, &QPushButton::clicked, this, [this, action] {
            // Closing comes before the signal, so a slot that opens another window does not open
            // it over this one.
            accept();
            emit actionChosen(action);
        });
        buttons->addWidget(mActionButton);
    }
    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    // mActionButton is still null when the cause offers no action; only then is Close made the
    // default.
    close->setDefault(mActionButton == nullptr);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mExplanation);
    layout->addWidget(mError, 1);
    layout->addLayout(buttons);
    resize(520, 300);
    setStyleSheet(smallDialogStyleSheet(QStringLiteral("FailureDetailsDlg"), false));
}
