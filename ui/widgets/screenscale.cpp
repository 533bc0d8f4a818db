/*
 * Reads the pixel density from Qt, answering 1.0 without a screen and false without an application
 * object.
 */
#include "ui/widgets/desktophelpers.h"

#include <QGuiApplication>
#include <QScreen>

qreal screenScale()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? 1.0 : screens.first()->devicePixelRatio();
}

bool isHighDpi()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}
