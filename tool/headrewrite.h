#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// A tag edit that changes only the start of a file: the new head, then the rest of the file as
// it stands, written beside it and renamed over it, so a failure leaves the file as it was.
namespace HeadRewrite {

// Writes head, then source's bytes from its current position to its end, as the file at path
// (source's own). False, with the reason in error, when nothing was changed.
bool replaceHead(QFile &source, const QString &path, const QByteArray &head, QString *error);

} // namespace HeadRewrite
