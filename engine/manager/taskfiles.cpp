#include "engine/manager/taskfiles.h"

#include "app/safepaths.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"

#include <QFile>
#include <QVariantMap>

void removeTaskFiles(SniffTask *task)
{
    if (task->mDeleteFile && task->mStatus == Finished) {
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
