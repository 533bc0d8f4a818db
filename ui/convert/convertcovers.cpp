/*
 * Decodes a task's cover on first request and then serves it from a cache keyed by the task
 * pointer, so forget() must follow a change of the task's media info.
 */
#include "ui/convert/convertcovers.h"

#include "engine/tasks/snifftask.h"
#include "ui/convert/mediainfocover.h"
#include "ui/widgets/pixmaphelpers.h"

ConvertCovers::ConvertCovers(int keep)
{
    mCovers.setMaxCost(keep);
}

QPixmap ConvertCovers::cover(const SniffTask *task, qreal ratio)
{
    if (const QPixmap *cached = mCovers.object(task); cached && cached->devicePixelRatio() == ratio)
        return *cached;
    auto *picture = new QPixmap(coverPixmap(mediaInfoCover(task->mMediaInfo), kConvertCoverSize, ratio));
    // Copied before insert(), because the cache owns the picture from then on and may delete it at
    // once.
    const QPixmap result = *picture;
    mCovers.insert(task, picture);
    return result;
}

void ConvertCovers::forget(const SniffTask *task)
{
    mCovers.remove(task);
}

void ConvertCovers::clear()
{
    mCovers.clear();
}
