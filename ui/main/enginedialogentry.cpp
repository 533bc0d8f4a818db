#include "ui/main/enginedialogentry.h"

#include "engine/manager/sniffmgr.h"
#include "ui/main/enginedialog.h"
#include "ui/main/enginewiring.h"

void showEngineDialog(QWidget *parent)
{
    auto *dialog = new EngineDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // An update from the dialog also lets the downloads waiting for one start again.
    connectUpdaterToDownloads(dialog->updater(), SniffMgr::instance());
    dialog->open();
}
