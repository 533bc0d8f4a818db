#include "ui/download/downloadedpage.h"

#include "engine/sniffmgr.h"

DownloadedPage::DownloadedPage(QWidget *parent, SniffMgr *manager)
    : QWidget(parent)
    , mgr(manager ? manager : SniffMgr::instance())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DownloadedPage::attachManager() {}
void DownloadedPage::onSearchTextChanged(const QString &) {}
void DownloadedPage::onClickedDelete() {}
