#pragma once

#include <QJsonObject>
#include <QString>

// Writes the tool's messages: one JSON object per line on standard output, flushed at once,
// so that the application sees every line as soon as it is complete.
namespace MessageWriter {

void write(const QString &type, const QJsonObject &msg);

// The one "finished" line of a failed job.
void writeFailure(int retCode, const QString &exception);

} // namespace MessageWriter
