#include "tool/mp4freeformtags.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

namespace Mp4FreeformTags {

namespace {

// A moov holds the tables of the media, not the media: anything larger is not a music file.
constexpr qint64 kMaxMoovBytes = 64 * 1024 * 1024;

struct BoxSpan
{
    qint64 offset = -1; // where its header starts
    qint64 header = 8;
    qint64 size = 0;    // header included
    QByteArray type;

    qint64 end() const { return offset + size; }
    bool isValid() const { return offset >= 0; }
};

// The box at offset of data (bounded by end); an invalid span when it does not fit.
BoxSpan boxAt(const QByteArray &data, qint64 offset, qint64 end)
{
    BoxSpan box;
    if (offset + 8 > end)
        return box;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData()) + offset;
    qint64 size = qFromBigEndian<quint32>(bytes);
    qint64 header = 8;
    if (size == 1) {
        if (offset + 16 > end)
            return box;
        size = qint64(qFromBigEndian<quint64>(bytes + 8));
        header = 16;
    }
    // A size of 0 ("to the end of the file") is no child's: inside a box it would take in
    // whatever is appended after it, the new items too.
    if (size < header || size > end - offset)
        return box;
    box.offset = offset;
    box.header = header;
    box.size = size;
    box.type = data.mid(int(offset) + 4, 4);
    return box;
}

QVector<BoxSpan> children(const QByteArray &data, qint64 begin, qint64 end)
{
    QVector<BoxSpan> boxes;
    for (qint64 at = begin; at < end;) {
        const BoxSpan box = boxAt(data, at, end);
        if (!box.isValid())
            break;
        boxes += box;
        at = box.end();
    }
    return boxes;
}

// The boxes from begin fill the span to end exactly: nothing in it would be lost or misread.
bool fills(const QByteArray &data, qint64 begin, qint64 end)
{
    qint64 at = begin;
    while (at < end) {
        const BoxSpan box = boxAt(data, at, end);
        if (!box.isValid())
            return false;
        at = box.end();
    }
    return at == end;
}

BoxSpan childOf(const QByteArray &data, qint64 begin, qint64 end, const char *type)
{
    for (const BoxSpan &box : children(data, begin, end)) {
        if (box.type == type)
            return box;
    }
    return BoxSpan();
}

QByteArray makeBox(const char *type, const QByteArray &payload)
{
    QByteArray box(8, '\0');
    qToBigEndian<quint32>(quint32(8 + payload.size()), reinterpret_cast<uchar *>(box.data()));
    box.replace(4, 4, QByteArray(type, 4));
    return box + payload;
}

const QByteArray kFullBoxZero(4, '\0');

QByteArray freeformItem(const QString &name, const QString &value)
{
    QByteArray dataHeader(8, '\0');
    dataHeader[3] = 1; // type 1: UTF-8 text; then a locale of 0
    return makeBox("----", makeBox("mean", kFullBoxZero + "com.apple.iTunes")
                               + makeBox("name", kFullBoxZero + name.toLower().toUtf8())
                               + makeBox("data", dataHeader + value.toUtf8()));
}

// The name of a "----" item, lower-cased; empty for any other item.
QByteArray freeformName(const QByteArray &data, const BoxSpan &item)
{
    if (item.type != "----")
        return QByteArray();
    const BoxSpan name = childOf(data, item.offset + item.header, item.end(), "name");
    if (!name.isValid() || name.size < name.header + 4)
        return QByteArray();
    return data.mid(int(name.offset + name.header + 4), int(name.size - name.header - 4)).toLower();
}

QByteArray newIlst(const QByteArray &moov, const BoxSpan &ilst, const TagList &tags)
{
    QSet<QByteArray> replaced;
    for (const auto &tag : tags)
        replaced.insert(tag.first.toLower().toUtf8());
    QByteArray items;
    if (ilst.isValid()) {
        for (const BoxSpan &item : children(moov, ilst.offset + ilst.header, ilst.end())) {
            if (!replaced.contains(freeformName(moov, item)))
                items += moov.mid(int(item.offset), int(item.size));
        }
    }
    for (const auto &tag : tags)
        items += freeformItem(tag.first, tag.second);
    return makeBox("ilst", items);
}

// The box's payload with its child of the given type replaced (or appended when it has none).
QByteArray withChild(const QByteArray &data, qint64 begin, qint64 end, const char *type, const QByteArray &child)
{
    QByteArray payload;
    bool placed = false;
    for (const BoxSpan &box : children(data, begin, end)) {
        if (box.type == type && !placed) {
            payload += child;
            placed = true;
        } else {
            payload += data.mid(int(box.offset), int(box.size));
        }
    }
    return placed ? payload : payload + child;
}

QByteArray newMeta(const QByteArray &moov, const BoxSpan &meta, const TagList &tags)
{
    if (!meta.isValid()) {
        QByteArray handler(8, '\0');
        handler += "mdir";
        handler += "appl";
        handler += QByteArray(9, '\0'); // reserved, and an empty name
        return makeBox("meta", kFullBoxZero + makeBox("hdlr", handler) + newIlst(moov, BoxSpan(), tags));
    }
    qint64 begin = meta.offset + meta.header;
    // ISO's meta has a version and flags before its children, QuickTime's has not.
    const bool fullBox = moov.mid(int(begin) + 4, 4) != "hdlr";
    const QByteArray prefix = fullBox ? moov.mid(int(begin), 4) : QByteArray();
    begin += prefix.size();
    const BoxSpan ilst = childOf(moov, begin, meta.end(), "ilst");
    return makeBox("meta", prefix + withChild(moov, begin, meta.end(), "ilst", newIlst(moov, ilst, tags)));
}

QByteArray newMoov(const QByteArray &moov, const TagList &tags)
{
    const BoxSpan top = boxAt(moov, 0, moov.size());
    const BoxSpan udta = childOf(moov, top.header, top.size, "udta");
    QByteArray udtaPayload;
    if (udta.isValid()) {
        const BoxSpan meta = childOf(moov, udta.offset + udta.header, udta.end(), "meta");
        udtaPayload = withChild(moov, udta.offset + udta.header, udta.end(), "meta", newMeta(moov, meta, tags));
    } else {
        udtaPayload = newMeta(moov, BoxSpan(), tags);
    }
    return makeBox("moov", withChild(moov, top.header, top.size, "udta", makeBox("udta", udtaPayload)));
}

// The boxes the rewrite takes apart and puts together again (moov, udta, meta, ilst, and each
// track down to its sample tables) hold whole boxes only: a damaged one is left alone.
bool isWhole(const QByteArray &moov)
{
    const BoxSpan top = boxAt(moov, 0, moov.size());
    if (!top.isValid() || !fills(moov, top.header, top.size))
        return false;
    for (const BoxSpan &box : children(moov, top.header, top.size)) {
        const QVector<const char *> inner = box.type == "trak" ? QVector<const char *>{"mdia", "minf", "stbl"}
                                            : box.type == "udta" ? QVector<const char *>{"meta", "ilst"}
                                                                 : QVector<const char *>();
        if (inner.isEmpty())
            continue;
        BoxSpan parent = box;
        for (const char *type : inner) {
            qint64 begin = parent.offset + parent.header;
            if (parent.type == "meta" && moov.mid(int(begin) + 4, 4) != "hdlr")
                begin += 4; // ISO's meta: a version and flags before its children
            if (!fills(moov, begin, parent.end()))
                return false;
            parent = childOf(moov, begin, parent.end(), type);
            if (!parent.isValid())
                break;
        }
        if (parent.isValid() && !fills(moov, parent.offset + parent.header, parent.end()))
            return false;
    }
    return true;
}

// Moves every chunk offset at or past `from` by delta, in place.
bool shiftChunkOffsets(QByteArray &moov, qint64 from, qint64 delta, QString *error)
{
    const BoxSpan top = boxAt(moov, 0, moov.size());
    for (const BoxSpan &trak : children(moov, top.header, top.size)) {
        if (trak.type != "trak")
            continue;
        BoxSpan box = trak;
        for (const char *type : {"mdia", "minf", "stbl"}) {
            box = childOf(moov, box.offset + box.header, box.end(), type);
            if (!box.isValid())
                break;
        }
        if (!box.isValid())
            continue;
        for (const BoxSpan &table : children(moov, box.offset + box.header, box.end())) {
            const bool wide = table.type == "co64";
            if (!wide && table.type != "stco")
                continue;
            // Version and flags, then the count: a table too short to hold them is damaged.
            auto *bytes = reinterpret_cast<uchar *>(moov.data()) + table.offset + table.header + 4;
            const qint64 count = table.size >= table.header + 8 ? qFromBigEndian<quint32>(bytes) : -1;
            const int width = wide ? 8 : 4;
            if (count < 0 || table.header + 8 + count * width > table.size) {
                *error = QStringLiteral("a chunk offset table is damaged");
                return false;
            }
            for (qint64 i = 0; i < count; ++i) {
                uchar *entry = bytes + 4 + i * width;
                const quint64 offset = wide ? qFromBigEndian<quint64>(entry) : qFromBigEndian<quint32>(entry);
                if (qint64(offset) < from)
                    continue;
                const quint64 moved = quint64(qint64(offset) + delta);
                if (wide) {
                    qToBigEndian<quint64>(moved, entry);
                } else if (moved > 0xFFFFFFFFull) {
                    *error = QStringLiteral("the file is too large for its chunk offsets");
                    return false;
                } else {
                    qToBigEndian<quint32>(quint32(moved), entry);
                }
            }
        }
    }
    return true;
}

// The top-level moov of the open file: its place, and its bytes.
bool readMoov(QFile &file, BoxSpan *span, QByteArray *moov, QString *error)
{
    const qint64 fileSize = file.size();
    for (qint64 at = 0; at + 8 <= fileSize;) {
        file.seek(at);
        const QByteArray header = file.read(16);
        // Read as if the box's header began a buffer of the file's remaining length.
        const qint64 rest = fileSize - at;
        const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
        qint64 size = qFromBigEndian<quint32>(bytes);
        qint64 headerSize = 8;
        const bool toEnd = size == 0;
        if (size == 1 && header.size() == 16) {
            size = qint64(qFromBigEndian<quint64>(bytes + 8));
            headerSize = 16;
        } else if (toEnd) {
            size = rest;
        }
        if (size < headerSize || size > rest)
            break;
        if (header.mid(4, 4) == "moov") {
            // A moov "to the end of the file" would take the boxes after it, media data and
            // all, as its own, and their chunk offsets would no longer match.
            if (size > kMaxMoovBytes || toEnd)
                break;
            span->offset = at;
            span->header = headerSize;
            span->size = size;
            span->type = "moov";
            file.seek(at);
            *moov = file.read(size);
            return moov->size() == size;
        }
        at += size;
    }
    *error = QStringLiteral("no readable moov box");
    return false;
}

bool copyRange(QFile &from, qint64 begin, qint64 end, QSaveFile &to)
{
    from.seek(begin);
    for (qint64 left = end - begin; left > 0;) {
        const QByteArray chunk = from.read(qMin<qint64>(left, 1 << 20));
        if (chunk.isEmpty() || to.write(chunk) != chunk.size())
            return false;
        left -= chunk.size();
    }
    return true;
}

} // namespace

bool write(const QString &path, const TagList &tags, QString *error)
{
    QFile file(path);
    if (QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot be read");
        return false;
    }
    BoxSpan span;
    QByteArray moov;
    if (!readMoov(file, &span, &moov, error))
        return false;
    if (!isWhole(moov)) {
        *error = QStringLiteral("the moov box is damaged");
        return false;
    }
    if (span.header != 8) // a 64-bit moov header is rewritten as a 32-bit one
        moov = makeBox("moov", moov.mid(int(span.header)));
    QByteArray rebuilt = newMoov(moov, tags);
    const qint64 delta = rebuilt.size() - span.size;
    if (!shiftChunkOffsets(rebuilt, span.end(), delta, error))
        return false;
    // QSaveFile writes a new file beside the old one and renames it over it, replacing a link
    // of that name rather than writing through it.
    QSaveFile out(path);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || !copyRange(file, 0, span.offset, out) || out.write(rebuilt) != rebuilt.size()
        || !copyRange(file, span.end(), file.size(), out)) {
        *error = QStringLiteral("cannot be rewritten: ") + out.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        *error = QStringLiteral("cannot be replaced: ") + out.errorString();
        return false;
    }
    return true;
}

} // namespace Mp4FreeformTags
