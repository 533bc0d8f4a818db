// FFmpeg's output as the tool's encoder reads it: "-progress" lines on standard output and the
// "-loglevel level+info" log on standard error (lengths, estimates, complaints).
#include "tests/fuzz/fuzzenvironment.h"

#include "sdk/process/linesplitter.h"
#include "tool/audioencoder.h"
#include "tool/ffmpegcommand.h"

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LineSplitter splitter;
    QList<QByteArray> lines = splitter.append(fuzzBytes(data, size));
    lines += splitter.finish();
    qint64 outTimeMs = 0;
    qint64 durationMs = 0;
    QString complaint;
    for (const QByteArray &line : lines) {
        bool atEnd = false;
        FfmpegCommand::parseProgressLine(line, &outTimeMs, &atEnd);
        const qint64 duration = FfmpegCommand::durationFromLog(line);
        if (duration > 0 && durationMs == 0)
            durationMs = duration;
        FfmpegCommand::isEstimatedDuration(line);
        const QString text = FfmpegCommand::complaintFromLog(line);
        if (!text.isEmpty())
            complaint = text;
    }
    AudioEncoder::incompleteResult(durationMs, outTimeMs, complaint);
    return 0;
}
