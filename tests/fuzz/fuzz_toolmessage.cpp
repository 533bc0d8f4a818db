// The tool's output lines as the engine reads them: the message, its stored values, and the
// cause of a failure read from its exception text.
#include "tests/fuzz/fuzzenvironment.h"

#include "engine/tasks/failurecause.h"
#include "engine/tasks/toolmessage.h"
#include "sdk/process/linesplitter.h"

TUNAVO_FUZZ_ENVIRONMENT

namespace {

void readLine(const QByteArray &line)
{
    const ToolMessage message(line);
    const QVariantMap msg = message.msgMap();
    message.msgType();
    message.retpreCode();
    message.errorCode();
    msgTitle(line);
    msgThumbnail(line);
    msgLocalThumbnail(line);
    msgFilePath(line);
    msgPid(line);
    msgDuration(line);
    msgCode(line);
    const QString exception = msg.value(QStringLiteral("exception")).toString();
    for (const bool runtime : {true, false}) {
        const FailureCause cause = FailureCause::classify(exception, FailureCause::Facts{runtime});
        cause.isPermanent();
        cause.isRetriedAfterWait();
        cause.path();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LineSplitter splitter;
    for (const QByteArray &line : splitter.append(fuzzBytes(data, size)))
        readLine(line);
    for (const QByteArray &line : splitter.finish())
        readLine(line);
    return 0;
}
