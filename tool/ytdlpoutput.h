#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Reads what yt-dlp prints through our templates. Pure functions, so that a table can test
// them without starting a process.
struct YtDlpProgress
{
    QString status;        // "downloading", "finished", "error"
    QString filename;
    qint64 downloaded = 0;
    qint64 total = 0;      // 0 when the size is unknown
    double speed = -1;     // bytes per second, negative when unknown
    qint64 eta = -1;       // seconds, negative when unknown

    double fraction() const { return total > 0 ? qBound(0.0, double(downloaded) / double(total), 1.0) : 0.0; }
};

namespace YtDlpOutput {

// The JSON object of an information line; false for any other line.
bool parseInfo(const QByteArray &line, QJsonObject *info);
bool parseProgress(const QByteArray &line, YtDlpProgress *progress);

// yt-dlp's own error text from one of its error lines, or empty for other lines.
QString errorText(const QByteArray &line);

// A short human speed: "850B/s", "12.5KB/s", "1.2MB/s".
QString speedText(double bytesPerSecond);

// Whole seconds from a JSON number or text; -1 when it is none or beyond any media's length
// (so that its milliseconds always fit in a qint64).
qint64 wholeSeconds(const QJsonValue &value);

// The media's title. The one media element of a page keeps the page's title: yt-dlp's generic
// extractor numbers it "Title (1)" as if it were one of several.
QString mediaTitle(const QJsonObject &info);

// The length of the list yt-dlp found at the address, when the media is its first entry;
// 0 for media that is no list's entry.
int listLength(const QJsonObject &info);

} // namespace YtDlpOutput
