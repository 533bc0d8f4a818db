#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

// Looks at processes through /proc, for tests that must prove nothing is left running.
namespace ProcessProbe {

struct Stat
{
    char state = 0;
    qint64 parent = 0;
    qint64 group = 0;
};

// "pid (comm) state ppid pgrp ..."; comm may hold blanks and parentheses.
inline bool readStat(qint64 pid, Stat *stat)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 3)
        return false;
    stat->state = fields.at(0).at(0);
    stat->parent = fields.at(1).toLongLong();
    stat->group = fields.at(2).toLongLong();
    return true;
}

// Gone, or ended and only waiting to be collected by its parent.
inline bool isRunning(qint64 pid)
{
    Stat stat;
    return readStat(pid, &stat) && stat.state != 'Z';
}

inline qint64 groupOf(qint64 pid)
{
    Stat stat;
    return readStat(pid, &stat) ? stat.group : -1;
}

inline QList<qint64> runningChildrenOf(qint64 parent)
{
    QList<qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        Stat stat;
        if (isPid && readStat(pid, &stat) && stat.parent == parent && stat.state != 'Z')
            children.append(pid);
    }
    return children;
}

} // namespace ProcessProbe
