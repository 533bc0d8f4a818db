#include "engine/lists/tasklistfile.h"

#include "app/settingskeys.h"
#include "engine/lists/listwriter.h"
#include "engine/tasks/snifftask.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

#include <memory>
#include <vector>

namespace {

constexpr QDataStream::Version kListStreamVersion = QDataStream::Qt_5_12;

QString markerPath(const QString &path)
{
    return path + QLatin1String(".tag");
}

QStringList &setAsideFiles()
{
    static QStringList files;
    return files;
}

ListRecords readRecords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Read in one go: the record reader checks every length against what is left, which costs
    // a system call per field on the file and nothing on a buffer in memory.
    return parseList(file.readAll());
}

// Keeps a damaged list file beside the list under a dated name, never deleting it, so that
// its tasks can still be recovered by hand; the next save writes a sound list.
void setAside(const QString &path)
{
    if (!QFile::exists(path))
        return;
    const QString base = path + QLatin1String(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(path, target)) {
        qWarning() << "damaged task list kept as" << target;
        setAsideFiles().append(target);
    } else {
        qWarning() << "damaged task list could not be set aside:" << path;
    }
}

int restoredStatus(TaskListKind kind, bool resume)
{
    if (resume)
        return Waiting;
    return kind == TaskListKind::Download ? Paused : Preprocessed;
}

} // namespace

// The records up to the first damage; whatever follows a damaged record cannot be trusted.
ListRecords parseList(const QByteArray &bytes)
{
    ListRecords result;
    QDataStream in(bytes);
    in.setVersion(kListStreamVersion);
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0) {
        result.damaged = !bytes.isEmpty();
        return result;
    }
    // The count only bounds the loop: nothing is reserved for records the file may not hold.
    for (qint32 i = 0; i < count; ++i) {
        auto record = std::make_unique<SniffTask>(nullptr, RestoredTaskKind);
        in >> *record;
        if (in.status() != QDataStream::Ok)
            break;
        result.records.push_back(std::move(record));
    }
    result.damaged = in.status() != QDataStream::Ok || !in.atEnd();
    return result;
}

bool saveList(const QList<SniffTask *> &list, const QString &path)
{
    const QByteArray bytes = serializeList(list);
    ListWriter::instance().flush(); // an older version waiting there must not land after this one
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes) == bytes.size() && file.commit();
}

QByteArray serializeList(const QList<SniffTask *> &list)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kListStreamVersion);
    out << qint32(list.size());
    for (const SniffTask *task : list)
        out << *task;
    return bytes;
}

void saveListLater(const QList<SniffTask *> &list, const QString &path)
{
    ListWriter::instance().write(path, serializeList(list));
}

QList<SniffTask *> loadList(const QString &path, TaskListKind kind, QObject *parent)
{
    ListWriter::instance().flush();
    const QString marker = markerPath(path);
    if (QFile::exists(marker)) {
        // The last start crashed while reading this list: set it aside so that this one completes.
        setAside(path);
        QFile::remove(marker);
        return {};
    }
    QFile(marker).open(QIODevice::WriteOnly);
    ListRecords read = readRecords(path);
    if (read.damaged)
        setAside(path);
    if (kind == TaskListKind::Download)
        QFile::remove(marker);

    const bool resume = QSettings().value(kDownload_ResumeOnStartup, false).toBool();
    QList<SniffTask *> tasks;
    tasks.reserve(int(read.records.size()));
    // The records read become the tasks themselves: no second object and copy per task.
    for (auto &record : read.records) {
        SniffTask *task = record.release();
        task->setParent(parent);
        if (task->mStatus != Finished && task->mStatus != Failed)
            task->setStatus(restoredStatus(kind, resume));
        tasks.append(task);
    }
    if (kind == TaskListKind::Convert)
        QFile::remove(marker);
    return tasks;
}

QStringList takeDamagedListFiles()
{
    QStringList files;
    files.swap(setAsideFiles());
    return files;
}
