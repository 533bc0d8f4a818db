#include "tool/id3tag.h"

#include "tool/headrewrite.h"

#include <QFile>

#include <algorithm>
#include <functional>

namespace Id3Tag {

namespace {

constexpr int kHeaderSize = 10;
// A tag larger than this (covers included) is not one FFmpeg wrote for a song.
constexpr qint64 kMaxTagSize = 64 * 1024 * 1024;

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

QByteArray frame(int version, const char *id, const QByteArray &body)
{
    const QByteArray size = version == 4 ? syncsafeBytes(body.size()) : bigEndianBytes(body.size());
    return QByteArray(id) + size + QByteArray(2, '\0') + body;
}

enum Encoding : char { Latin1 = 0, Utf16 = 1, Utf16BigEndian = 2, Utf8 = 3 };

QByteArray encoded(char encoding, const QString &text)
{
    if (encoding == Utf8)
        return text.toUtf8();
    if (encoding == Latin1)
        return text.toLatin1();
    QByteArray bytes("\xff\xfe", 2); // UTF-16 with its byte order mark, little-endian
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xff);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

QByteArray terminator(char encoding)
{
    return QByteArray(encoding == Utf16 || encoding == Utf16BigEndian ? 2 : 1, '\0');
}

// Language "und" (undetermined), an empty description, then the text: UTF-8 where the
// version knows it (2.4), else UTF-16.
QByteArray lyricsFrame(int version, const QString &lyrics)
{
    const char encoding = version == 4 ? Utf8 : Utf16;
    return frame(version, "USLT",
                 QByteArray(1, encoding) + "und" + encoded(encoding, QString()) + terminator(encoding)
                     + encoded(encoding, lyrics));
}

// UTF-8 in 2.4; in 2.3 Latin-1 where both strings fit it, as FFmpeg does, else UTF-16.
QByteArray userTextFrame(int version, const QString &description, const QString &value)
{
    char encoding = Utf8;
    if (version != 4) {
        encoding = Latin1;
        for (const QString &text : {description, value}) {
            for (const QChar c : text)
                encoding = c.unicode() < 0x100 ? encoding : char(Utf16);
        }
    }
    return frame(version, "TXXX",
                 QByteArray(1, encoding) + encoded(encoding, description) + terminator(encoding)
                     + encoded(encoding, value));
}

// A text frame's first string (a TXXX's description): body starts with the encoding byte.
QString firstString(const QByteArray &body)
{
    if (body.isEmpty())
        return QString();
    const char encoding = body.at(0);
    if (encoding == Latin1 || encoding == Utf8) {
        const int end = body.indexOf('\0', 1);
        const QByteArray text = body.mid(1, end < 0 ? -1 : end - 1);
        return encoding == Utf8 ? QString::fromUtf8(text) : QString::fromLatin1(text);
    }
    bool bigEndian = encoding == Utf16BigEndian;
    int at = 1;
    if (encoding == Utf16 && body.size() >= 3) {
        bigEndian = body.mid(1, 2) == QByteArray("\xfe\xff", 2);
        at = 3;
    }
    QString text;
    for (; at + 1 < body.size(); at += 2) {
        const ushort unit = bigEndian ? ushort(quint8(body.at(at)) << 8 | quint8(body.at(at + 1)))
                                      : ushort(quint8(body.at(at + 1)) << 8 | quint8(body.at(at)));
        if (unit == 0)
            break;
        text += QChar(unit);
    }
    return text;
}

// A frame's bytes cannot be read as they stand: compressed, encrypted or unsynchronised alone.
bool isPacked(int version, char formatFlags)
{
    return (formatFlags & (version == 4 ? 0x0f : 0xc0)) != 0;
}

// Where the frames end and the padding starts; -1 when the frames do not add up.
qint64 endOfFrames(const QByteArray &tag, int version)
{
    qint64 at = kHeaderSize;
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

// Rewrites the file with the frames edit makes of the tag's frames; the padding stays.
bool rewrite(const QString &path, const std::function<QByteArray(const QByteArray &, int)> &edit, QString *error)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return fail(error, source.errorString());
    QByteArray tag = source.read(kHeaderSize);
    QByteArray frames;
    int version = 3;
    if (tag.size() == kHeaderSize && tag.startsWith("ID3")) {
        version = tag.at(3);
        const int flags = quint8(tag.at(5));
        const qint64 size = syncsafe(tag, 6);
        // Unsynchronisation, an extended header or a footer would need more than this.
        if ((version != 3 && version != 4) || (flags & 0xd0) != 0 || size > kMaxTagSize)
            return fail(error, QStringLiteral("an ID3v2.%1 tag with flags %2").arg(version).arg(flags));
        tag += source.read(size);
        const qint64 end = endOfFrames(tag, version);
        if (tag.size() != kHeaderSize + size || end < 0)
            return fail(error, QStringLiteral("a damaged ID3v2 tag"));
        frames = edit(tag.mid(kHeaderSize, int(end - kHeaderSize)), version) + tag.mid(int(end));
    } else {
        source.seek(0);
        frames = edit(QByteArray(), version);
    }
    if (frames.size() > kMaxTagSize)
        return fail(error, QStringLiteral("the tag would grow too large"));

    const QByteArray header = QByteArray("ID3") + char(version) + QByteArray(2, '\0') + syncsafeBytes(frames.size());
    return HeadRewrite::replaceHead(source, path, header + frames, error);
}

} // namespace

bool embedLyrics(const QString &path, const QString &lyrics, QString *error)
{
    // The return type is named: a deduced one would be a QStringBuilder of a temporary frame.
    return rewrite(path, [&](const QByteArray &frames, int version) -> QByteArray { return frames + lyricsFrame(version, lyrics); },
                   error);
}

bool setUserTexts(const QString &path, const TagList &texts, QString *error)
{
    const auto edit = [&](const QByteArray &frames, int version) -> QByteArray {
        QByteArray kept;
        // The walk stays within frames: endOfFrames checked that they add up.
        for (int at = 0; at + kHeaderSize <= frames.size();) {
            const qint64 size = version == 4 ? syncsafe(frames, at + 4) : bigEndian(frames, at + 4);
            const QByteArray whole = frames.mid(at, int(kHeaderSize + size));
            at += int(kHeaderSize + size);
            if (whole.startsWith("TXXX") && !isPacked(version, whole.at(9))) {
                const QString description = firstString(whole.mid(kHeaderSize));
                const bool replaced = std::any_of(texts.cbegin(), texts.cend(), [&](const QPair<QString, QString> &text) {
                    return text.first.compare(description, Qt::CaseInsensitive) == 0;
                });
                if (replaced)
                    continue;
            }
            kept += whole;
        }
        for (const auto &text : texts)
            kept += userTextFrame(version, text.first, text.second);
        return kept;
    };
    return rewrite(path, edit, error);
}

} // namespace Id3Tag
