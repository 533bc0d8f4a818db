#pragma once

#include "ui/download/failurewords.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Details" of a failed download: what happened and what to do, the full error text the tool
// reported (selectable, with a Copy button), and the cause's action when it has one.
class FailureDetailsDlg : public QDialog
{
    Q_OBJECT

public:
    FailureDetailsDlg(const FailureCause &cause, const QString &errorText, const QString &url,
                      QWidget *parent = nullptr);

    QLabel *explanationLabel() const { return mExplanation; }
    QPlainTextEdit *errorView() const { return mError; }
    QPushButton *copyButton() const { return mCopyButton; }
    // Null when the cause offers no action.
    QPushButton *actionButton() const { return mActionButton; }

signals:
    // The user chose the cause's action; the dialog closes.
    void actionChosen(FailureWords::Action action);

private:
    QLabel *mExplanation;
    QPlainTextEdit *mError;
    QPushButton *mCopyButton;
    QPushButton *mActionButton = nullptr;
};
