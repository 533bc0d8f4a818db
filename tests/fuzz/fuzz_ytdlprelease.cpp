// yt-dlp's latest-release document, as the engine manager reads it before an update.
#include "tests/fuzz/fuzzenvironment.h"

#include "enginemgr/ytdlprelease.h"

#include <QRegularExpression>

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const YtDlpRelease release = YtDlpRelease::fromJson(fuzzBytes(data, size), &error);
    FUZZ_ASSERT(release.isValid() != !error.isEmpty());
    if (release.isValid()) {
        // The version names a folder: ASCII digits and dots only, whatever the document says.
        static const QRegularExpression folderSafe(QStringLiteral("\\A[0-9.]+\\z"));
        FUZZ_ASSERT(folderSafe.match(release.version).hasMatch());
        for (const QUrl &url : {release.programUrl, release.sumsUrl, release.signatureUrl})
            FUZZ_ASSERT(YtDlpRelease::isAllowedUrl(url));
        YtDlpRelease::compareVersions(release.version, QStringLiteral("2025.11.12"));
    }
    return 0;
}
