/*
 * Hands out ascending numbers per settings key and saves them late. next counts in the pending map
 * and restarts a one-second timer, whose flush writes the map to the settings and empties it. Map
 * and timer are static and have no lock, so calls have to stay on one thread.
 */
#include "engine/tasks/taskcounter.h"

#include <QCoreApplication>
#include <QHash>
#include <QSettings>
#include <QTimer>

namespace TaskCounter {

namespace {

constexpr int kFlushDelayMs = 1000;

// Counts not yet in the settings; a key without one is read from the settings.
QHash<QString, int> &pending()
{
    static QHash<QString, int> counts;
    return counts;
}

void scheduleFlush()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return flush();
    static QTimer *timer = nullptr;
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(kFlushDelayMs);
        QObject::connect(timer, &QTimer::timeout, &flush);
        QObject::connect(app, &QCoreApplication::aboutToQuit, &flush);
        // The timer is a child of the application and dies with it; clearing the pointer lets a
        // later application get a new one.
        QObject::connect(app, &QObject::destroyed, [] { timer = nullptr; });
    }
    timer->start();
}

} // namespace

int next(const QString &key)
{
    auto count = pending().find(key);
    // With 41 stored, the first call reads it and counts to 42; later calls count in memory until
    // a flush empties the map.
    if (count == pending().end())
        count = pending().insert(key, QSettings().value(key, 0).toInt());
    ++*count;
    scheduleFlush();
    return *count;
}

void flush()
{
    if (pending().isEmpty())
        return;
    QSettings settings;
    for (auto count = pending().cbegin(); count != pending().cend(); ++count)
        settings.setValue(count.key(), count.value());
    pending().clear();
}

} // namespace TaskCounter
