#pragma once

#include <QString>
#include <QStringList>

// The job's folder may hold what someone planted there: a link under one of our fixed names
// must never make the tool read or write another file.
namespace JobFiles {

// True for a regular file that is not a symbolic link.
bool isPlainFile(const QString &path);

// Removes every entry of folder matching one of the name patterns that is not a plain file
// (a link, a FIFO, a device...); links themselves go, never what they point to.
void removeNonPlainEntries(const QString &folder, const QStringList &patterns);

} // namespace JobFiles
