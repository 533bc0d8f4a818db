// yt-dlp's output as the tool's download and sniff jobs read it: pieces cut into lines, each
// line tried as an information line, a progress line and an error line.
#include "tests/fuzz/fuzzenvironment.h"

#include "sdk/process/linesplitter.h"
#include "tool/ytdlpoutput.h"

#include <QJsonObject>

#include <limits>

TUNAVO_FUZZ_ENVIRONMENT

namespace {

void readLine(const QByteArray &line)
{
    QJsonObject info;
    if (YtDlpOutput::parseInfo(line, &info)) {
        YtDlpOutput::mediaTitle(info);
        YtDlpOutput::listLength(info);
        // The jobs turn it into milliseconds.
        const qint64 seconds = YtDlpOutput::wholeSeconds(info.value(QLatin1String("duration")));
        FUZZ_ASSERT(seconds < std::numeric_limits<qint64>::max() / 1000);
    }
    YtDlpProgress progress;
    if (YtDlpOutput::parseProgress(line, &progress)) {
        const double fraction = progress.fraction();
        FUZZ_ASSERT(fraction >= 0.0 && fraction <= 1.0);
        YtDlpOutput::speedText(progress.speed);
    }
    YtDlpOutput::errorText(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte sets where the output is cut into pieces, as a pipe delivers it.
    if (size == 0)
        return 0;
    const int piece = 1 + data[0] % 64;
    const QByteArray output = fuzzBytes(data + 1, size - 1);
    LineSplitter splitter;
    for (int at = 0; at < output.size(); at += piece) {
        for (const QByteArray &line : splitter.append(output.mid(at, piece)))
            readLine(line);
    }
    for (const QByteArray &line : splitter.finish())
        readLine(line);
    return 0;
}
