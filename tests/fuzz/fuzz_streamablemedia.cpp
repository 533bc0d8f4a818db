// The first bytes of a download, judged for whether FFmpeg can read the media as it arrives.
#include "tests/fuzz/fuzzenvironment.h"

#include "tool/streamablemedia.h"

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const StreamableMedia::Verdict whole = StreamableMedia::fromHead(bytes);
    // More bytes never change a verdict once given: the job decides on what has arrived.
    for (int length : {bytes.size() / 2, bytes.size() - 1}) {
        if (length < 0)
            continue;
        const StreamableMedia::Verdict part = StreamableMedia::fromHead(bytes.left(length));
        FUZZ_ASSERT(part == StreamableMedia::Verdict::NeedMore || part == whole);
    }
    return 0;
}
