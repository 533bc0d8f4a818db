#pragma once

#include <QString>

// Where the application finds what is installed beside it and keeps its own data.
// None returns a trailing separator except tempRoot.

QString appDir();            // folder of the executable: the tool and "formats/" live here
QString appDataDir();        // <generic data>/Tunavo, created when missing
QString logDir();            // <data>/Log, created with its parents on every call
// <download folder>/.temp/ with the trailing slash; with create, makes the download and the
// conversion ".temp" folders first. The folders are read from the settings on every call.
QString tempRoot(bool create);
QString convertTempRoot(bool create); // <conversion folder>/.temp/

QString downloadListPath();
QString doneListPath();
QString convertListPath();
QString convertDoneListPath();
