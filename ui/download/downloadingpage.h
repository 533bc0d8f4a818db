#pragma once

#include <QWidget>

class SniffMgr;

// The page of unfinished downloads: where pasted addresses become tasks and their rows follow
// every step of the tool until the task moves to the Downloaded page.
class DownloadingPage : public QWidget
{
    Q_OBJECT

public:
    // mgr null means the application's manager; tests pass their own.
    explicit DownloadingPage(QWidget *parent = nullptr, SniffMgr *mgr = nullptr);

    // Connects the manager and loads the lists; called once by the window.
    virtual void attachManager();

public slots:
    void onClickedPasteURL();
    virtual void onClickedResumeAll();
    void onClickedPauseAll();
    virtual void onClickedDeleteAll();

signals:
    void selectionChanged(bool hasSelection);
    void sig_refreshTopButtons(bool bs);

private:
    SniffMgr *mgr;
};
