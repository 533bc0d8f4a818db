#pragma once

#include <QString>

// Sets the store's identity (organisation, domain, application) on which every QSettings
// object depends, then writes the factory default of each preference key that is absent
// and refreshes every "_Default" companion. A present key is never changed.
void initSettingsDefaults();

// Factory folder defaults, recomputed from the home folder at every call.
QString defaultDownloadDir();
QString defaultConvertDir();
