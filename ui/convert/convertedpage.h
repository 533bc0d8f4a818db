#pragma once

#include <QWidget>

class SniffMgr;

// The page of finished conversions: searched, played, shown in the file manager and deleted.
class ConvertedPage : public QWidget
{
    Q_OBJECT

public:
    // mgr null means the application's manager; tests pass their own.
    explicit ConvertedPage(QWidget *parent = nullptr, SniffMgr *mgr = nullptr);

    // Shows the finished conversions and follows new ones; called once by the window.
    virtual void attachManager();

public slots:
    void onSearchTextChanged(const QString &text);
    virtual void onClickedDelete();

signals:
    void sig_ItemSelectionChanged(bool bs);

private:
    SniffMgr *mgr;
};
