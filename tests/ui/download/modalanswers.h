#pragma once

#include "ui/widgets/deleteconfirmdlg.h"
#include "ui/widgets/messagebox8.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

// Answers the modal boxes that the pages show: watches for the next visible box of the kind and
// answers it from the event loop that the box itself runs.
class ModalAnswers
{
public:
    // The next MessageBox8 is answered with the 1-based button; its text is kept.
    void answerMessage(int button)
    {
        watch([this, button] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<MessageBox8 *>(widget);
                if (box && box->isVisible()) {
                    texts += box->messageLabel()->text();
                    box->buttonClicked(button);
                    return true;
                }
            }
            return false;
        });
    }

    // The next delete question is accepted (with or without the files) or cancelled.
    void answerDelete(bool accept, bool deleteFiles)
    {
        watch([this, accept, deleteFiles] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<DeleteConfirmDlg *>(widget);
                if (dialog && dialog->isVisible()) {
                    texts += dialog->messageLabel()->text();
                    dialog->deleteFilesCheckBox()->setChecked(deleteFiles);
                    if (accept)
                        dialog->deleteButton()->click();
                    else
                        dialog->cancelButton()->click();
                    return true;
                }
            }
            return false;
        });
    }

    QStringList texts;

private:
    void watch(std::function<bool()> answer)
    {
        auto timer = std::make_shared<QTimer>();
        timer->setInterval(10);
        QObject::connect(timer.get(), &QTimer::timeout, [timer, answer] {
            if (answer())
                timer->stop();
        });
        timer->start();
        mTimers.push_back(timer);
    }

    std::vector<std::shared_ptr<QTimer>> mTimers;
};
