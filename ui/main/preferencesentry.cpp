/*
 * Runs the Preferences dialog modally as a local object, built anew per call and destroyed once
 * exec returns.
 */
#include "ui/main/preferencesentry.h"

#include "ui/main/preferencesdlg.h"

#include <QApplication>
#include <QScreen>
#include <QStyleHints>

namespace {

void showCentred(PreferencesDlg &dialog)
{
    // Sizing comes first because centring uses the final size: in a 1920-wide area starting at x
    // 0, a 600-wide dialog lands at x 660.
    dialog.adjustSize();
    if (!QGuiApplication::styleHints()->showIsFullScreen()
        && !QGuiApplication::styleHints()->showIsMaximized()) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            dialog.move(area.x() + (area.width() - dialog.width()) / 2,
                        area.y() + (area.height() - dialog.height()) / 2);
        }
    }
    dialog.exec();
}

} // namespace

void showPreferencesDialog()
{
    PreferencesDlg dialog;
    showCentred(dialog);
}

void showCookiePreferences()
{
    PreferencesDlg dialog;
    dialog.showCookieOption();
    showCentred(dialog);
}
