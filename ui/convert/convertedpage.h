#pragma once

#include <QList>
#include <QWidget>

#include <memory>

class ConvertCovers;
class ConvertedRowPainter;
class ConvertedSearchProxy;
class QMenu;
class QTimer;
class SniffMgr;
class SniffTask;
class TaskListModel;
class TaskListView;

// The page of finished conversions: searched, played, shown in the file manager and deleted.
// Rows are painted from one model over the whole converted list; a search only filters the
// rows shown, it builds and destroys nothing.
class ConvertedPage : public QWidget
{
    Q_OBJECT

public:
    // mgr null means the application's manager; tests pass their own.
    explicit ConvertedPage(QWidget *parent = nullptr, SniffMgr *mgr = nullptr);
    ~ConvertedPage() override;

    // Shows the finished conversions and follows new ones; called once by the window.
    virtual void attachManager();

    TaskListView *listView() const { return list; }
    TaskListModel *taskModel() const { return mModel; }
    ConvertedSearchProxy *searchProxy() const { return mProxy; }
    // The tasks the list shows now, in list order.
    QList<SniffTask *> shownTasks() const;
    // The converted file of a finished conversion.
    static QString convertedFile(const SniffTask *task);
    virtual QMenu *buildContextMenu(const SniffTask *task);

public slots:
    void onSearchTextChanged(const QString &text);
    virtual void onClickedDelete();
    void onMgrAddDownloadedTask(SniffTask *task);
    void onPopContextMenu(const SniffTask *task);
    virtual void onContextAction();
    void onDoubleClickedItem(const SniffTask *task);
    void slot_removeitem(SniffTask *task);
    void onItemSelectionChanged();

signals:
    void sig_ItemSelectionChanged(bool bs);

protected:
    // Asks before deleting; deleteFiles tells whether the files go too. True when confirmed.
    virtual bool confirmDelete(const QString &text, bool *deleteFiles);
    void changeEvent(QEvent *event) override;

private:
    void addTask(SniffTask *task, bool atTop);
    void describe(const SniffTask *task);
    static QStringList detailsOf(const SniffTask *task);
    void removeRow(SniffTask *task, bool deleteFile);
    void removeRows(const QList<SniffTask *> &tasks, bool deleteFile);
    void removeAllRows(bool deleteFile);
    void playFile(const SniffTask *task);
    void showFile(const SniffTask *task);
    void onButtonClicked(SniffTask *task, int id);
    void retranslate();
    void scheduleSave();

    SniffMgr *mgr;
    TaskListView *list = nullptr;
    TaskListModel *mModel = nullptr;
    ConvertedSearchProxy *mProxy = nullptr;
    ConvertedRowPainter *mPainter = nullptr; // owned by the view
    std::unique_ptr<ConvertCovers> mCovers;
    QString searchText;
    QTimer *mSaveTimer = nullptr;
};
