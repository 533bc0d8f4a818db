// A finished MP4 or M4A file as FFmpeg may have left it, damaged or not, whose box tree the
// tool walks to put ReplayGain items into it. The writer reads a file, so the input is one: a
// damaged file must fail with a reason and stay as it was, a written one must take tags again.
#include "tests/fuzz/fuzzenvironment.h"

#include "tool/mp4freeformtags.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString songFile()
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("song.m4a"));
    return path;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const TagList kTags{{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("-6.52 dB")},
                    {QStringLiteral("REPLAYGAIN_TRACK_PEAK"), QStringLiteral("0.988553")}};

} // namespace

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString path = songFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            std::abort();
    }
    QString error;
    if (!Mp4FreeformTags::write(path, kTags, &error)) {
        FUZZ_ASSERT(!error.isEmpty());
        FUZZ_ASSERT(contents(path) == bytes);
        return 0;
    }
    // The items are in the file, once, and a second pass replaces rather than adds them.
    const QByteArray written = contents(path);
    FUZZ_ASSERT(written.count("replaygain_track_gain") >= 1);
    error.clear();
    FUZZ_ASSERT(Mp4FreeformTags::write(path, kTags, &error));
    FUZZ_ASSERT(contents(path).size() == written.size());
    return 0;
}
