#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QListWidget;

// Lists, once per batch, the files that could not be added for conversion.
class FailedfilenameDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FailedfilenameDialog(QWidget *parent = nullptr);

    void addFiles(const QStringList &paths);

    QListWidget *listWidget() const { return mList; }
    QDialogButtonBox *buttonBox() const { return mButtons; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();

    QLabel *mText;
    QListWidget *mList;
    QDialogButtonBox *mButtons;
};
