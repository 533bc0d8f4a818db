#pragma once

#include <QList>
#include <QtGlobal>

// What /proc/<pid>/stat says about a process: its state letter ('Z' for one that has ended but
// was not yet collected, 'X' for one being removed), its parent and its process group.
struct ProcStat
{
    char state = 0;
    qint64 parent = 0;
    qint64 group = 0;

    bool isRunning() const { return state != 0 && state != 'Z' && state != 'X'; }

    // False when the process does not exist (any more).
    static bool read(qint64 pid, ProcStat *stat);
    // Parses the text of the stat file: "pid (comm) state ppid pgrp ...", where comm may hold
    // blanks and parentheses.
    static bool parse(const QByteArray &text, ProcStat *stat);

    // Running processes whose parent / group is the one given.
    static QList<qint64> runningChildrenOf(qint64 parent);
    static QList<qint64> runningMembersOf(qint64 group);
};
