#pragma once

#include "tool/lookup/timerange.h"

#include <QString>

// Parts cut out of a recording in its FFmpeg pass, wherever the marks came from.
namespace AudioCuts {

// Most parts one recording may lose; marks beyond them are ignored.
constexpr int kMaxParts = 64;

// The parts in order, overlapping ones joined, within 0..durationMs (durationMs 0: unknown,
// no end); none when they would leave less than a second of the recording.
TimeRanges tidied(TimeRanges parts, qint64 durationMs);

qint64 removedMs(const TimeRanges &tidiedParts);

// FFmpeg's audio filter that drops the parts and closes the gaps, exact to a few
// milliseconds: the audio is cut into small frames first, since a decoder's own frames are
// up to a tenth of a second long.
QString filter(const TimeRanges &tidiedParts);

} // namespace AudioCuts
