#pragma once

#include <QByteArray>
#include <QString>

// Whether FFmpeg can decode media from its first bytes on, as they arrive through a pipe, into
// the very sound it decodes from the whole file. Most containers are read front to back. An MP4
// whose index (moov) sits behind its media data (mdat) cannot be: FFmpeg then reads nothing
// useful and still ends without an error. Nor can MP3: read through a pipe, it keeps the
// encoder's padding at its end, which FFmpeg trims from a file.
namespace StreamableMedia {

enum class Verdict { Streamable, NeedMore, IndexAfterData, Mp3 };

// head: the file's first bytes, as many as have arrived.
Verdict fromHead(const QByteArray &head);
// Why a verdict other than Streamable and NeedMore rules it out, for the log.
QString reason(Verdict verdict);

} // namespace StreamableMedia
