/*
 * Sets up the logger that the rest of the application looks up by name in spdlog's registry, with
 * a discarding one in its place when the file cannot be opened.
 */
#include "sdk/log/logsetup.h"

#include <QDebug>

#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>

bool setupLogging(const QString &basePath)
{
    // spdlog throws on a name already registered, so a repeated setup would otherwise end in the
    // catch below and lose its lines.
    spdlog::drop(kDailyLoggerName);

    bool opened = true;
    std::shared_ptr<spdlog::logger> logger;
    try {
        // Rotates at 00:00 local time, appends to an existing file, keeps every old file.
        logger = spdlog::daily_logger_mt(kDailyLoggerName, basePath.toLocal8Bit().toStdString(),
                                         0, 0, false, 0);
    } catch (const spdlog::spdlog_ex &error) {
        qWarning() << "log file unavailable:" << basePath << error.what();
        opened = false;
        logger = std::make_shared<spdlog::logger>(kDailyLoggerName,
                                                  std::make_shared<spdlog::sinks::null_sink_mt>());
        // A logger built by hand is not in the registry, unlike one from daily_logger_mt.
        spdlog::register_logger(logger);
    }

    spdlog::set_level(spdlog::level::info);
    logger->set_level(spdlog::level::info);
    spdlog::flush_every(std::chrono::seconds(5));
    return opened;
}
