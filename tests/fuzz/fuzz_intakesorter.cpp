// What reaches the application from outside at its start or by the hand-over of a second
// start: command-line arguments, an Open call's URIs, a drop's lines (one item a line here),
// sorted with and without a working folder, and the URIs handed over again.
#include "tests/fuzz/fuzzenvironment.h"

#include "app/intakesorter.h"

#include <QDir>
#include <QUrl>

TUNAVO_FUZZ_ENVIRONMENT

namespace {

// Qt's URL code turns Unicode's noncharacters (U+FFFE, U+FDD0...) into replacement characters
// both ways, so a path holding one does not come back from its URI: Qt's, not the sorter's.
bool hasNoncharacter(const QStringList &paths)
{
    for (const QString &path : paths) {
        for (const uint code : path.toUcs4()) {
            if ((code & 0xFFFE) == 0xFFFE || (code >= 0xFDD0 && code <= 0xFDEF))
                return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList items = QString::fromUtf8(fuzzBytes(data, size)).split(QLatin1Char('\n'));
    int nonBlank = 0;
    for (const QString &item : items)
        nonBlank += item.trimmed().isEmpty() ? 0 : 1;

    for (const QString &folder : {QString(), QStringLiteral("/home/user/Music")}) {
        const IntakeSorter::Result result = IntakeSorter::sort(items, folder);
        // Every item lands in exactly one place: an address, a path or a refusal.
        FUZZ_ASSERT(result.addresses.size() + result.paths.size() + result.refused.size() == nonBlank);
        for (const QString &address : result.addresses)
            FUZZ_ASSERT(address.startsWith(QLatin1String("http://")) || address.startsWith(QLatin1String("https://")));
        // Absolute as a file's path, not a name of Qt's own resources (":/...").
        for (const QString &path : result.paths)
            FUZZ_ASSERT(QDir::isAbsolutePath(path) && !path.startsWith(QLatin1Char(':')) && path == QDir::cleanPath(path));
        for (const IntakeSorter::Refused &refused : result.refused)
            FUZZ_ASSERT(!refused.reason.isEmpty());

        // Handed over to the running instance, the URIs sort to the same work.
        const QStringList uris = IntakeSorter::toUris(result);
        const IntakeSorter::Result again = IntakeSorter::sort(uris);
        FUZZ_ASSERT(again.addresses == result.addresses);
        FUZZ_ASSERT(again.paths == result.paths || hasNoncharacter(result.paths));
    }
    return 0;
}
