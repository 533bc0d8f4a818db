#include "sdk/process/toolserverpool.h"

#include "sdk/process/toolserver.h"

#include <QProcessEnvironment>
#include <QTimer>

ToolServerPool *ToolServerPool::instance()
{
    // Lives until the process ends, as the process helper does, which ends the servers'
    // processes with every other run when the application quits.
    static ToolServerPool *pool = new ToolServerPool;
    return pool;
}

ToolServer *ToolServerPool::take(const QString &program)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    while (!mIdle.isEmpty()) {
        ToolServer *server = mIdle.takeLast(); // the newest: the others may retire unused
        mIdleTurn.remove(server);
        server->disconnect(this);
        if (server->isAlive() && server->program() == program && server->environment() == environment)
            return server;
        retire(server);
    }
    auto *server = new ToolServer(program, this);
    // Gone while idle or after its last job: nothing refers to it any more.
    connect(server, &ToolServer::gone, server, &QObject::deleteLater);
    server->start();
    return server;
}

void ToolServerPool::giveBack(ToolServer *server)
{
    if (!server->isAlive() || server->isBusy()) {
        retire(server);
        return;
    }
    mIdle.append(server);
    const quint64 turn = ++mTurns;
    mIdleTurn.insert(server, turn);
    connect(server, &ToolServer::gone, this, [this, server] {
        mIdle.removeOne(server);
        mIdleTurn.remove(server);
    });
    QTimer::singleShot(kIdleMs, server, [this, server, turn] {
        if (mIdleTurn.value(server) == turn && mIdle.removeOne(server))
            retire(server);
    });
    while (mIdle.size() > kMaxIdle)
        retire(mIdle.takeFirst());
}

void ToolServerPool::retire(ToolServer *server)
{
    mIdleTurn.remove(server);
    server->disconnect(this);
    if (server->isBusy())
        server->kill();
    else
        server->close();
}
