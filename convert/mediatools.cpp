/*
 * Turns a tool's name into a runnable program path, and a local path into a file argument,
 * resolving relative ones against the current directory.
 */
#include "convert/mediatools.h"

#include "app/appfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString mediaToolProgram(const QString &name)
{
    const QString beside = appDir() + QLatin1Char('/') + name;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(name);
}

QString mediaToolPath(const QString &path)
{
    return QLatin1String("file:") + QDir().absoluteFilePath(path);
}
