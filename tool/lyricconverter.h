#pragma once

#include <QByteArray>
#include <QString>

// Turns WebVTT or SubRip subtitles into LRC lyrics: one "[mm:ss.xx]text" line per cue,
// markup removed, a cue that repeats the line before it (rolling captions) dropped; and tidies
// LRC lyrics that came from elsewhere.
namespace LyricConverter {

QString toLrc(const QByteArray &subtitles, const QString &title = QString());

// Synced lyrics a lyrics service sent, as an LRC file: only the lines that carry a time,
// without control characters; empty when no line has one.
QString fromSynced(const QString &synced, const QString &title = QString());

} // namespace LyricConverter
