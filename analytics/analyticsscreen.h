#pragma once

#include <QSize>
#include <QString>

// The screen size reported with the system events. The window tells it at start; the client
// itself knows no screens.
void setAnalyticsScreenSize(const QSize &size);
QString analyticsScreenSize(); // "1920x1080", "0x0" while untold
