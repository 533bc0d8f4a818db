#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>

// Calls back when the manager gets its nth new task: the moment that file's probe begins.
class TaskCreationWatch : public QObject
{
public:
    TaskCreationWatch(QObject *manager, int nth, std::function<void()> then)
        : mNth(nth)
        , mThen(std::move(then))
    {
        manager->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The probe starts right after the task is made: act once it runs.
        if (event->type() == QEvent::ChildAdded && ++mCount == mNth)
            QTimer::singleShot(0, this, mThen);
        return false;
    }

private:
    int mNth;
    int mCount = 0;
    std::function<void()> mThen;
};

