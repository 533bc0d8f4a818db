#include "sdk/log/applog.h"

#include "sdk/log/logsetup.h"

#include <QRegularExpression>

#include <spdlog/spdlog.h>

namespace {

// A tool's line may end in CR LF or carry the CRs of a progress bar; in the file each message
// keeps to one line, so that no line runs into the next.
QString oneLine(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
    QString line = text;
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line.replace(breaks, QStringLiteral(" | "));
}

} // namespace

void appLog(const QString &event, const QString &detail)
{
    const std::shared_ptr<spdlog::logger> logger = spdlog::get(kDailyLoggerName);
    if (!logger)
        return;
    const QByteArray line = oneLine(event + QLatin1String(" : ") + detail).toLocal8Bit();
    logger->log(spdlog::level::info, spdlog::string_view_t(line.constData(), size_t(line.size())));
}
