#pragma once

#include "tool/chapterlist.h"
#include "tool/ffmpegcommand.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// What ffprobe tells of a media file: its first audio stream's codec and bit rate, its length,
// its own cover picture and its chapters.
struct MediaProbe
{
    bool hasAudio = false;
    QString audioCodec;   // ffprobe's codec name: "mp3", "aac", "opus"...
    int audioKbps = 0;    // 0 when unknown
    qint64 durationMs = 0;  // the audio stream's, else the whole file's; 0 when unknown
    int coverStream = -1; // the index of an attached picture, or -1
    QVector<Chapter> chapters; // as the file itself lists them

    static QStringList arguments(const QString &path, FfmpegCommand::Input kind);
    static MediaProbe fromReport(const QByteArray &json);
    static MediaProbe fromReport(const QJsonObject &report);
};
