#pragma once

#include <QString>

// Writes "event : detail" at level info to the daily application log, on one line: line
// breaks inside become " | ", those at the end are dropped.
// Safe from any thread; does nothing when the log could not be set up.
void appLog(const QString &event, const QString &detail);
