// The page's texts the look-ups are made of: its address, read for a video id, and its title,
// artist, channel and album (one a line), cleaned into what a lyrics service is asked; then
// the two requests built from them.
#include "tests/fuzz/fuzzenvironment.h"

#include "tool/lookup/lyricslookup.h"
#include "tool/lookup/segmentlookup.h"
#include "tool/lookup/songquery.h"
#include "tool/lookup/videoid.h"

#include <QUrlQuery>

TUNAVO_FUZZ_ENVIRONMENT

namespace {

bool isSimplified(const QString &text)
{
    return text == text.simplified();
}

// The value as sent. Qt's own decoding turns noncharacters such as U+FDD3 into U+FFFD, although
// the request carries them intact, so the bytes are decoded here instead.
QString sentValue(const QUrlQuery &items, const QString &key)
{
    return QUrl::fromPercentEncoding(items.queryItemValue(key, QUrl::FullyEncoded).toLatin1());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const QStringList lines = text.split(QLatin1Char('\n'));

    const QString id = VideoId::fromAddress(lines.value(0));
    FUZZ_ASSERT(id.isEmpty() || VideoId::isValid(id));
    VideoId::isValid(lines.value(0));

    const SongQuery query = SongQuery::fromPage(lines.value(1), lines.value(2), lines.value(3), lines.value(4));
    FUZZ_ASSERT(isSimplified(query.track) && isSimplified(query.artist) && isSimplified(query.album));

    // Whatever the names hold, the requests go to the service's host with the names as values.
    const QUrl lyricsService(QStringLiteral("https://lrclib.example/"));
    const QUrl lyricsUrl = LyricsLookup::requestUrl(lyricsService, query, 181000);
    FUZZ_ASSERT(lyricsUrl.isValid() && lyricsUrl.host() == lyricsService.host());
    FUZZ_ASSERT(lyricsUrl.path() == QLatin1String("/api/get") && lyricsUrl.fragment().isNull());
    const QUrlQuery items(lyricsUrl);
    FUZZ_ASSERT(sentValue(items, QStringLiteral("track_name")) == query.track);
    FUZZ_ASSERT(sentValue(items, QStringLiteral("artist_name")) == query.artist);

    const QUrl segmentService(QStringLiteral("https://sponsor.example/"));
    const QUrl segmentUrl = SegmentLookup::requestUrl(segmentService, id.isEmpty() ? lines.value(0) : id);
    FUZZ_ASSERT(segmentUrl.isValid() && segmentUrl.host() == segmentService.host());
    return 0;
}
