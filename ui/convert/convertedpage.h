#pragma once

#include "ui/widgets/taskpage.h"

#include <QList>

#include <memory>

class ConvertCovers;
class ConvertedRowPainter;
class ConvertedSearchProxy;
class SniffTask;

// The page of finished conversions: searched, played, shown in the file manager and deleted.
// Rows are painted from one model over the whole converted list; a search only filters the
// rows shown, it builds and destroys nothing.
class ConvertedPage : public TaskPage
{
    Q_OBJECT

public:
    // mgr null means the application's manager; tests pass their own.
    explicit ConvertedPage(QWidget *parent = nullptr, SniffMgr *mgr = nullptr);
    ~ConvertedPage() override;

    // Shows the finished conversions and follows new ones; called once by the window.
    virtual void attachManager();

    ConvertedSearchProxy *searchProxy() const { return mProxy; }
    // The converted file of a finished conversion.
    static QString convertedFile(const SniffTask *task);
    QMenu *buildContextMenu(const SniffTask *task) override;

public slots:
    void onSearchTextChanged(const QString &text);
    virtual void onClickedDelete();
    void onMgrAddDownloadedTask(SniffTask *task);
    void onDoubleClickedItem(const SniffTask *task);
    void slot_removeitem(SniffTask *task);
    void onItemSelectionChanged();

signals:
    void sig_ItemSelectionChanged(bool bs);

protected:
    void changeEvent(QEvent *event) override;
    void onContextAction(ContextMenuTag tag, const QList<SniffTask *> &selected) override;
    EmptyListHint emptyHint() const override;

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

    ConvertedSearchProxy *mProxy = nullptr;
    ConvertedRowPainter *mPainter = nullptr; // owned by the view
    std::unique_ptr<ConvertCovers> mCovers;
    QString searchText;
};
