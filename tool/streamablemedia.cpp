#include "tool/streamablemedia.h"

#include <QtEndian>

namespace StreamableMedia {

namespace {

// An ID3v2 tag, or an MPEG audio frame header of layer III.
bool isMp3(const QByteArray &head)
{
    if (head.startsWith("ID3"))
        return true;
    return head.size() >= 2 && uchar(head.at(0)) == 0xFF && (uchar(head.at(1)) & 0xE0) == 0xE0
        && (uchar(head.at(1)) & 0x06) == 0x02;
}

} // namespace

Verdict fromHead(const QByteArray &head)
{
    if (isMp3(head))
        return Verdict::Mp3;
    // ISO media files start with the box "ftyp"; anything else is read front to back.
    if (head.size() < 8)
        return Verdict::NeedMore;
    if (head.mid(4, 4) != "ftyp")
        return Verdict::Streamable;
    // Top-level boxes: a 32-bit size (1: a 64-bit size follows the type; 0: up to the end of the
    // file), then the type. The index, or a fragment's own index (moof), must come before data.
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    const qint64 available = head.size();
    qint64 at = 0;
    while (at + 8 <= available) {
        const QByteArray type = head.mid(int(at) + 4, 4);
        if (type == "moov" || type == "moof")
            return Verdict::Streamable;
        if (type == "mdat")
            return Verdict::IndexAfterData;
        quint64 size = qFromBigEndian<quint32>(bytes + at);
        qint64 header = 8;
        if (size == 1) {
            if (at + 16 > available)
                return Verdict::NeedMore;
            size = qFromBigEndian<quint64>(bytes + at + 8);
            header = 16;
        }
        // A box that runs to the end, or one too small to hold its own header, leaves no place
        // for an index before the data.
        if (size == 0 || size < quint64(header))
            return Verdict::IndexAfterData;
        // The next box starts beyond what has arrived.
        if (size >= quint64(available - at))
            return Verdict::NeedMore;
        at += qint64(size);
    }
    return Verdict::NeedMore;
}

QString reason(Verdict verdict)
{
    switch (verdict) {
    case Verdict::IndexAfterData:
        return QStringLiteral("the MP4's index comes after its data, or not near its start");
    case Verdict::Mp3:
        return QStringLiteral("an MP3 read as it arrives keeps its encoder's padding");
    case Verdict::Streamable:
    case Verdict::NeedMore:
        break;
    }
    return QString();
}

} // namespace StreamableMedia
