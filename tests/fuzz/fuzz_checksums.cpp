// The checksum files of an update: yt-dlp's SHA2-256SUMS and Deno's ".sha256sum", read for the
// one file the update installs. Whatever they hold, a hash read is 64 lowercase hex digits.
#include "tests/fuzz/fuzzenvironment.h"

#include "enginemgr/denorelease.h"
#include "enginemgr/ytdlprelease.h"

#include <QRegularExpression>

TUNAVO_FUZZ_ENVIRONMENT

namespace {

void checkHash(const QByteArray &hash)
{
    static const QRegularExpression hex(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    FUZZ_ASSERT(hash.isEmpty() || hex.match(QString::fromLatin1(hash)).hasMatch());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray sums = fuzzBytes(data, size);
    checkHash(YtDlpRelease::checksumFor(sums, YtDlpRelease::kProgramAsset));
    checkHash(DenoRelease::checksumFor(sums, DenoRelease::archiveNameFor(QStringLiteral("x86_64"))));
    return 0;
}
