/*
 * Answers two yes-or-no questions from the settings store, read afresh at each call; an absent key
 * gives false.
 */
#include "app/settingskeys.h"
#include "app/systemhelpers.h"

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
