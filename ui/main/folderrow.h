#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// One output folder of the Preferences: its label, the folder as editable text and "Change",
// which takes a chosen folder only when a file can be written into it.
class FolderRow : public QWidget
{
    Q_OBJECT

public:
    FolderRow(const QString &labelText, QWidget *parent = nullptr);

    QString folder() const;
    void setFolder(const QString &folder);
    QLineEdit *lineEdit() const { return mLineEdit; }
    QPushButton *changeButton() const { return mChangeButton; }

    // Creates and removes a temporary file in the folder; never touches what is already there.
    static bool isWritableFolder(const QString &folder);
    // Takes the chosen folder when it passes the write test; logs and keeps the old one otherwise.
    bool takeChosenFolder(const QString &chosen);

private slots:
    void onChangeClicked();

private:
    QLabel *mLabel = nullptr;
    QLineEdit *mLineEdit = nullptr;
    QPushButton *mChangeButton = nullptr;
};
