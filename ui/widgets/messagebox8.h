#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QHBoxLayout;
class QLabel;

// The application's message box: the application icon, a message and a row of buttons at the
// right. A modal box returns the 1-based number of the clicked button, 0 when it was closed
// (close button or Escape) without one.
class MessageBox8 : public QDialog
{
    Q_OBJECT

public:
    explicit MessageBox8(QWidget *parent = nullptr);

    void setWordWrap(bool on);
    void setLabelWidth(int width);
    // defaultIndex is the position in buttons (0 for the first); -1 makes the last one the
    // default. Modal: runs the box and returns its result; otherwise shows it and returns 0.
    int showMessage(const QString &text, const QStringList &buttons, int defaultIndex = -1,
                    bool modal = true);

    QLabel *messageLabel() const { return mMessageLabel; }

public slots:
    void buttonClicked(int index);
    void didAppeared();

private:
    QLabel *mMessageLabel = nullptr;
    QButtonGroup *mButtonGroup = nullptr;
    QHBoxLayout *mButtonLayout = nullptr;
};

// Asks the user a question in a modal, stay-on-top box without parent and returns the 1-based
// number of the chosen button, 0 when the box was closed. minimumWidth applies when above 0.
int askUser(const QString &text, const QStringList &buttons, int defaultIndex = -1,
            int minimumWidth = 0);
