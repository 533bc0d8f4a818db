#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class ToolServer;

// The tool servers between two jobs. A run that ends gives its server back, and the next one
// takes it at once instead of starting the tool again: a list of short conversions then costs
// one start of the tool per slot, not one per file. A server left idle for a few seconds, one
// more than the pool keeps, or one that no longer fits (another program, other environment
// variables) is closed and ends by itself. The application's quit ends idle servers with every
// other run.
class ToolServerPool : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIdleMs = 5000;
    static constexpr int kMaxIdle = 4;

    static ToolServerPool *instance();

    // An idle server of this program, else a new one, started. The pool keeps it; the caller
    // borrows it until the job it hands over has ended.
    ToolServer *take(const QString &program);
    // After the server's job ended: a live server waits for the next job, for a while.
    void giveBack(ToolServer *server);

    int idleCount() const { return mIdle.size(); }

private:
    ToolServerPool() = default;
    void retire(ToolServer *server);

    QList<ToolServer *> mIdle;
    // Which time a server went idle: a wait begun before it was last taken ends nothing.
    QHash<ToolServer *, quint64> mIdleTurn;
    quint64 mTurns = 0;
};
