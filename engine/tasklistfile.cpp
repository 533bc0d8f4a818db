/*
 * Saves task lists to disk and restores them at startup. loadList() sets the marker, reads records
 * into temporary tasks, and only after a complete read copies them into tasks owned by the parent,
 * with unfinished ones given a status to start from. The marker outlives a crash in between, which
 * is how the next start recognises a bad list.
 */
#include "engine/tasklistfile.h"

#include "app/settingskeys.h"
#include "engine/snifftask.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

#include <memory>
#include <vector>

namespace {

using Records = std::vector<std::unique_ptr<SniffTask>>;

// Pinned for writing and reading alike, so that a newer Qt doesn't change the format.
constexpr QDataStream::Version kListStreamVersion = QDataStream::Qt_5_12;

QString markerPath(const QString &path)
{
    return path + QLatin1String(".tag");
}

// Any error discards the whole list: a half list would silently lose the tasks behind it.
Records readRecords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    in.setVersion(kListStreamVersion);
    qint32 count = 0;
    in >> count;
    Records records;
    // The status check ends the loop at the first bad record, so a corrupt, huge count stops where
    // the data does. A negative count reads nothing.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        auto record = std::make_unique<SniffTask>(nullptr, RestoredTaskKind);
        in >> *record;
        records.push_back(std::move(record));
    }
    if (in.status() != QDataStream::Ok)
        return {};
    return records;
}

int restoredStatus(TaskListKind kind, bool resume)
{
    if (resume)
        return Waiting;
    return kind == TaskListKind::Download ? Paused : Preprocessed;
}

} // namespace

bool saveList(const QList<SniffTask *> &list, const QString &path)
{
    const QList<SniffTask *> tasks = list;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(kListStreamVersion);
    out << qint32(tasks.size());
    for (const SniffTask *task : tasks)
        out << *task;
    // Without commit(), QSaveFile discards what was written and the old list stays.
    return out.status() == QDataStream::Ok && file.commit();
}

QList<SniffTask *> loadList(const QString &path, TaskListKind kind, QObject *parent)
{
    const QString marker = markerPath(path);
    if (QFile::exists(marker)) {
        // The last start crashed while reading this list: drop it so that this one completes.
        QFile::remove(marker);
        QFile::remove(path);
        return {};
    }
    // Opening for writing creates the empty marker, and the temporary QFile closes it at once.
    QFile(marker).open(QIODevice::WriteOnly);
    const Records records = readRecords(path);
    // For downloads the marker covers the reading alone; for conversions it stays until the tasks
    // are built, so a crash there drops the list too.
    if (kind == TaskListKind::Download)
        QFile::remove(marker);

    const bool resume = QSettings().value(kDownload_ResumeOnStartup, false).toBool();
    QList<SniffTask *> tasks;
    for (const auto &record : records) {
        auto *task = new SniffTask(parent, RestoredTaskKind);
        task->mUrl = record->mUrl;
        *task = *record;
        // A task saved as Downloading has no process behind it now, so its status is reset. This
        // follows the copy, which would otherwise overwrite it.
        if (task->mStatus != Finished && task->mStatus != Failed)
            task->setStatus(restoredStatus(kind, resume));
        tasks.append(task);
    }
    if (kind == TaskListKind::Convert)
        QFile::remove(marker);
    return tasks;
}
