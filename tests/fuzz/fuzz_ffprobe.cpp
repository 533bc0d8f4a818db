// ffprobe's JSON report of a local file, as the tool reads it before a conversion and as the
// application condenses it into the media-info message its convert pages read back.
#include "tests/fuzz/fuzzenvironment.h"

#include "convert/mediainfo.h"
#include "tool/mediaprobe.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The probed file: a real one, so that its size and time of change are read as for a user's.
QString probedFile()
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("song.mp3"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzEnvironment(argc, argv);
    QFile file(probedFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(4096, 'x')) != 4096)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray report = fuzzBytes(data, size);

    const MediaProbe probe = MediaProbe::fromReport(report);
    FUZZ_ASSERT(probe.audioKbps >= 0);

    const QJsonObject object = QJsonDocument::fromJson(report).object();
    if (!hasStreamsArray(object))
        return 0;
    mediaStreamsOf(object);
    hasAudioStream(object);
    const QByteArray message = mediaInfoBytes(buildMediaInfo(probedFile(), object, QImage()));
    mediaInfoDuration(message);
    mediaInfoSize(message);
    mediaInfoFormat(message);
    mediaInfoQuality(message);
    mediaInfoCode(message);
    mediaInfoValue(message, QStringLiteral("source"));
    // The facts a conversion takes instead of probing again read back as the tool reads them.
    MediaProbe::fromReport(conversionSourceFacts(probedFile(), object));
    return 0;
}
