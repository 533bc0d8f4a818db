/*
 * Turns loudness measurements into tag texts, album figures and a JSON form, without keeping any
 * state. fromSummary makes a TrackLoudness with a linear peak, which trackTags formats directly.
 * For an album, albumLoudness and albumPeak first reduce the tracks to two numbers, which
 * albumTags formats the same way.
 */
#include "tool/replaygain.h"

#include "tool/loudnesssummary.h"

#include <cmath>

namespace ReplayGain {

QString gainText(double integratedLufs)
{
    // A track at -11.48 LUFS gets -18 + 11.48 = -6.52 dB, one at -21.10 gets +3.10 dB.
    const double gain = kReferenceLufs - integratedLufs;
    // No "-0.00 dB": a rounded zero has no sign.
    const QString number = QString::number(std::abs(gain) < 0.005 ? 0.0 : gain, 'f', 2);
    return (gain >= 0.005 ? QStringLiteral("+") : QString()) + number + QStringLiteral(" dB");
}

QString peakText(double linearPeak)
{
    // A negative or non-finite peak is written as 0.000000, so the tag always holds a plain
    // number.
    return QString::number(std::isfinite(linearPeak) ? qMax(0.0, linearPeak) : 0.0, 'f', 6);
}

double linearPeak(double dbfs)
{
    // 0 dBFS gives 1.0 and -20 dBFS gives 0.1; minus infinity, digital silence, gives 0.
    return std::isfinite(dbfs) ? std::pow(10.0, dbfs / 20.0) : 0.0;
}

TrackLoudness fromSummary(const LoudnessSummary &summary, qint64 durationMs)
{
    TrackLoudness track;
    track.integratedLufs = summary.integratedLufs();
    track.peak = linearPeak(summary.peakDbfs());
    track.durationMs = durationMs;
    return track;
}

TagList trackTags(const TrackLoudness &track)
{
    return {{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), gainText(track.integratedLufs)},
            {QStringLiteral("REPLAYGAIN_TRACK_PEAK"), peakText(track.peak)}};
}

TagList albumTags(double integratedLufs, double linearPeak)
{
    return {{QStringLiteral("REPLAYGAIN_ALBUM_GAIN"), gainText(integratedLufs)},
            {QStringLiteral("REPLAYGAIN_ALBUM_PEAK"), peakText(linearPeak)}};
}

double albumLoudness(const QVector<TrackLoudness> &tracks)
{
    double energy = 0;
    double weight = 0;
    for (const TrackLoudness &track : tracks) {
        // A track of unknown length still counts, as one second.
        const double seconds = track.durationMs > 0 ? track.durationMs / 1000.0 : 1.0;
        // Power is averaged, not decibels: two tracks of equal length at -10 and -20 LUFS give
        // (0.1 + 0.01) / 2 = 0.055, about -12.6 LUFS and not -15.
        energy += seconds * std::pow(10.0, track.integratedLufs / 10.0);
        weight += seconds;
    }
    // Without tracks the result is the reference itself, which gainText turns into a gain of 0.00
    // dB.
    return weight > 0 && energy > 0 ? 10.0 * std::log10(energy / weight) : kReferenceLufs;
}

double albumPeak(const QVector<TrackLoudness> &tracks)
{
    double peak = 0;
    for (const TrackLoudness &track : tracks)
        peak = qMax(peak, track.peak);
    return peak;
}

QJsonObject toMessage(const TrackLoudness &track)
{
    return {{QStringLiteral("integrated_lufs"), track.integratedLufs},
            {QStringLiteral("peak"), track.peak},
            {QStringLiteral("duration_ms"), double(track.durationMs)}};
}

bool fromMessage(const QJsonObject &loudness, TrackLoudness *track)
{
    const QJsonValue integrated = loudness.value(QLatin1String("integrated_lufs"));
    const QJsonValue peak = loudness.value(QLatin1String("peak"));
    if (!integrated.isDouble() || !peak.isDouble())
        return false;
    track->integratedLufs = integrated.toDouble();
    track->peak = peak.toDouble();
    // The duration is optional: a missing one becomes 0, which albumLoudness counts as one second.
    track->durationMs = qint64(loudness.value(QLatin1String("duration_ms")).toDouble());
    return std::isfinite(track->integratedLufs) && std::isfinite(track->peak);
}

} // namespace ReplayGain
