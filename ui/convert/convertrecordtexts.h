#pragma once

#include <QByteArray>
#include <QString>

// The texts the convert rows make of the tool's stored lines: progress while a conversion
// runs, and the facts of a finished one. Words are translated in the context "QObject", like
// those of the download rows.
class ConvertRecordTexts
{
public:
    static double progressOf(const QByteArray &record);      // 0 to 1
    static QString progressSizeText(const QByteArray &record); // "1.0MB of 4.0MB", or empty
    static QString progressDetailText(const QByteArray &record);
    static QString sizeText(qint64 bytes);
    static QString totalSizeText(const QByteArray &record);
    static QString fileTypeText(const QByteArray &record);
    static QString qualityText(const QByteArray &record);
    static QString durationText(const QByteArray &record);
    // A finished line's failure, as the converting row words it.
    static QString failureText(const QByteArray &finished);
};
