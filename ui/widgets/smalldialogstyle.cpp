/*
 * Builds the style sheet of a small dialog from its class name, with an optional rule for marked
 * labels.
 */
#include "ui/widgets/smalldialogstyle.h"

QString smallDialogStyleSheet(const QString &className, bool withAboutLabel)
{
    // The leading dot makes the selector match this exact class and not its subclasses, so a
    // dialog derived from it needs its own name here.
    QString sheet = QLatin1Char('.') + className
                    + QStringLiteral(
                        "{background:qlineargradient(spread:pad, x1:0.474, y1:1, x2:0.463, "
                        "y2:0.023, stop:0 rgb(233, 243, 251), stop:1 rgba(255, 255, 255, 255));}"
                        "QPushButton{border:1px solid #002F93C9;color:#FFFFFF;padding-top:5px;"
                        "padding-bottom:5px;padding-left:15px;padding-right:15px;"
                        "background:#2F93C9;}"
                        "QPushButton:hover{border:1px solid #002F93C9;background:#107DBB;}"
                        "QPushButton:pressed{background:#2eA3D9;border:1px solid #2F93C9;}");
    if (withAboutLabel)
        sheet += QStringLiteral("QLabel[about=true]{color:#2F99C9;}");
    return sheet;
}
