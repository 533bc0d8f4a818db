#pragma once

#include <QString>
#include <QStringList>

// Puts a finished file into the save folder, which may hold links someone planted there: a
// name is reserved by an exclusive create that follows no link, then the file is renamed over
// the reservation, so no link is ever written through and no existing entry is replaced.
namespace ResultFile {

// Moves produced to the first free SafeFileName::candidatePath of folder, name and extension
// whose companions (the lyrics' name) are free as well. Returns the new path; empty, with the
// reason in error, when nothing was moved.
QString placeUnderFreeName(const QString &produced, const QString &folder, const QString &name,
                           const QString &extension, const QStringList &companionExtensions, QString *error);

// Moves produced to exactly target, only when no entry of that name exists.
bool placeAt(const QString &produced, const QString &target, QString *error);

// Creates the first free SafeFileName::candidatePath of folder and name (no extension) as a new
// folder, which no link can stand in for, and moves the produced files into it under their own
// names. Returns the new folder; empty, with the reason in error, when it could not be made.
QString placeInNewFolder(const QStringList &produced, const QString &folder, const QString &name, QString *error);

} // namespace ResultFile
