/*
 * Turns one stored tool record into the texts and numbers of a task row. The functions look up
 * their values by key in a map that valuesOf() parses once and keeps for the following calls.
 * Sizes and times then pass through shared formatting, and the longer progress lines are put
 * together from the shorter texts. Missing values come out as 0, an empty text or the translated
 * word for unknown.
 */
#include "ui/widgets/recordtexts.h"

#include "app/settingskeys.h"
#include "engine/tasks/toolmessage.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVariantMap>

#include <cstdio>

namespace {

QString text(const char *source)
{
    // Translates at each call, so the text follows the translators installed at that moment.
    // QT_TRANSLATE_NOOP at the callers only marks the words for extraction.
    return QCoreApplication::translate("QObject", source);
}

// The texts of one row read several values of the same record in a row: the last record read
// is kept, so it is parsed once. A kept copy shares the bytes, so the same data pointer and size
// mean the same record.
const QVariantMap &valuesOf(const QByteArray &record)
{
    static QByteArray lastRecord;
    static QVariantMap lastValues;
    // The kept copy also stops its memory from being freed and reused for another record, and a
    // write to the caller's array detaches it to a new address. Without the copy, an equal pointer
    // would prove nothing.
    if (record.constData() != lastRecord.constData() || record.size() != lastRecord.size()
        || record.isEmpty()) {
        lastRecord = record;
        lastValues = ToolMessage(record).msgMap();
    }
    return lastValues;
}

QString value(const QByteArray &record, const char *key)
{
    return valuesOf(record).value(QLatin1String(key)).toString();
}

qint64 integerValue(const QByteArray &record, const char *key)
{
    bool ok = false;
    // The whole text must be a decimal integer; "12.5" fails and counts as 0.
    const qint64 number = value(record, key).toLongLong(&ok, 10);
    return ok ? number : 0;
}

QString printed(const char *format, double number)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return QString::fromLatin1(buffer);
}

QString printedInteger(qint64 number)
{
    return QString::number(number);
}

QString orUnknown(const QString &value)
{
    return value.isEmpty() ? text(QT_TRANSLATE_NOOP("QObject", "Unknown")) : value;
}

} // namespace

float progressOf(const QByteArray &record)
{
    bool ok = false;
    const float progress = value(record, "progress").toFloat(&ok);
    return ok ? progress : 0.0f;
}

qint64 fileSizeOf(const QByteArray &record)
{
    // Reading through double also accepts a size written with a fraction or an exponent; the
    // fraction is then cut off.
    return qint64(value(record, "filesize").toDouble());
}

qint64 doneBytesOf(const QByteArray &record)
{
    // A file of 2097152 bytes at progress 0.25 gives 524288, which sizeText() shows as "512.0KB".
    return qint64(static_cast<long double>(fileSizeOf(record)) * progressOf(record));
}

QString sizeText(qint64 bytes)
{
    if (bytes == 0)
        return text(QT_TRANSLATE_NOOP("QObject", "Unknown"));
    // Each limit still belongs to the smaller unit: 1024 gives "1024.0B" and 1025 gives "1.0KB".
    if (bytes <= 1024)
        return printed("%0.1fB", double(bytes));
    if (bytes <= 1048576)
        return printed("%0.1fKB", double(bytes) / 1024.0);
    if (bytes <= 1073741824)
        return printed("%0.1fMB", double(bytes) / 1048576.0);
    return printed("%0.1fGB", double(bytes) / 1073741824.0);
}

QString doneSizeText(const QByteArray &record)
{
    return sizeText(doneBytesOf(record));
}

QString totalSizeText(const QByteArray &record)
{
    return sizeText(fileSizeOf(record));
}

QString speedText(const QByteArray &record)
{
    return value(record, "speed");
}

QString remainingText(const QByteArray &record, bool remainingFirst)
{
    const qint64 eta = integerValue(record, "eta");
    // A missing or unreadable estimate also arrives here as 0.
    if (eta == 0)
        return QString();
    // Minutes are rounded up and hours keep one decimal: 60 stays "60 seconds", 61 becomes (61 +
    // 59) / 60 = 2 minutes, and 5400 becomes "1.5 hours".
    QString time;
    if (eta <= 60)
        time = printedInteger(eta) + QLatin1Char(' ') + text(QT_TRANSLATE_NOOP("QObject", "seconds"));
    else if (eta <= 3600)
        time = printedInteger((eta + 59) / 60) + QLatin1Char(' ') + text(QT_TRANSLATE_NOOP("QObject", "minutes"));
    else
        time = printed("%0.1f", double(eta) / 3600.0) + QLatin1Char(' ') + text(QT_TRANSLATE_NOOP("QObject", "hours"));
    const QString remaining = text(QT_TRANSLATE_NOOP("QObject", "remaining"));
    return remainingFirst ? remaining + QLatin1Char(' ') + time : time + QLatin1Char(' ') + remaining;
}

QString remainingText(const QByteArray &record)
{
    // Languages 1 and 2 are Chinese (Simplified) and Chinese (Traditional).
    const int language = QSettings().value(kLanguage, 0).toInt();
    return remainingText(record, language == 1 || language == 2);
}

QString progressSizeText(const QByteArray &record)
{
    if (doneBytesOf(record) == 0)
        return QString();
    return text(QT_TRANSLATE_NOOP("QObject", "%1 of %2")).arg(doneSizeText(record), totalSizeText(record));
}

QString progressDetailText(const QByteArray &record)
{
    if (doneBytesOf(record) == 0)
        return QString();
    // One arg() call with all four texts replaces the markers in a single pass, so a percent sign
    // inside the tool's speed text is not taken for a marker.
    return text(QT_TRANSLATE_NOOP("QObject", "%1 of %2 - %3, %4"))
        .arg(doneSizeText(record), totalSizeText(record), speedText(record), remainingText(record));
}

QString fileTypeText(const QByteArray &record)
{
    return orUnknown(value(record, "filetype"));
}

QString qualityText(const QByteArray &record)
{
    return orUnknown(value(record, "quality"));
}

QString durationText(const QByteArray &record)
{
    const qint64 d = integerValue(record, "duration");
    const qint64 h = d / 3600;
    // For 3725 seconds h is 1, m is 62 - 60 = 2 and s is 3725 - 3600 - 120 = 5, which prints
    // "01:02:05".
    const qint64 m = d / 60 - 60 * h;
    const qint64 s = d - 3600 * h - 60 * m;
    char buffer[64];
    if (h >= 1)
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", (long long)h, (long long)m, (long long)s);
    else if (m != 0 || s != 0)
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", (long long)m, (long long)s);
    else
        return text(QT_TRANSLATE_NOOP("QObject", "Unknown"));
    return QString::fromLatin1(buffer);
}
