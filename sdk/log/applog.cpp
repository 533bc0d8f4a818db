#include "sdk/log/applog.h"

#include "sdk/log/logsetup.h"

#include <spdlog/spdlog.h>

void appLog(const QString &event, const QString &detail)
{
    const std::shared_ptr<spdlog::logger> logger = spdlog::get(kDailyLoggerName);
    if (!logger)
        return;
    const QByteArray line = QString(event + QLatin1String(" : ") + detail).toLocal8Bit();
    logger->log(spdlog::level::info, spdlog::string_view_t(line.constData(), size_t(line.size())));
}
