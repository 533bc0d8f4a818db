#pragma once

#include <QString>

// 11 random characters of the URL-safe Base64 alphabet, for temporary names. Drawn from the
// operating system's generator: two calls never agree, however close together.
QString makeTaskId();

// A folder path prefix + makeTaskId() that does not exist yet: a task never shares its
// temporary folder (and with it its parameter file) with another.
QString unusedTaskFolder(const QString &prefix);
