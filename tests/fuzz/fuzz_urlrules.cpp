// Pasted or dropped text, as the download page turns it into addresses and sorts them; the
// tool's own playlist items read back from such an address.
#include "tests/fuzz/fuzzenvironment.h"

#include "app/urlrules.h"
#include "tool/playlisturl.h"

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    for (const QString &line : splitLines(text)) {
        FUZZ_ASSERT(!line.isEmpty() && !line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
        const QString url = line.trimmed();
        isHttpUrl(url);
        // A list alone is a list.
        FUZZ_ASSERT(!isPlaylistOnlyUrl(url) || isPlaylistUrl(url));
        siteNameOfUrl(url);
        PlaylistUrl::positionOf(url);
        PlaylistUrl::withoutToolItems(url);
    }
    return 0;
}
