/*
 * Works out what to delete from the task's own records: mFinishedInfo tells whether the run made
 * tracks and names them, while mSniffInfo holds the album's folder or the single file's paths. The
 * temporary folder and the cover go whatever the task's status.
 */
#include "engine/manager/taskfiles.h"

#include "app/safepaths.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"

#include <QDir>
#include <QFile>
#include <QVariantMap>

namespace {

// The tracks the job made and their lyrics, then the folder when nothing else was put into it
// since.
void removeAlbumFiles(const QString &folder, const QStringList &files)
{
    if (folder.size() <= 3)
        return;
    for (const QString &track : files) {
        // Only bare names are joined to the folder: "../a.mp3" would lead out of it, and
        // filePath() returns an absolute path unchanged.
        if (!track.isEmpty() && !track.contains(QLatin1Char('/')) && track != QLatin1String(".."))
            QFile::remove(QDir(folder).filePath(track));
    }
    // rmdir() removes only an empty folder, so one with other files stays.
    QDir().rmdir(folder);
}

} // namespace

void removeTaskFiles(SniffTask *task)
{
    if (task->mDeleteFile && task->mStatus == Finished && msgTrackCount(task->mFinishedInfo) > 0) {
        removeAlbumFiles(msgFilePath(task->mSniffInfo), msgTracks(task->mFinishedInfo) + msgTrackLyrics(task->mFinishedInfo));
    } else if (task->mDeleteFile && task->mStatus == Finished) {
        const QVariantMap msg = ToolMessage(task->mSniffInfo).msgMap();
        for (const char *key : {"filepath", "subtitle"}) {
            const QString file = msg.value(QLatin1String(key)).toString();
            if (file.size() > 3)
                QFile::remove(file);
        }
    }
    if (task->mTempDir.size() > 3)
        removeTaskTempFolder(task->mTempDir);
    if (task->mCoverPath.size() > 3)
        QFile::remove(task->mCoverPath);
}
