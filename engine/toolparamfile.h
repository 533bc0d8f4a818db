#pragma once

#include <QJsonObject>
#include <QString>

// The downloader tool beside the application, and the parameter file that hands it a job.

QString downloaderToolPath(); // appDir + "/vidoray-dl"

enum class ParamFileEncoding { Utf8, Local8Bit };

// Writes the object as indented JSON ending in a line break, replacing what the file held.
// False when the file could not be written.
bool writeParamFile(const QString &path, const QJsonObject &root,
                    ParamFileEncoding encoding = ParamFileEncoding::Utf8);
