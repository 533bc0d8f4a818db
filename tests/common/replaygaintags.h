#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>

// The ReplayGain tags of a file as another tag reader sees them (replaygaintags.py, mutagen):
// "track_gain", "track_peak", "album_gain", "album_peak" (texts, null when absent) and
// "cover". Empty when the reader failed.
inline QJsonObject readReplayGainTags(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {qEnvironmentVariable("TUNAVO_SOURCE_DIR") + QLatin1String("/tests/common/replaygaintags.py"), path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// "-6.52 dB" -> -6.52; NaN for anything else.
inline double gainDb(const QJsonValue &text)
{
    const QString gain = text.toString();
    bool ok = false;
    const double value = gain.endsWith(QLatin1String(" dB")) ? gain.chopped(3).toDouble(&ok) : 0;
    return ok ? value : std::nan("");
}
