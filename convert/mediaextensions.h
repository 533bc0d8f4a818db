#pragma once

#include <QStringList>

// The file extensions the conversion intake offers, in lower case without the dot: the add
// button's file dialog filters by them and a dropped folder yields the files that carry one.
QStringList videoFileExtensions();
QStringList audioFileExtensions();
// Either of the two, ignoring case.
bool hasMediaFileExtension(const QString &fileName);
