#pragma once

#include <QString>

// The folder that holds the downloader tool and its "formats" presets: beside the application
// in a build tree, the private program folder of an installed application otherwise.
QString toolDir();
// The same choice for an application in appFolder: beside it when the tool is there, else the
// installed folder relative to it (relativeToolDir, as configured at build time).
QString toolDirFor(const QString &appFolder, const QString &relativeToolDir);
// The folder of the application's read-only files (help pages, release keys): beside the
// application in a build tree, share/tunavo of an installed application otherwise.
QString dataFilesDir();
// The downloader tool that every job runs: "vidoray-dl" in toolDir().
QString toolProgram();
// Points the jobs at another build of the tool, or at a scripted stand-in in tests.
void setToolProgram(const QString &path);
