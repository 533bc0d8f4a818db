/*
 * Passes usage events on through the signal of one process-wide object; an event reported while
 * nothing is connected is lost.
 */
#include "engine/tasks/usageevents.h"

UsageEvents *UsageEvents::instance()
{
    static UsageEvents *events = new UsageEvents; // lives until the process ends
    return events;
}

void UsageEvents::report(const QString &category, const QString &action, const QString &label)
{
    emit reported(category, action, label);
}
