#pragma once

#include <QByteArray>

// Reads the summary FFmpeg's ebur128 filter logs when its graph closes:
//
//   [Parsed_ebur128_0 @ 0x...] [info] Summary:
//     Integrated loudness:
//       I:         -23.0 LUFS
//     ...
//     Sample peak:
//       Peak:       -0.1 dBFS
//
// FFmpeg 5.1 and 7.1 print it alike, one line per value, with or without the "[info]" level
// and the filter's context before "Summary:". Only lines after that heading count, so nothing
// else FFmpeg logs is taken for a value.
class LoudnessSummary
{
public:
    void feed(const QByteArray &line);

    // Both values were read and the loudness is above the filter's absolute gate: silence has
    // no loudness worth a gain.
    bool isComplete() const;
    double integratedLufs() const { return mIntegrated; }
    double peakDbfs() const { return mPeak; }

private:
    bool mInSummary = false;
    bool mHasIntegrated = false;
    bool mHasPeak = false;
    double mIntegrated = 0;
    double mPeak = 0;
};
