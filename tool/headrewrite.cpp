/*
 * Builds the new file in a QSaveFile, which puts it in place of the old one only at commit(), so
 * source can be read to its end meanwhile.
 */
#include "tool/headrewrite.h"

#include <QFile>
#include <QSaveFile>

namespace HeadRewrite {

namespace {

constexpr qint64 kCopyChunk = 1024 * 1024;

} // namespace

bool replaceHead(QFile &source, const QString &path, const QByteArray &head, QString *error)
{
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly)) {
        *error = target.errorString();
        return false;
    }
    // The result is not tested here: QSaveFile remembers a failed write and commit() then fails.
    target.write(head);
    while (!source.atEnd()) {
        // No more than is left: a small file takes no megabyte buffer.
        const QByteArray chunk = source.read(qMin(kCopyChunk, source.bytesAvailable()));
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            *error = source.errorString();
            return false;
        }
    }
    // Returning without a commit discards the temporary file.
    if (!target.commit()) {
        *error = target.errorString();
        return false;
    }
    return true;
}

} // namespace HeadRewrite
