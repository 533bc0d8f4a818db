// yt-dlp's answer for a list page (one JSON document), as the tool turns it into the playlist
// message, and the entries' addresses as the application reads them back.
#include "tests/fuzz/fuzzenvironment.h"

#include "tool/infojob.h"
#include "tool/playlisturl.h"
#include "tool/safefilename.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray line = fuzzBytes(data, size);
    if (!line.startsWith('{'))
        return 0;
    const QJsonObject list = QJsonDocument::fromJson(line).object();
    if (list.isEmpty())
        return 0;
    const QJsonObject message = InfoJob::playlistMessage(list, QStringLiteral("https://example.org/list"));
    const QJsonArray videos = message.value(QLatin1String("videos")).toArray();
    const QString name = SafeFileName::fromTitle(list.value(QLatin1String("title")).toString(),
                                                 QStringLiteral("Playlist"));
    int index = 0;
    for (const QJsonValue &video : videos) {
        const QString url = video.toObject().value(QLatin1String("url")).toString();
        const PlaylistPosition position = PlaylistUrl::positionOf(url);
        FUZZ_ASSERT(position.index == ++index);
        FUZZ_ASSERT(position.count == videos.size());
        // Items the page put into an entry's address never stand for the tool's own.
        FUZZ_ASSERT(position.name == name);
        PlaylistUrl::withoutToolItems(url);
    }
    return 0;
}
