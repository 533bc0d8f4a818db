#pragma once

#include <QObject>
#include <QPointer>

class DesktopNotifier;
class FinishedWork;
class FinishedWorkBatcher;
class QWidget;
class SniffMgr;
class SniffTask;

// Tells the desktop when downloads or conversions end while the window is in the background:
// one notification per batch of ends, unless the preference is off. Clicking it brings the
// window forward; its "Show in folder" shows the last result. Ends the user sees in the active
// window, or gathered before the window became active, are not told.
class FinishedNotifications : public QObject
{
    Q_OBJECT

public:
    // Takes the notifier over. mgr null means the application's manager.
    FinishedNotifications(QWidget *window, DesktopNotifier *notifier, SniffMgr *mgr = nullptr,
                          int quietMs = -1);

    // The application's notifications: the session bus's notification service.
    static FinishedNotifications *install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onEnded(FinishedWorkBatcher *batcher, const QString &name, bool succeeded, const QString &file);
    void onBatchEnded(const FinishedWork &work);
    void raiseWindow();

    QPointer<QWidget> mWindow;
    DesktopNotifier *mNotifier;
    FinishedWorkBatcher *mDownloads;
    FinishedWorkBatcher *mConversions;
};
