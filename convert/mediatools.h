#pragma once

#include <QString>

// FFmpeg's programs: the one installed beside the application when it is there, else the one
// on PATH. Empty when neither exists.
QString mediaToolProgram(const QString &name);

// A local path as FFmpeg must see it: with the "file:" protocol, so that a name holding a colon
// or starting with a dash stays a file name.
QString mediaToolPath(const QString &path);
