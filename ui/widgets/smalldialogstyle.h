#pragma once

#include <QString>

// The look shared by the small dialogs: a pale blue to white gradient and blue push buttons.
// className is the dialog's own class ("AboutDlg"); withAboutLabel adds the colour of labels
// marked with the dynamic property about=true.
QString smallDialogStyleSheet(const QString &className, bool withAboutLabel);
