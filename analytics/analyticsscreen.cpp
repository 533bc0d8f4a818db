/*
 * Holds one process-wide screen size, which the analytics client copies once, when it is
 * constructed.
 */
#include "analytics/analyticsscreen.h"

namespace {

QSize &screenSize()
{
    static QSize size(0, 0);
    return size;
}

} // namespace

void setAnalyticsScreenSize(const QSize &size)
{
    screenSize() = size;
}

QString analyticsScreenSize()
{
    return QStringLiteral("%1x%2").arg(screenSize().width()).arg(screenSize().height());
}
