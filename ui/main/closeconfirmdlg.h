#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// Asks whether to quit while tasks are working. Accepted by "OK"; "Cancel", Escape and the
// close button reject. The caller decides what "Don't ask me again" means.
class CloseConfirmDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CloseConfirmDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setMessage(const QString &text);
    bool isDontAskChecked() const;

    QCheckBox *dontAskCheckBox() const { return mDontAsk; }
    QPushButton *cancelButton() const { return mCancelButton; }
    QPushButton *okButton() const { return mOkButton; }
    QLabel *messageLabel() const { return mMessageLabel; }

public slots:
    void didAppeared();

private:
    QCheckBox *mDontAsk = nullptr;
    QLabel *mMessageLabel = nullptr;
    QPushButton *mCancelButton = nullptr;
    QPushButton *mOkButton = nullptr;
};
