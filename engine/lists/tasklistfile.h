#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QObject;
class SniffTask;

// The task list files: a record count followed by the task records, in the data stream format
// of Qt 5.12, big-endian, without a header. A marker file (the list's path plus ".tag") exists
// only while a list is being read, so that a list whose reading crashed one start is dropped by
// the next instead of crashing every start.

enum class TaskListKind { Download, Convert };

// Writes the list in its order. The new file replaces the old one only once it is complete:
// a crash or a full disk during the save leaves the previous list intact. False when the file
// could not be written. Lists handed to ListWriter before are written first.
bool saveList(const QList<SniffTask *> &list, const QString &path);
// The same file's bytes, for a writer elsewhere (ListWriter).
QByteArray serializeList(const QList<SniffTask *> &list);
// Hands the list to ListWriter: written on its thread, the window never waits for the disk.
void saveListLater(const QList<SniffTask *> &list, const QString &path);

// What a list file's bytes hold: the records up to the first damage, without a parent and with
// the status they were saved with; damaged when anything was wrong (also bytes after the last
// record). Reads nothing but the bytes: loadList's reader, and the fuzzer's.
struct ListRecords
{
    std::vector<std::unique_ptr<SniffTask>> records;
    bool damaged = false;
};
ListRecords parseList(const QByteArray &bytes);

// Reads a list back, the tasks owned by parent, once every list handed to ListWriter is written. A missing file gives an empty list. A truncated
// or damaged file gives the records before the damage and is kept aside, never deleted, as
// "<path>.damaged-<yyyyMMdd-HHmmss>"; so is a list whose reading crashed the previous start
// (its list comes back empty). Unfinished tasks come back waiting when setting kDownload_ResumeOnStartup is
// true, otherwise paused (downloads) or ready to convert (conversions).
QList<SniffTask *> loadList(const QString &path, TaskListKind kind, QObject *parent);

// The list files set aside as damaged since the last call, each given once, so that the user
// is told once. Called from the GUI thread after the lists are loaded.
QStringList takeDamagedListFiles();
