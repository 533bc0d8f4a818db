// Subtitle files (WebVTT and SubRip) turned into lyrics, as the tool does with what a page
// offers; the title heads the lyrics.
#include "tests/fuzz/fuzzenvironment.h"

#include "tool/lyricconverter.h"

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString lrc = LyricConverter::toLrc(fuzzBytes(data, size), QStringLiteral("Title"));
    // Every line is a timed cue or the title: nothing of the input starts a line unmarked.
    const QStringList lines = lrc.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        FUZZ_ASSERT(line.startsWith(QLatin1Char('[')));
    return 0;
}
