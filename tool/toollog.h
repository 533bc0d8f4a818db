#pragma once

#include <QString>

// The tool's own log file in the application's log folder. Lines pass the secret filter.
namespace ToolLog {

void open(const QString &folder);
void write(const QString &text);

} // namespace ToolLog
