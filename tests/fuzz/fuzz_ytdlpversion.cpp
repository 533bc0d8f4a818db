// yt-dlp's answer to "--version", as the engine manager and the tool read it, and versions
// compared with each other (two texts, one per line of the input).
#include "tests/fuzz/fuzzenvironment.h"

#include "enginemgr/denorelease.h"
#include "enginemgr/ytdlprelease.h"
#include "tool/ytdlpversion.h"

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString answer = QString::fromUtf8(bytes).trimmed();
    YtDlpRelease::isVersion(answer);
    DenoRelease::isVersion(answer);
    YtDlpVersion::isOlderThanSafeRelease(answer);

    const int cut = bytes.indexOf('\n');
    const QString a = QString::fromUtf8(bytes.left(cut < 0 ? bytes.size() : cut));
    const QString b = cut < 0 ? QString() : QString::fromUtf8(bytes.mid(cut + 1));
    const int ab = YtDlpRelease::compareVersions(a, b);
    // Ordered both ways alike.
    FUZZ_ASSERT(ab == -YtDlpRelease::compareVersions(b, a));
    FUZZ_ASSERT(YtDlpRelease::compareVersions(a, a) == 0);
    return 0;
}
