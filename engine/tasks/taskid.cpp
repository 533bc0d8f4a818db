/*
 * Makes random names and, from them, folder paths that do not exist at the time of the check;
 * creating the folder is left to the caller.
 */
#include "engine/tasks/taskid.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

QString makeTaskId()
{
    const quint64 value = QRandomGenerator::system()->generate64();
    char bytes[sizeof value];
    qToLittleEndian(value, bytes);
    // Eight bytes give 12 Base64 characters, the last of them "=" padding, which is dropped to
    // leave 11.
    return QString::fromLatin1(QByteArray(bytes, sizeof bytes)
                                   .toBase64(QByteArray::Base64UrlEncoding
                                             | QByteArray::OmitTrailingEquals));
}

QString unusedTaskFolder(const QString &prefix)
{
    QString path;
    do {
        path = prefix + makeTaskId();
    } while (QFileInfo::exists(path));
    return path;
}
