// A finished MP3 or FLAC file as FFmpeg may have left it, damaged or not, whose ID3v2 tag or
// FLAC metadata the tool edits in place of a remux for loudness tags and lyrics. The writers read
// a file, so the input is one, written under both names: a file that cannot be edited must fail
// with a reason and stay as it was; an edited one keeps what follows its tag byte for byte, and
// editing it again with the same values changes nothing.
#include "tests/fuzz/fuzzenvironment.h"

#include "tool/flaccomments.h"
#include "tool/id3tag.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// In memory where the system offers it: every edit ends with a sync to the disk, which would
// otherwise be most of each run.
QString fileNamed(const QString &name)
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tunavo-fuzz-XXXXXX")
                                                                          : QDir::tempPath() + QStringLiteral("/tunavo-fuzz-XXXXXX"));
    return folder.filePath(name);
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What follows an ID3v2 tag that a writer accepted: the whole input when it has none.
QByteArray afterId3(const QByteArray &bytes)
{
    if (!bytes.startsWith("ID3") || bytes.size() < 10)
        return bytes;
    qint64 size = 0;
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (quint8(bytes.at(i)) & 0x7f);
    return bytes.mid(int(10 + size));
}

const TagList kTags{{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("-6.52 dB")},
                    {QStringLiteral("REPLAYGAIN_TRACK_PEAK"), QStringLiteral("0.988553")}};

// One writer on its own copy of the input.
template<typename Write>
void check(const QString &path, const QByteArray &bytes, Write write, bool idempotent)
{
    put(path, bytes);
    QString error;
    if (!write(path, &error)) {
        FUZZ_ASSERT(!error.isEmpty());
        FUZZ_ASSERT(contents(path) == bytes);
        return;
    }
    const QByteArray written = contents(path);
    error.clear();
    FUZZ_ASSERT(write(path, &error));
    if (idempotent)
        FUZZ_ASSERT(contents(path) == written);
}

} // namespace

TUNAVO_FUZZ_ENVIRONMENT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString mp3 = fileNamed(QStringLiteral("song.mp3"));
    check(mp3, bytes, [](const QString &path, QString *error) { return Id3Tag::setUserTexts(path, kTags, error); }, true);
    // The audio after the tag is what it was.
    QString error;
    put(mp3, bytes);
    if (Id3Tag::setUserTexts(mp3, kTags, &error))
        FUZZ_ASSERT(afterId3(contents(mp3)) == afterId3(bytes));
    // Lyrics are added, not replaced: a second pass adds a second frame.
    check(mp3, bytes, [](const QString &path, QString *error) { return Id3Tag::embedLyrics(path, QStringLiteral("la la"), error); },
          false);
    check(fileNamed(QStringLiteral("song.flac")), bytes,
          [](const QString &path, QString *error) { return FlacComments::set(path, kTags, error); }, true);
    return 0;
}
