#pragma once

#include <QString>

// The downloader tool that every job runs: "vidoray-dl" beside the application.
QString toolProgram();
// Points the jobs at another build of the tool, or at a scripted stand-in in tests.
void setToolProgram(const QString &path);
