#pragma once

#include <QByteArray>
#include <QString>

// The texts of the task rows, read from one stored tool line of a task (its "msg" values).
// A line that is empty or not JSON reads as missing values. The words are translated in the
// shared context "QObject", as every page shows them.

float progressOf(const QByteArray &record);     // "progress", 0 to 1; 0 when missing
qint64 fileSizeOf(const QByteArray &record);    // "filesize" in bytes
qint64 doneBytesOf(const QByteArray &record);   // the part of the file received so far

QString sizeText(qint64 bytes);                 // "1.5KB"; "Unknown" for 0
QString doneSizeText(const QByteArray &record);
QString totalSizeText(const QByteArray &record);
QString speedText(const QByteArray &record);    // as the tool formats it
// "45 seconds remaining"; empty without an estimate. Chinese puts "remaining" first.
QString remainingText(const QByteArray &record, bool remainingFirst);
QString remainingText(const QByteArray &record); // word order of the interface language
QString progressSizeText(const QByteArray &record);   // "512.0KB of 2.0MB"
QString progressDetailText(const QByteArray &record); // "... of ... - speed, remaining"
QString fileTypeText(const QByteArray &record);
QString qualityText(const QByteArray &record);
QString durationText(const QByteArray &record); // "03:35", "01:02:05" or "Unknown"
