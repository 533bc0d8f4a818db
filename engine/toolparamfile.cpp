/*
 * Locates the downloader tool and writes the parameter file for a job.
 */
#include "engine/toolparamfile.h"

#include "app/appfolders.h"

#include <QFile>
#include <QJsonDocument>

QString downloaderToolPath()
{
    return appDir() + QLatin1String("/vidoray-dl");
}

bool writeParamFile(const QString &path, const QJsonObject &root, ParamFileEncoding encoding)
{
    QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // toJson returns UTF-8; the size compared at the end is that of the converted bytes.
    if (encoding == ParamFileEncoding::Local8Bit)
        text = QString::fromUtf8(text).toLocal8Bit();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The flush brings out a write error, such as a full disk, while it can still be returned.
    return file.write(text) == text.size() && file.flush();
}
