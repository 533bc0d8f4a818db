#pragma once

#include <QString>

// Shown and reported as it stands, never translated.
inline const QString kAppVersion = QStringLiteral("2.6.0");
// Named to web services that ask their clients who is calling.
inline const QString kAppHomepage = QStringLiteral("https://brambleworks.org/tunavo/");
