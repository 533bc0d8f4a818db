#pragma once

#include <QString>

// Guards for paths that come from outside: a pasted URL, a tool's output line, a stored record.

// One folder name that stays a single entry inside its parent: separators, control characters
// and characters that file managers and other systems reject become "_", leading dots and blanks
// go, ".." can never result, and the name is capped at 120 characters. A name that cleans to
// nothing gives an empty string.
QString safeFolderName(const QString &name);

// Whether path lies strictly inside folder once both are made absolute and symbolic links are
// resolved; the folder itself is not inside.
bool isInsideFolder(const QString &path, const QString &folder);

// Deletes a task's working folder recursively, but only when it lies below the ".temp" root of
// the download folder or of the conversion folder, whatever a record says. Returns whether the
// folder is gone.
bool removeTaskTempFolder(const QString &path);
