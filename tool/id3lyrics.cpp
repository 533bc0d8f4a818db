/*
 * Adds a lyrics frame to an ID3v2 tag, or makes a tag for a file that has none, and copies the
 * audio behind it. embed() reads the whole tag, has endOfFrames() find where the padding starts
 * and puts the result of lyricsFrame() there. The version found in the tag decides how frame sizes
 * and text are encoded. The file is replaced only by the commit at the end.
 */
#include "tool/id3lyrics.h"

#include <QFile>
#include <QSaveFile>

namespace Id3Lyrics {

namespace {

// The tag's header and each frame's header both have this length.
constexpr int kHeaderSize = 10;
// A tag larger than this (covers included) is not one FFmpeg wrote for a song.
constexpr qint64 kMaxTagSize = 64 * 1024 * 1024;
constexpr qint64 kCopyChunk = 1024 * 1024;

// Seven bits to a byte, the highest first: 00 00 02 01 is 2 * 128 + 1 = 257.
qint64 syncsafe(const QByteArray &bytes, int at)
{
    qint64 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 7) | (quint8(bytes.at(at + i)) & 0x7f);
    return value;
}

qint64 bigEndian(const QByteArray &bytes, int at)
{
    qint64 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// Four bytes hold 28 bits this way; higher bits of value would be lost.
QByteArray syncsafeBytes(qint64 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 7)
        bytes[i] = char(value & 0x7f);
    return bytes;
}

QByteArray bigEndianBytes(qint64 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xff);
    return bytes;
}

// Language "und" (undetermined), an empty description, then the text: UTF-8 where the
// version knows it (2.4), else UTF-16 with a byte order mark.
QByteArray lyricsFrame(int version, const QString &lyrics)
{
    QByteArray body;
    // The first byte of the body names the encoding: 3 is UTF-8, 1 is UTF-16 with a byte order
    // mark. The literals need their explicit lengths because they contain zero bytes.
    if (version == 4) {
        body = QByteArray("\x03und\x00", 5) + lyrics.toUtf8();
    } else {
        QByteArray text("\xff\xfe", 2);
        // Low byte first, to agree with the ff fe mark.
        for (const QChar c : lyrics) {
            text += char(c.unicode() & 0xff);
            text += char(c.unicode() >> 8);
        }
        body = QByteArray("\x01und\xff\xfe\x00\x00", 8) + text;
    }
    // Version 2.4 made frame sizes syncsafe: a body of 200 bytes is 00 00 01 48 there, but 00 00
    // 00 c8 in 2.3.
    const QByteArray size = version == 4 ? syncsafeBytes(body.size()) : bigEndianBytes(body.size());
    return QByteArray("USLT") + size + QByteArray(2, '\0') + body;
}

// Where the frames end and the padding starts; -1 when the frames do not add up.
qint64 endOfFrames(const QByteArray &tag, int version)
{
    qint64 at = kHeaderSize;
    // No frame name starts with a zero byte, so one marks the padding. A rest too short for a
    // frame header counts as padding too.
    while (at + kHeaderSize <= tag.size() && tag.at(int(at)) != '\0') {
        const qint64 size = version == 4 ? syncsafe(tag, int(at) + 4) : bigEndian(tag, int(at) + 4);
        at += kHeaderSize + size;
        if (size < 0 || at > tag.size())
            return -1;
    }
    return qMin<qint64>(at, tag.size());
}

bool fail(QString *error, const QString &reason)
{
    *error = reason;
    return false;
}

} // namespace

bool embed(const QString &path, const QString &lyrics, QString *error)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return fail(error, source.errorString());
    QByteArray tag = source.read(kHeaderSize);
    QByteArray frames;
    // A new tag is written as 2.3.
    int version = 3;
    if (tag.size() == kHeaderSize && tag.startsWith("ID3")) {
        version = tag.at(3);
        const int flags = quint8(tag.at(5));
        const qint64 size = syncsafe(tag, 6);
        // Unsynchronisation, an extended header or a footer would need more than appending.
        if ((version != 3 && version != 4) || (flags & 0xd0) != 0 || size > kMaxTagSize)
            return fail(error, QStringLiteral("an ID3v2.%1 tag with flags %2").arg(version).arg(flags));
        tag += source.read(size);
        const qint64 end = endOfFrames(tag, version);
        // A file that ends inside its tag gives fewer bytes than the header announced.
        if (tag.size() != kHeaderSize + size || end < 0)
            return fail(error, QStringLiteral("a damaged ID3v2 tag"));
        // The frame goes before the padding, since readers stop at the first zero byte. The frames
        // already there are kept.
        frames = tag.mid(kHeaderSize, int(end - kHeaderSize)) + lyricsFrame(version, lyrics)
                 + tag.mid(int(end));
    } else {
        // The bytes read as a header belong to the audio here and have to be copied with it.
        source.seek(0);
        frames = lyricsFrame(version, lyrics);
    }

    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return fail(error, target.errorString());
    // The size leaves out these ten bytes but includes the padding. The two zero bytes are the
    // revision and the flags.
    const QByteArray header = QByteArray("ID3") + char(version) + QByteArray(2, '\0') + syncsafeBytes(frames.size());
    target.write(header + frames);
    // The source stands behind the old tag, or at the start when there was none.
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kCopyChunk);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return fail(error, source.errorString());
        }
    }
    if (!target.commit())
        return fail(error, target.errorString());
    return true;
}

} // namespace Id3Lyrics
