/*
 * Turns single lines of yt-dlp's output into values and reads fields of the information object for
 * other code. A line must carry the right tag and then hold a JSON object; anything else is turned
 * down by the return value, so callers can offer every line to each parser. Numbers are checked
 * for range before they become integers, because converting a double that does not fit is
 * undefined in C++.
 */
#include "tool/ytdlpoutput.h"

#include "tool/ytdlpcommand.h"

#include <QJsonDocument>

#include <cmath>

namespace YtDlpOutput {

namespace {

bool taggedObject(const QByteArray &line, const QLatin1String &tag, QJsonObject *object)
{
    if (!line.startsWith(QByteArray(tag.data(), tag.size())))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(line.mid(tag.size()));
    if (!document.isObject())
        return false;
    *object = document.object();
    return true;
}

// Beyond any media's length in seconds (over 30,000 years), and far enough inside qint64 that
// the callers' milliseconds cannot overflow.
constexpr double kBeyondAnyLength = 1e12;
// Beyond any file's size in bytes: what yt-dlp prints for a real one fits easily.
constexpr double kBeyondAnySize = 1e18;

// A JSON number may be any double; one that no size can be reads as none.
qint64 wholeNumber(const QJsonValue &value)
{
    const double number = value.toDouble();
    // Fractions are dropped, so 1048576.7 becomes 1048576. Null or text gives 0, which
    // YtDlpProgress treats as an unknown size.
    return value.isDouble() && std::fabs(number) < kBeyondAnySize ? qint64(number) : 0;
}

} // namespace

bool parseInfo(const QByteArray &line, QJsonObject *info)
{
    return taggedObject(line, YtDlpCommand::kInfoTag, info);
}

// A matching line overwrites every field, so nothing of the previous report remains; any other
// line leaves *progress as it was.
bool parseProgress(const QByteArray &line, YtDlpProgress *progress)
{
    QJsonObject object;
    if (!taggedObject(line, YtDlpCommand::kProgressTag, &object))
        return false;
    progress->status = object.value(QLatin1String("status")).toString();
    progress->filename = object.value(QLatin1String("filename")).toString();
    progress->downloaded = wholeNumber(object.value(QLatin1String("downloaded_bytes")));
    progress->total = wholeNumber(object.value(QLatin1String("total_bytes")));
    // The estimate serves only when there is no exact size. If both are missing, total stays 0 and
    // fraction() returns 0 instead of dividing by it.
    if (progress->total <= 0)
        progress->total = wholeNumber(object.value(QLatin1String("total_bytes_estimate")));
    const QJsonValue speed = object.value(QLatin1String("speed"));
    // Unknown becomes -1 rather than 0, which is a real speed for a stalled download; speedText()
    // shows nothing for it.
    progress->speed = speed.isDouble() ? speed.toDouble() : -1;
    const QJsonValue eta = object.value(QLatin1String("eta"));
    progress->eta = eta.isDouble() && std::fabs(eta.toDouble()) < kBeyondAnyLength ? qint64(std::llround(eta.toDouble())) : -1;
    return true;
}

QString errorText(const QByteArray &line)
{
    static const QByteArray prefix("ERROR: ");
    if (!line.startsWith(prefix))
        return QString();
    QString text = QString::fromUtf8(line.mid(prefix.size())).trimmed();
    // The request to report the problem upstream means nothing to our users.
    const int tail = text.indexOf(QLatin1String("; please report this issue on"));
    // Not found is -1. A match at 0 is left alone too, as cutting there would give the empty text
    // that stands for "no error line".
    if (tail > 0)
        text.truncate(tail);
    return text;
}

QString speedText(double bytesPerSecond)
{
    if (bytesPerSecond < 0)
        return QString();
    if (bytesPerSecond < 1024)
        return QString::number(qint64(bytesPerSecond)) + QLatin1String("B/s");
    static const char *const units[] = {"KB/s", "MB/s", "GB/s"};
    double value = bytesPerSecond / 1024;
    int unit = 0;
    // Stops at the last unit, so larger values just grow in GB/s. 3145728 passes through 3072 KB/s
    // and comes out as "3.0MB/s".
    while (value >= 1024 && unit < 2) {
        value /= 1024;
        ++unit;
    }
    return QString::number(value, 'f', 1) + QLatin1String(units[unit]);
}

qint64 wholeSeconds(const QJsonValue &value)
{
    bool ok = value.isDouble();
    double seconds = value.toDouble();
    if (value.isString())
        seconds = value.toString().toDouble(&ok);
    // Rounds to the nearest second: 215.6, as a number or as text, gives 216. NaN fails both
    // comparisons and so never reaches llround().
    return ok && seconds >= 0 && seconds < kBeyondAnyLength ? qint64(std::llround(seconds)) : -1;
}

QString mediaTitle(const QJsonObject &info)
{
    const QString title = info.value(QLatin1String("title")).toString().trimmed();
    const QString extractor = info.value(QLatin1String("extractor_key")).toString();
    const bool generic = extractor == QLatin1String("HTML5MediaEmbed") || extractor == QLatin1String("Generic");
    const bool alone = listLength(info) <= 1;
    // All the signs must agree before the ending is cut, so that a title that really ends in "
    // (1)" survives on other sites. From the generic extractor, id "page-1" and title "Concert
    // (1)" give "Concert".
    if (generic && alone && info.value(QLatin1String("id")).toString().endsWith(QLatin1String("-1"))
        && title.endsWith(QLatin1String(" (1)")))
        return title.chopped(4).trimmed();
    return title;
}

int listLength(const QJsonObject &info)
{
    const qint64 count = wholeSeconds(info.value(QLatin1String("playlist_count")));
    // The cap keeps the conversion to int from overflowing. A missing or unreadable count arrives
    // as -1 and becomes 0.
    return count > 0 ? int(qMin<qint64>(count, 1000000)) : 0;
}

} // namespace YtDlpOutput
