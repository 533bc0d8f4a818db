/*
 * Supplies the row of a finished download with its buttons, cover, facts and tool tips. The
 * thumbnail comes from the task's mSniffInfo, the facts from its mFinishedInfo.
 */
#include "ui/download/donerowpainter.h"

#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "ui/widgets/covercache.h"
#include "ui/widgets/recordtexts.h"
#include "ui/widgets/tasklistmodel.h"

DoneRowPainter::DoneRowPainter()
    : FinishedRowPainter({PlayButton, ShowFileButton, DeleteButton})
{
}

QPixmap DoneRowPainter::cover(const TaskRowData &row, const QSize &size, qreal) const
{
    const SniffTask *task = row.task;
    return CoverCache::instance()->cover(task, task->mCoverPath, msgThumbnail(task->mSniffInfo), size,
                                         task->mCoverPath);
}

QStringList DoneRowPainter::facts(const TaskRowData &row) const
{
    const QByteArray &record = row.task->mFinishedInfo;
    QString fileType = fileTypeText(record);
    // An album split by chapters is one row for its folder.
    const int tracks = msgTrackCount(record);
    // A count of 12 adds " · 12 tracks" to the type; with a count of 0 the type stands alone.
    if (tracks > 0)
        fileType += QStringLiteral(" \u00b7 ") + tr("%n tracks", nullptr, tracks);
    return {durationText(record), totalSizeText(record), fileType, qualityText(record)};
}

FinishedRowPainter::ToolTips DoneRowPainter::toolTips() const
{
    // Same order as the button ids given to the constructor.
    return {tr("Play"), tr("Show the File"), tr("Delete")};
}
