#pragma once

#include "app/appfolders.h"
#include "engine/lists/tasklistfile.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"

#include <QDir>
#include <QFile>

// Finished conversions as the list file keeps them: a source name, the converted file and the
// facts of its "finished" line.
inline SniffTask *convertedTask(QObject *parent, const QString &sourceName, const QString &outputFolder, int index = 0)
{
    auto *task = new SniffTask(parent, RestoredTaskKind);
    const QString base = sourceName.section(QLatin1Char('.'), 0, -2);
    task->mUrl = QStringLiteral("/media/sources/") + sourceName;
    task->mStatus = Finished;
    const QString output = outputFolder + QLatin1Char('/') + base + QLatin1String(".mp3");
    task->mSniffInfo = QByteArray(R"({"type":"sniff","msg":{"title":")") + base.toUtf8()
                       + R"(","filepath":")" + output.toUtf8() + "\"}}";
    task->mFinishedInfo = QByteArray(R"({"type":"finished","msg":{"ret_code":0,"duration":")")
                          + QByteArray::number(215 + index % 100)
                          + R"(","filesize":"2097152","filetype":"mp3","quality":"320Kb/s"}})";
    return task;
}

// Writes the converted list file with the tasks and lets the manager read it.
inline void loadConverted(SniffMgr *mgr, const QList<SniffTask *> &tasks)
{
    QFile::remove(convertListPath());
    saveList(tasks, convertDoneListPath());
    mgr->loadConvertLists();
}
