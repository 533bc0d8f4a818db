// Deno's latest-release document, as the engine manager reads it before installing the runtime.
#include "tests/fuzz/fuzzenvironment.h"

#include "enginemgr/denorelease.h"
#include "enginemgr/ytdlprelease.h"

#include <QRegularExpression>

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json = fuzzBytes(data, size);
    for (const char *cpu : {"x86_64", "arm64"}) {
        QString error;
        const DenoRelease release = DenoRelease::fromJson(json, DenoRelease::archiveNameFor(QLatin1String(cpu)), &error);
        FUZZ_ASSERT(release.isValid() != !error.isEmpty());
        if (!release.isValid())
            continue;
        // The version names a folder: ASCII digits and dots only, whatever the document says.
        static const QRegularExpression folderSafe(QStringLiteral("\\A[0-9.]+\\z"));
        FUZZ_ASSERT(folderSafe.match(release.version).hasMatch());
        FUZZ_ASSERT(YtDlpRelease::isAllowedUrl(release.archiveUrl) && YtDlpRelease::isAllowedUrl(release.sumUrl));
    }
    return 0;
}
