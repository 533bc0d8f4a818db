#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the next modal dialog of the given class as soon as it shows, from inside its own
// event loop, and counts the dialogs it met. Lives as long as the test step that needs it.
template <typename Dialog>
class ModalWatcher
{
public:
    explicit ModalWatcher(std::function<void(Dialog *)> act)
        : mAct(std::move(act))
    {
        QObject::connect(&mPoll, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog == mLast)
                return;
            mLast = dialog;
            ++mCount;
            mAct(dialog);
        });
        mPoll.start(20);
    }

    int count() const { return mCount; }

private:
    std::function<void(Dialog *)> mAct;
    QTimer mPoll;
    Dialog *mLast = nullptr;
    int mCount = 0;
};
