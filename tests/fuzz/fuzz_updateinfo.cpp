// The application's update document, as the main window reads the answer of the update check.
#include "tests/fuzz/fuzzenvironment.h"

#include "ui/main/updateinfo.h"

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QVariantMap info = UpdateInfo::parse(fuzzBytes(data, size));
    UpdateInfo::isNewer(info);
    const QUrl url = UpdateInfo::downloadUrl(info);
    const QString scheme = url.scheme().toLower();
    FUZZ_ASSERT(url.isEmpty() || scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    return 0;
}
