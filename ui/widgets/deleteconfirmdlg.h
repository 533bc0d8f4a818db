#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// Asks before finished entries are removed, and whether their files go too. "Delete" accepts,
// "Cancel" rejects; the files box starts unticked.
class DeleteConfirmDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DeleteConfirmDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setMessage(const QString &text);
    bool isDeleteFilesChecked() const;

    QCheckBox *deleteFilesCheckBox() const { return mDeleteFiles; }
    QPushButton *cancelButton() const { return mCancelButton; }
    QPushButton *deleteButton() const { return mDeleteButton; }
    QLabel *messageLabel() const { return mMessageLabel; }

public slots:
    void didAppeared();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCheckBox *mDeleteFiles = nullptr;
    QLabel *mMessageLabel = nullptr;
    QPushButton *mCancelButton = nullptr;
    QPushButton *mDeleteButton = nullptr;
};
