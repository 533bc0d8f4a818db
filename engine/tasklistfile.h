#pragma once

#include <QList>
#include <QString>

class QObject;
class SniffTask;

// The task list files: a record count followed by the task records, in the data stream format
// of Qt 5.12, big-endian, without a header. A marker file (the list's path plus ".tag") exists
// only while a list is being read, so that a list whose reading crashed one start is dropped by
// the next instead of crashing every start.

enum class TaskListKind { Download, Convert };

// Writes the list in its order. The new file replaces the old one only once it is complete:
// a crash or a full disk during the save leaves the previous list intact. False when the file
// could not be written.
bool saveList(const QList<SniffTask *> &list, const QString &path);

// Reads a list back, the tasks owned by parent. A missing, truncated or corrupt file gives an
// empty list. Unfinished tasks come back waiting when setting kDownload_ResumeOnStartup is
// true, otherwise paused (downloads) or ready to convert (conversions).
QList<SniffTask *> loadList(const QString &path, TaskListKind kind, QObject *parent);
