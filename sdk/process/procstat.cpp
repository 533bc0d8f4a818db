/*
 * Finds running processes by scanning /proc. Both searches go through runningWhere, which reads
 * and parses the stat file of each numeric entry and applies their test. The result is a snapshot:
 * a process that ends before its entry is read is left out.
 */
#include "sdk/process/procstat.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

QList<qint64> runningWhere(const std::function<bool(const ProcStat &)> &matches)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        // Entries such as "self" are no numbers and are skipped.
        const qint64 pid = entry.toLongLong(&isPid);
        ProcStat stat;
        if (isPid && ProcStat::read(pid, &stat) && stat.isRunning() && matches(stat))
            found.append(pid);
    }
    return found;
}

} // namespace

bool ProcStat::read(qint64 pid, ProcStat *stat)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    return file.open(QIODevice::ReadOnly) && parse(file.readAll(), stat);
}

bool ProcStat::parse(const QByteArray &text, ProcStat *stat)
{
    // The last parenthesis ends comm, whatever the name holds: "42 (a) b) S 1 42" leaves "S 1 42".
    const int commEnd = text.lastIndexOf(')');
    if (commEnd < 0)
        return false;
    const QList<QByteArray> fields = text.mid(commEnd + 2).split(' ');
    // Checked before the first assignment, so a failed parse leaves *stat as it was.
    if (fields.size() < 3 || fields.at(0).isEmpty())
        return false;
    stat->state = fields.at(0).at(0);
    stat->parent = fields.at(1).toLongLong();
    stat->group = fields.at(2).toLongLong();
    return true;
}

QList<qint64> ProcStat::runningChildrenOf(qint64 parent)
{
    return runningWhere([parent](const ProcStat &stat) { return stat.parent == parent; });
}

QList<qint64> ProcStat::runningMembersOf(qint64 group)
{
    return runningWhere([group](const ProcStat &stat) { return stat.group == group; });
}
