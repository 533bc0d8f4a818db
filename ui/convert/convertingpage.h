#pragma once

#include <QWidget>

class SniffMgr;

// The page of local files waiting for, or going through, a conversion.
class ConvertingPage : public QWidget
{
    Q_OBJECT

public:
    // mgr null means the application's manager; tests pass their own.
    explicit ConvertingPage(QWidget *parent = nullptr, SniffMgr *mgr = nullptr);

    // Connects the manager and loads the lists; called once by the window.
    virtual void attachManager();

public slots:
    void onClickedAdd();
    virtual void onClickedResumeAll();
    virtual void onClickedDeleteAll();
    void showfiles();

signals:
    void selectionChanged(bool hasSelection);
    void sig_refreshTopButtons(bool bs);

private:
    SniffMgr *mgr;
};
