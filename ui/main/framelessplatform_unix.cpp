#include "ui/main/framelessplatform.h"

// Window systems without frame messages: the window handles the mouse itself and asks for
// system moves and resizes (X11 window managers, Wayland compositors).

bool framelessNeedsMouseHandler()
{
    return true;
}

void framelessApplyResizeStyle(QWidget *, bool)
{
}

bool framelessNativeEvent(CFramelessWindow *, const QByteArray &, void *, long *)
{
    return false;
}
