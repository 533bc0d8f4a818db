#include "ui/convert/convertedpage.h"

#include "engine/sniffmgr.h"

ConvertedPage::ConvertedPage(QWidget *parent, SniffMgr *manager)
    : QWidget(parent)
    , mgr(manager ? manager : SniffMgr::instance())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ConvertedPage::attachManager() {}
void ConvertedPage::onSearchTextChanged(const QString &) {}
void ConvertedPage::onClickedDelete() {}
