#include "ui/convert/convertingpage.h"

#include "engine/sniffmgr.h"

ConvertingPage::ConvertingPage(QWidget *parent, SniffMgr *manager)
    : QWidget(parent)
    , mgr(manager ? manager : SniffMgr::instance())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ConvertingPage::attachManager() {}
void ConvertingPage::onClickedAdd() {}
void ConvertingPage::onClickedResumeAll() {}
void ConvertingPage::onClickedDeleteAll() {}
void ConvertingPage::showfiles() {}
