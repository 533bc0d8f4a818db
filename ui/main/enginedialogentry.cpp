#include "ui/main/enginedialogentry.h"

#include "ui/main/enginedialog.h"

void showEngineDialog(QWidget *parent)
{
    auto *dialog = new EngineDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
