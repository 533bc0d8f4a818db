#pragma once

#include <QJsonObject>
#include <QPair>
#include <QString>
#include <QVector>

class LoudnessSummary;

// One measured result: what its track tags say, and what an album's are made of.
struct TrackLoudness
{
    QString path;
    double integratedLufs = 0;
    double peak = 0; // linear, 1.0 = full scale
    qint64 durationMs = 0;
};

using TagList = QVector<QPair<QString, QString>>;

// ReplayGain 2.0 from EBU R128 measurements: the gain brings a track to -18 LUFS.
namespace ReplayGain {

constexpr double kReferenceLufs = -18.0;

// "-6.52 dB", "+3.10 dB" as players and other taggers write them.
QString gainText(double integratedLufs);
// "0.988553": linear, six decimals.
QString peakText(double linearPeak);
double linearPeak(double dbfs);

TrackLoudness fromSummary(const LoudnessSummary &summary, qint64 durationMs);

TagList trackTags(const TrackLoudness &track);
TagList albumTags(double integratedLufs, double linearPeak);

// The album's loudness: the tracks' energy averaged, each weighted by its length. BS.1770
// would gate the blocks of all tracks together; without the blocks this comes within a few
// tenths of a dB for music, whose quiet parts the gate drops in both.
double albumLoudness(const QVector<TrackLoudness> &tracks);
double albumPeak(const QVector<TrackLoudness> &tracks);

// The "loudness" object of a "finished" message, and back; fromMessage gives an empty path.
QJsonObject toMessage(const TrackLoudness &track);
bool fromMessage(const QJsonObject &loudness, TrackLoudness *track);

} // namespace ReplayGain
