#pragma once

#include <QByteArray>
#include <QString>

// Turns WebVTT or SubRip subtitles into LRC lyrics: one "[mm:ss.xx]text" line per cue,
// markup removed, a cue that repeats the line before it (rolling captions) dropped.
namespace LyricConverter {

QString toLrc(const QByteArray &subtitles, const QString &title = QString());

} // namespace LyricConverter
