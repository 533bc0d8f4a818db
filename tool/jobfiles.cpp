/*
 * Clears a folder of matching entries that are not ordinary files, judging a link as a link and
 * not by its target.
 */
#include "tool/jobfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace JobFiles {

bool isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && info.isFile();
}

void removeNonPlainEntries(const QString &folder, const QStringList &patterns)
{
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(patterns, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (isPlainFile(entry.absoluteFilePath()))
            continue;
        // isDir() follows links, so without the second test a link to a folder would have its
        // target emptied.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace JobFiles
