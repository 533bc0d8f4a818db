#pragma once

#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/emptylisthint.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractItemModel;
class QAction;
class QImage;
class QMenu;
class QTimer;
class SniffMgr;
class SniffTask;
class TaskListModel;
class TaskListView;
class TaskRowPainter;

// What the four task pages have in common: the manager they mirror, the painted list filling
// the page, one deferred save of the lists for a burst of changes, the context menu of a row,
// the task's signals and the delete question. Each page says what its rows, menu and actions
// are; the page's own texts stay with the page, so their translations do too.
class TaskPage : public QWidget
{
    Q_OBJECT

public:
    ~TaskPage() override;

    TaskListView *listView() const { return list; }
    TaskListModel *taskModel() const { return mModel; }
    // The tasks the list shows now, top to bottom (a search may hide some).
    QList<SniffTask *> shownTasks() const;
    // The menu a right click on the task's row shows; the caller owns it.
    virtual QMenu *buildContextMenu(const SniffTask *task) = 0;
    // The context menu of the last request, while it is open.
    QMenu *contextMenu() const { return mMenu; }

protected:
    // mgr null means the application's manager; tests pass their own.
    TaskPage(QWidget *parent, SniffMgr *mgr);

    // The list view over mModel (shown through a filter of it when given), alone in the page.
    void setUpList(std::unique_ptr<TaskRowPainter> painter, QAbstractItemModel *shown = nullptr);
    // Changes made in a burst cost one save, delay ms after the last; one still pending when
    // the page goes is written then.
    void setUpSave(int delay, void (SniffMgr::*save)());
    void scheduleSave();

    // An entry of a menu from buildContextMenu: its tag goes to onContextAction.
    QAction *addMenuAction(QMenu *menu, const QString &text, ContextMenuTag tag);
    // A menu entry was chosen; selected is never empty.
    virtual void onContextAction(ContextMenuTag tag, const QList<SniffTask *> &selected) = 0;

    // Follows the task's progress through the handlers below.
    void connectTask(SniffTask *task);
    virtual void onTaskStarted(const SniffTask *) {}
    virtual void onTaskSniffed(const SniffTask *) {}
    virtual void onTaskDownloading(const SniffTask *) {}
    virtual void onTaskConverting(const SniffTask *) {}
    virtual void onTaskFinished(const SniffTask *) {}
    virtual void onTaskPaused(const SniffTask *) {}
    virtual void onTaskResumed(const SniffTask *) {}

    // Shows a downloaded cover as soon as it arrives and keeps it with the task.
    void followCovers();
    // The search field's text is darker while it holds a search.
    static void colourSearchField(QObject *field, const QString &text);

    // Asks before a deletion; false when the user cancels. deleteFiles gets the file choice.
    virtual bool confirmDelete(const QString &text, bool *deleteFiles);

    // What the empty list says, in the current language: asked again on a language change.
    virtual EmptyListHint emptyHint() const { return {}; }
    // While a search is under way an empty list says that it found nothing; empty ends it.
    void setSearchForHint(const QString &search);
    bool eventFilter(QObject *watched, QEvent *event) override;

    SniffMgr *const mgr;
    TaskListView *list = nullptr;
    TaskListModel *const mModel;

private:
    void popUpContextMenu(SniffTask *task, const QPoint &globalPos);
    void onMenuAction();
    void onPictureArrived(const SniffTask *task, const QImage &image);
    void saveNow();
    void refreshEmptyHint();

    QMenu *mMenu = nullptr;
    QTimer *mSaveTimer = nullptr;
    std::function<void()> mSave;
    QString mSearch;
};
