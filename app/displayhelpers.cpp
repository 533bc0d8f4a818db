#include "app/settingskeys.h"
#include "app/systemhelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

bool isAudioMediaType()
{
    return QSettings().value(kDownload_MediaType).toString() == QLatin1String("audio");
}

bool isDarkStyle()
{
    const QVariant style = QSettings().value(kAppleInterfaceStyle);
    return style.isValid() && style.toString() == QLatin1String("Dark");
}

qreal screenScale()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? 1.0 : screens.first()->devicePixelRatio();
}

bool isHighDpi()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}
