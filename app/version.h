#pragma once

#include <QString>

// Shown and reported as it stands, never translated.
inline const QString kAppVersion = QStringLiteral("2.6.0");
