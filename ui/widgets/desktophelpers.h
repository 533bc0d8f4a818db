#pragma once

#include <QString>
#include <QtGlobal>

// What the pages ask of the desktop: opening files and folders, and the screen's density.

// Opens the file with the desktop's default application.
void openLocalFile(const QString &path);
// Asks the file manager to open the file's folder with the file selected; when no file manager
// answers on the session bus, opens the containing folder instead. Never blocks.
void showInFolder(const QString &path);

qreal screenScale(); // device pixel ratio of the first screen, 1 without a screen
bool isHighDpi();    // the application's device pixel ratio is above 1
