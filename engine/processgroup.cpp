#include "engine/processgroup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <csignal>
#include <unistd.h>

namespace {

void signalGroup(qint64 groupId, int signal)
{
    // A group id of 0 or 1 would address our own group or every process we may signal.
    if (groupId > 1)
        ::kill(-pid_t(groupId), signal);
}

// From /proc/<pid>/stat: "pid (comm) state ppid pgrp ..."; comm may hold blanks and parentheses.
bool liveMemberOf(const QString &pid, qint64 groupId)
{
    QFile stat(QLatin1String("/proc/") + pid + QLatin1String("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 2 && fields.at(0) != "Z" && fields.at(2).toLongLong() == groupId;
}

} // namespace

void becomeGroupLeader()
{
    ::setsid();
}

void terminateProcessGroup(qint64 groupId)
{
    signalGroup(groupId, SIGTERM);
}

void killProcessGroup(qint64 groupId)
{
    signalGroup(groupId, SIGKILL);
}

bool processGroupAlive(qint64 groupId)
{
    if (groupId <= 1 || ::kill(-pid_t(groupId), 0) != 0)
        return false;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        if (isPid && liveMemberOf(entry, groupId))
            return true;
    }
    return false;
}
