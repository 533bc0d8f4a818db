#include "ui/main/preferencesentry.h"

#include <QDebug>

void showPreferencesDialog()
{
    // Replaced by the real dialog: create without parent, centre, run modally, delete.
    qDebug() << "showPreferencesDialog: no Preferences dialog yet";
}
