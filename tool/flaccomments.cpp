/*
 * Rewrites the comment block of a FLAC file in memory and leaves the copying of the audio to
 * HeadRewrite. set() reads the metadata blocks into a list, edited() rebuilds the body of the
 * comment block, and set() then writes the headers again from the list. The source must stand just
 * behind the last metadata block when replaceHead() takes over, because it copies from there.
 * Nothing is written before the new metadata is complete, so each earlier failure only fills in
 * error.
 */
#include "tool/flaccomments.h"

#include "tool/headrewrite.h"

#include <QFile>
#include <QVector>

#include <algorithm>

namespace FlacComments {

namespace {

constexpr int kStreamInfo = 0;
constexpr int kVorbisComment = 4;
// FLAC forbids this type because such a header could be mistaken for the sync code of an audio
// frame.
constexpr int kInvalidType = 127;
constexpr qint64 kMaxBlockSize = (1 << 24) - 1; // a block's length has 24 bits
// More metadata than this (covers included) is not what an encoder wrote for a song.
constexpr qint64 kMaxMetadataSize = 64 * 1024 * 1024;

// One metadata block without its four header bytes: the length is taken from body and the
// last-block flag from the position in the list, so neither can go stale.
struct Block
{
    int type;
    QByteArray body;
};

bool fail(QString *error, const QString &reason)
{
    *error = reason;
    return false;
}

// Needs four bytes from at on. The cast to quint8 keeps a byte of 0x80 or more from being
// sign-extended over the higher bits.
quint32 littleEndian(const QByteArray &bytes, qint64 at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(int(at + i)));
    return value;
}

QByteArray littleEndianBytes(quint32 value)
{
    // Lowest byte first: 300 (0x12c) becomes 2c 01 00 00.
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i, value >>= 8)
        bytes[i] = char(value & 0xff);
    return bytes;
}

// The comment block with the named comments replaced; false when its lengths do not add up.
bool edited(const QByteArray &body, const TagList &comments, QByteArray *result)
{
    qint64 at = 0;
    // Each read of the body goes through this bounds check. Comparing with what is left, instead
    // of adding length to at, holds for any 32-bit length in a damaged block.
    const auto take = [&](qint64 length, QByteArray *bytes) {
        if (length < 0 || length > body.size() - at)
            return false;
        if (bytes)
            *bytes = body.mid(int(at), int(length));
        at += length;
        return true;
    };
    QByteArray vendor;
    QByteArray count;
    // count first holds the vendor string's length, then the number of comments.
    if (!take(4, &count) || !take(littleEndian(count, 0), &vendor) || !take(4, &count))
        return false;
    QVector<QByteArray> kept;
    // A damaged count cannot make this run long: each turn uses up at least four bytes or fails.
    for (quint32 i = 0, n = littleEndian(count, 0); i < n; ++i) {
        QByteArray length;
        QByteArray comment;
        if (!take(4, &length) || !take(littleEndian(length, 0), &comment))
            return false;
        const QString name = QString::fromUtf8(comment.left(comment.indexOf('=')));
        const bool replaced = std::any_of(comments.cbegin(), comments.cend(), [&](const QPair<QString, QString> &c) {
            return c.first.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!replaced)
            kept += comment;
    }
    // Bytes after the last comment (a framing bit some writers leave) stay where they were.
    const QByteArray rest = body.mid(int(at));
    // New comments go behind the kept ones in the order of the list, and the count written below
    // is taken from kept.
    for (const auto &comment : comments)
        kept += comment.first.toUtf8() + '=' + comment.second.toUtf8();
    *result = littleEndianBytes(quint32(vendor.size())) + vendor + littleEndianBytes(quint32(kept.size()));
    for (const QByteArray &comment : qAsConst(kept))
        *result += littleEndianBytes(quint32(comment.size())) + comment;
    *result += rest;
    return true;
}

} // namespace

bool set(const QString &path, const TagList &comments, QString *error)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return fail(error, source.errorString());
    if (source.read(4) != "fLaC")
        return fail(error, QStringLiteral("not a FLAC file"));

    QVector<Block> blocks;
    qint64 metadataSize = 0;
    for (bool last = false; !last;) {
        const QByteArray header = source.read(4);
        if (header.size() != 4)
            return fail(error, QStringLiteral("the metadata ends early"));
        // The top bit marks the last metadata block, the other seven are its type: 0x84 is a
        // comment block that ends the metadata.
        last = (quint8(header.at(0)) & 0x80) != 0;
        const int type = quint8(header.at(0)) & 0x7f;
        const qint64 length = (qint64(quint8(header.at(1))) << 16) | (quint8(header.at(2)) << 8) | quint8(header.at(3));
        metadataSize += 4 + length;
        // Checked before the body is read, so the limit also bounds the memory used. The stream
        // info block has to come first.
        if (type == kInvalidType || metadataSize > kMaxMetadataSize || (blocks.isEmpty() && type != kStreamInfo))
            return fail(error, QStringLiteral("damaged metadata"));
        Block block{type, source.read(length)};
        if (block.body.size() != length)
            return fail(error, QStringLiteral("the metadata ends early"));
        blocks += block;
    }

    const auto found = std::find_if(blocks.begin(), blocks.end(), [](const Block &b) { return b.type == kVorbisComment; });
    QByteArray body;
    if (found == blocks.end()) {
        // No comments yet: an empty vendor string and none, right after the stream's facts.
        if (!edited(QByteArray(8, '\0'), comments, &body))
            return fail(error, QStringLiteral("damaged metadata"));
        // The insertion makes found invalid; it is not used after this.
        blocks.insert(1, Block{kVorbisComment, body});
    } else {
        if (!edited(found->body, comments, &body))
            return fail(error, QStringLiteral("damaged comments"));
        found->body = body;
    }
    // Only this body can have outgrown the 24-bit length, the others were read with one.
    if (body.size() > kMaxBlockSize)
        return fail(error, QStringLiteral("the comments would grow too large"));

    QByteArray metadata("fLaC");
    for (int i = 0; i < blocks.size(); ++i) {
        const int length = blocks.at(i).body.size();
        // The flag is set anew by position: when a lone stream info block gets comments behind it,
        // its header byte goes from 0x80 to 0x00 and the new block gets 0x84.
        metadata += char(blocks.at(i).type | (i == blocks.size() - 1 ? 0x80 : 0));
        metadata += char((length >> 16) & 0xff);
        metadata += char((length >> 8) & 0xff);
        metadata += char(length & 0xff);
        metadata += blocks.at(i).body;
    }
    return HeadRewrite::replaceHead(source, path, metadata, error);
}

} // namespace FlacComments
