#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// One output line of the downloader tool: a JSON object with a "type" text and, under "msg",
// the values of that type. A line that is empty or not JSON reads as empty values.
class ToolMessage
{
public:
    explicit ToolMessage(const QByteArray &line = QByteArray());

    QByteArray line() const { return mLine; }

    QVariantMap msgMap() const; // the "msg" object
    QString msgType() const;    // the "type" text
    int retpreCode() const;     // "ret_code" of the message, 0 when missing
    // 429 when the exception text reports HTTP error 429 (the site throttles us), else 0.
    int errorCode() const;

private:
    QByteArray mLine;
};

// Values read from a stored tool line; a missing value reads as empty, 0.0 or 0.
QString msgTitle(const QByteArray &line);
QString msgThumbnail(const QByteArray &line);      // a picture URL
QString msgLocalThumbnail(const QByteArray &line); // a local picture file
QString msgFilePath(const QByteArray &line);
QString msgPid(const QByteArray &line);
double msgDuration(const QByteArray &line);
int msgCode(const QByteArray &line);
// A download split by chapters: its "filepath" is a folder holding these tracks, by file name.
// 0 and no names for one file, also in every record written before albums existed.
int msgTrackCount(const QByteArray &line);
QStringList msgTracks(const QByteArray &line);
// The lyrics files the album's folder got beside its tracks (older albums have none).
QStringList msgTrackLyrics(const QByteArray &line);
