#pragma once

#include <QObject>
#include <QString>

// The engine's usage events (a finished download's file type, a conversion's outcome, a task's
// status change). The engine only announces them; whoever reports usage listens, so the engine
// never depends on the analytics client.
class UsageEvents : public QObject
{
    Q_OBJECT

public:
    static UsageEvents *instance();
    void report(const QString &category, const QString &action, const QString &label = QString());

signals:
    void reported(const QString &category, const QString &action, const QString &label);

private:
    UsageEvents() = default;
};
