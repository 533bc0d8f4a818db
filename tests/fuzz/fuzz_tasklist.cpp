// The task list files (downloading, downloaded, converting, converted: one record format),
// read as loadList reads them, then what the pages and the scheduler read of each restored
// record. A list read back and written again must read back to the same bytes.
#include "tests/fuzz/fuzzenvironment.h"

#include "convert/mediainfo.h"
#include "engine/lists/tasklistfile.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"

#include <QStringList>

TUNAVO_FUZZ_ENVIRONMENT

namespace {

void readWhatThePagesShow(const SniffTask &task)
{
    static const QStringList words{QStringLiteral("a"), QStringLiteral("é")};
    task.title();
    task.lowerTitle();
    task.hasThumbnail();
    task.lowerFileName();
    task.matchesTitle(words);
    task.matchesFileName(words);
    for (const QByteArray &line : {task.mSniffInfo, task.mDownloadingInfo, task.mFinishedInfo}) {
        const ToolMessage message(line);
        message.msgType();
        message.retpreCode();
        message.errorCode();
        msgThumbnail(line);
        msgLocalThumbnail(line);
        msgFilePath(line);
        msgDuration(line);
        msgCode(line);
    }
    mediaInfoDuration(task.mMediaInfo);
    mediaInfoSize(task.mMediaInfo);
    mediaInfoFormat(task.mMediaInfo);
    mediaInfoQuality(task.mMediaInfo);
    mediaInfoCode(task.mMediaInfo);
}

QList<SniffTask *> tasksOf(const ListRecords &read)
{
    QList<SniffTask *> tasks;
    for (const auto &record : read.records)
        tasks.append(record.get());
    return tasks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ListRecords read = parseList(fuzzBytes(data, size));
    for (const auto &record : read.records)
        readWhatThePagesShow(*record);

    const QByteArray saved = serializeList(tasksOf(read));
    const ListRecords again = parseList(saved);
    FUZZ_ASSERT(!again.damaged);
    FUZZ_ASSERT(again.records.size() == read.records.size());
    FUZZ_ASSERT(serializeList(tasksOf(again)) == saved);
    return 0;
}
