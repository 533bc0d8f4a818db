#pragma once

#include <QString>

inline constexpr char kDailyLoggerName[] = "daily_logger";

// Creates the logger "daily_logger" with one daily-rotating file sink on basePath
// (".../Log/app.txt" gives app_YYYY-MM-DD.txt), level info, flushed every 5 s.
// When the file cannot be opened the logger still exists but discards its lines,
// so a read-only log folder never stops the application. Returns whether the file opened.
bool setupLogging(const QString &basePath);
