/*
 * Turns the engine's end signals into desktop notices. A downloadEnded or conversionEnded signal
 * passes through onEnded, which either drops it or hands it to the batcher of its kind. When a
 * batcher emits batchEnded, onBatchEnded makes one DesktopNotice of the whole batch for the
 * notifier, whose own signals lead back to raiseWindow or the folder view. The event filter on the
 * window empties both batchers when the window is activated.
 */
#include "ui/main/finishednotifications.h"

#include "app/applicationservice.h"
#include "app/dbusnotifier.h"
#include "app/finishedworkbatcher.h"
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "ui/widgets/desktophelpers.h"

#include <QDBusConnection>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QWidget>

namespace {

// A task whose title is empty goes by its URL, so the notice has something to call it.
QString downloadName(const SniffTask *task)
{
    const QString title = task->title();
    return title.isEmpty() ? task->mUrl : title;
}

QString resultFile(const SniffTask *task)
{
    return msgFilePath(task->mSniffInfo);
}

} // namespace

// A negative quietMs selects the batcher's own kQuietMs, while 0 is passed on as given. The window
// is the parent, so this object and its batchers are deleted with it.
FinishedNotifications::FinishedNotifications(QWidget *window, DesktopNotifier *notifier, SniffMgr *mgr,
                                             int quietMs)
    : QObject(window)
    , mWindow(window)
    , mNotifier(notifier)
    , mDownloads(new FinishedWorkBatcher(FinishedWork::Kind::Downloads, this,
                                         quietMs < 0 ? FinishedWorkBatcher::kQuietMs : quietMs))
    , mConversions(new FinishedWorkBatcher(FinishedWork::Kind::Conversions, this,
                                           quietMs < 0 ? FinishedWorkBatcher::kQuietMs : quietMs))
{
    // The notifier is used without a null check, so the caller must pass a real one and must not
    // delete it afterwards.
    notifier->setParent(this);
    SniffMgr *manager = mgr ? mgr : SniffMgr::instance();
    // Giving this as the context ends the connection with the object, so the lambda cannot run on
    // a deleted one.
    connect(manager, &SniffMgr::downloadEnded, this, [this](const SniffTask *task, bool succeeded) {
        onEnded(mDownloads, downloadName(task), succeeded, succeeded ? resultFile(task) : QString());
    });
    connect(manager, &SniffMgr::conversionEnded, this, [this](const SniffTask *task, bool succeeded) {
        // A conversion is known by its file: the result's name, or the source's when it failed.
        const QString file = succeeded ? resultFile(task) : task->mUrl;
        // A failed conversion of /music/a.wav is told as "a.wav" with an empty file, since there
        // is no result to show in a folder.
        onEnded(mConversions, QFileInfo(file).fileName(), succeeded, succeeded ? file : QString());
    });
    for (FinishedWorkBatcher *batcher : {mDownloads, mConversions})
        connect(batcher, &FinishedWorkBatcher::batchEnded, this, &FinishedNotifications::onBatchEnded);
    connect(notifier, &DesktopNotifier::windowWanted, this, &FinishedNotifications::raiseWindow);
    connect(notifier, &DesktopNotifier::folderWanted, this, [](const QString &file) { showInFolder(file); });
    window->installEventFilter(this);
}

FinishedNotifications *FinishedNotifications::install(QWidget *window)
{
    // The desktop entry is named after the bus name, and the icon after the entry.
    const QString appName = QGuiApplication::applicationDisplayName();
    return new FinishedNotifications(
        window, new DBusNotifier(QDBusConnection::sessionBus(), appName, ApplicationService::kBusName));
}

void FinishedNotifications::onEnded(FinishedWorkBatcher *batcher, const QString &name, bool succeeded,
                                    const QString &file)
{
    if (mWindow && mWindow->isActiveWindow())
        return; // seen where it happened
    // The preference is read at each end, so a change counts from the next one on; a missing key
    // means the notices are on.
    if (!QSettings().value(kNotify_FinishedWork, true).toBool())
        return;
    batcher->add(name, succeeded, file);
}

void FinishedNotifications::onBatchEnded(const FinishedWork &work)
{
    DesktopNotice notice;
    notice.summary = work.summary();
    notice.body = work.body();
    notice.file = work.lastFile();
    // One success is enough for "transfer.complete": 1 of 3 succeeding gives that, 0 of 3 gives
    // "transfer.error". Conversions set no category.
    if (work.kind() == FinishedWork::Kind::Downloads)
        notice.category = work.succeeded() > 0 ? QStringLiteral("transfer.complete") : QStringLiteral("transfer.error");
    mNotifier->notify(notice);
}

void FinishedNotifications::raiseWindow()
{
    if (!mWindow)
        return;
    // show() alone keeps the minimised state, so that has to be left first.
    if (mWindow->isMinimized())
        mWindow->showNormal();
    mWindow->show();
    mWindow->raise();
    mWindow->activateWindow();
}

bool FinishedNotifications::eventFilter(QObject *watched, QEvent *event)
{
    // The window came forward: what ended meanwhile is in plain view.
    if (watched == mWindow && event->type() == QEvent::WindowActivate) {
        mDownloads->discard();
        mConversions->discard();
    }
    // The event is only observed: the base returns false and the window still handles its
    // activation.
    return QObject::eventFilter(watched, event);
}
