/*
 * Turns one stored record into display texts, with no state kept between calls. Each getter parses
 * the record again through value(), and a missing or unreadable number becomes 0, which the
 * callers then word as "Unknown" or leave out as an empty text. The progress texts build on
 * doneBytesOf(), which derives the bytes done from the total size and the progress fraction.
 */
#include "ui/convert/convertrecordtexts.h"

#include "engine/toolmessage.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

QString value(const QByteArray &record, const char *key)
{
    return ToolMessage(record).msgMap().value(QLatin1String(key)).toString();
}

qint64 fileSizeOf(const QByteArray &record)
{
    // Read as a double, so a size written with a fraction or an exponent still counts; the
    // fraction is cut off.
    return qint64(value(record, "filesize").toDouble());
}

qint64 doneBytesOf(const QByteArray &record)
{
    // A size of 4194304 with progress 0.25 gives 1048576, shown as "1.0MB of 4.0MB".
    return qint64(static_cast<long double>(fileSizeOf(record)) * ConvertRecordTexts::progressOf(record));
}

QString remainingText(const QByteArray &record)
{
    // Minutes are rounded up and hours keep one decimal: 60 gives "60 seconds", 61 gives "2
    // minutes", 5400 gives "1.5 hours". A missing eta reads as 0 and gives no text.
    const qint64 eta = value(record, "eta").toLongLong();
    if (eta == 0)
        return QString();
    QString time;
    if (eta <= 60)
        time = QString::number(eta) + QLatin1Char(' ') + tr("seconds");
    else if (eta <= 3600)
        time = QString::number((eta + 59) / 60) + QLatin1Char(' ') + tr("minutes");
    else
        time = QString::number(double(eta) / 3600.0, 'f', 1) + QLatin1Char(' ') + tr("hours");
    return time + QLatin1Char(' ') + tr("remaining");
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

double ConvertRecordTexts::progressOf(const QByteArray &record)
{
    return double(value(record, "progress").toFloat());
}

QString ConvertRecordTexts::sizeText(qint64 bytes)
{
    // A missing size arrives here as 0, so zero means not known rather than empty.
    if (bytes == 0)
        return tr("Unknown");
    // The limits belong to the smaller unit: 1024 gives "1024.0B" and 1025 gives "1.0KB".
    if (bytes <= 1024)
        return QString::number(double(bytes), 'f', 1) + QLatin1String("B");
    if (bytes <= 1048576)
        return QString::number(double(bytes) / 1024.0, 'f', 1) + QLatin1String("KB");
    if (bytes <= 1073741824)
        return QString::number(double(bytes) / 1048576.0, 'f', 1) + QLatin1String("MB");
    return QString::number(double(bytes) / 1073741824.0, 'f', 1) + QLatin1String("GB");
}

QString ConvertRecordTexts::progressSizeText(const QByteArray &record)
{
    const qint64 done = doneBytesOf(record);
    if (done == 0)
        return QString();
    return tr("%1 of %2").arg(sizeText(done), totalSizeText(record));
}

QString ConvertRecordTexts::progressDetailText(const QByteArray &record)
{
    const qint64 done = doneBytesOf(record);
    if (done == 0)
        return QString();
    // One arg() call fills all four places in a single pass, so a percent sign within a value is
    // not taken for a marker.
    return tr("%1 of %2 - %3, %4")
        .arg(sizeText(done), totalSizeText(record), value(record, "speed"), remainingText(record));
}

QString ConvertRecordTexts::totalSizeText(const QByteArray &record)
{
    return sizeText(fileSizeOf(record));
}

QString ConvertRecordTexts::fileTypeText(const QByteArray &record)
{
    const QString type = value(record, "filetype");
    return type.isEmpty() ? tr("Unknown") : type;
}

QString ConvertRecordTexts::qualityText(const QByteArray &record)
{
    const QString quality = value(record, "quality");
    return quality.isEmpty() ? tr("Unknown") : quality;
}

QString ConvertRecordTexts::durationText(const QByteArray &record)
{
    bool ok = false;
    // Whole seconds only: text such as "12.5" fails to parse and ends as "Unknown". 3725 splits
    // into 1, 2 and 5 and gives "01:02:05"; 65 gives "01:05".
    qint64 d = value(record, "duration").toLongLong(&ok, 10);
    if (!ok)
        d = 0;
    const qint64 h = d / 3600;
    const qint64 m = d / 60 - 60 * h;
    const qint64 s = d - 3600 * h - 60 * m;
    if (h >= 1)
        return twoDigits(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(s);
    if (m != 0 || s != 0)
        return twoDigits(m) + QLatin1Char(':') + twoDigits(s);
    return tr("Unknown");
}

QString ConvertRecordTexts::failureText(const QByteArray &finished)
{
    const ToolMessage message(finished);
    // The error code is tested first, so 429 wins whatever the exception field holds. An exception
    // that is missing or not a number gets the last text.
    if (message.errorCode() == 429)
        return QCoreApplication::translate(
            "ConvertingPage", "Failed to download. Play the video on your Chrome or Firefox and try again.");
    bool isNumber = false;
    const int exception = message.msgMap().value(QStringLiteral("exception")).toString().toInt(&isNumber);
    if (isNumber && exception == 2)
        return QCoreApplication::translate("ConvertingPage", "Convert failed. ");
    return QCoreApplication::translate("ConvertingPage", "Convert failed..");
}
