#pragma once

#include <QByteArray>
#include <QString>

// The parameter file that hands one job to a tool. It may carry proxy credentials, so only its
// owner can read it; it replaces an earlier file only once it is complete.

// Writes the bytes to path, making the missing folders first. Returns 0, or the errno of the
// step that failed; a failed write leaves no partial file behind.
int writeParamFile(const QString &path, const QByteArray &bytes);

// Why a parameter file could not be written, in the words the user reads in the task's row.
QString paramFileError(int error, const QString &path);

// Removes the file only while it still holds these bytes: a later run of the same task may
// have written its own file at the same path.
void removeParamFileIfUnchanged(const QString &path, const QByteArray &bytes);
