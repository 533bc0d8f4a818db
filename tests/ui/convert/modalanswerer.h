#pragma once

#include "ui/convert/formatmusic.h"
#include "ui/widgets/messagebox8.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// Answers the modal windows a page opens while the test waits: message boxes are closed after
// their text is noted, the output format dialog gets OK or Cancel.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(bool acceptFormat = true)
        : mAcceptFormat(acceptFormat)
    {
        mTimer.setInterval(20);
        connect(&mTimer, &QTimer::timeout, this, &ModalAnswerer::answer);
        mTimer.start();
    }

    QStringList messages;
    int formatDialogs = 0;
    int messageButton = 0; // 1-based button a message box gets; 0 closes it

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<MessageBox8 *>(modal)) {
            messages << box->messageLabel()->text();
            if (messageButton > 0)
                box->buttonClicked(messageButton);
            else
                box->reject();
        } else if (auto *format = qobject_cast<FormatMusic *>(modal)) {
            ++formatDialogs;
            (mAcceptFormat ? format->okButton() : format->cancelButton())->click();
        }
    }

    bool mAcceptFormat;
    QTimer mTimer;
};
