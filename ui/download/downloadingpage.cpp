#include "ui/download/downloadingpage.h"

#include "engine/sniffmgr.h"

DownloadingPage::DownloadingPage(QWidget *parent, SniffMgr *manager)
    : QWidget(parent)
    , mgr(manager ? manager : SniffMgr::instance())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DownloadingPage::attachManager() {}
void DownloadingPage::onClickedPasteURL() {}
void DownloadingPage::onClickedResumeAll() {}
void DownloadingPage::onClickedPauseAll() {}
void DownloadingPage::onClickedDeleteAll() {}
