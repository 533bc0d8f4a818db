/*
 * Builds LRC text line by line from two kinds of source: toLrc turns timed cues into stamped
 * lines, fromSynced filters lines that already carry stamps. Both unify line endings first and
 * finish in withTitle, which puts the title tag on top.
 */
#include "tool/lyricconverter.h"

#include <QRegularExpression>
#include <QStringList>

namespace LyricConverter {

namespace {

// "01:02:03.456", "02:03.456" or "01:02:03,456" as milliseconds; -1 when it is none. Hours
// have at most six digits: more is no recording, and would overflow the milliseconds.
qint64 cueStart(const QString &line)
{
    static const QRegularExpression timing(QStringLiteral(
        "^\\s*(?:(\\d{1,6}):)?(\\d{1,2}):(\\d{2})[.,](\\d{1,3})\\s*-->"));
    const QRegularExpressionMatch match = timing.match(line);
    if (!match.hasMatch())
        return -1;
    // Without an hours part the capture is empty and converts to 0.
    const qint64 hours = match.captured(1).toLongLong();
    const qint64 minutes = match.captured(2).toLongLong();
    const qint64 seconds = match.captured(3).toLongLong();
    // The fraction is padded on the right, since ".5" means 500 ms, not 5.
    const qint64 millis = match.captured(4).leftJustified(3, QLatin1Char('0')).toLongLong();
    // "01:02:03.456" gives ((1 * 60 + 2) * 60 + 3) * 1000 + 456 = 3723456.
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + millis;
}

QString plainText(const QString &text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|\\{\\\\[^}]*\\}"));
    QString plain = text;
    // Tags go before the entities are decoded, so an escaped "&lt;b&gt;" survives as the visible
    // text "<b>".
    plain.remove(tags);
    plain.replace(QLatin1String("&amp;"), QLatin1String("&"));
    plain.replace(QLatin1String("&lt;"), QLatin1String("<"));
    plain.replace(QLatin1String("&gt;"), QLatin1String(">"));
    plain.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return plain.simplified();
}

QString stamp(qint64 millis)
{
    // Minutes are not wrapped into hours, and hundredths are cut, not rounded: 3723456 becomes
    // "[62:03.45]".
    const qint64 minutes = millis / 60000;
    const qint64 seconds = (millis / 1000) % 60;
    const qint64 hundredths = (millis % 1000) / 10;
    return QStringLiteral("[%1:%2.%3]")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(hundredths, 2, 10, QLatin1Char('0'));
}

QString withTitle(const QString &lrc, const QString &title)
{
    // Empty lyrics stay empty rather than becoming a lone title tag, so a caller can still tell
    // that nothing was found.
    if (lrc.isEmpty() || title.isEmpty())
        return lrc;
    return QStringLiteral("[ti:%1]\n").arg(title.simplified()) + lrc;
}

} // namespace

QString toLrc(const QByteArray &subtitles, const QString &title)
{
    QString text = QString::fromUtf8(subtitles);
    // The pair must go first: replacing '\r' alone would turn each "\r\n" into two breaks, and the
    // blank line between would end a cue early.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));

    QString lrc;
    QString previous;
    for (int i = 0; i < lines.size(); ++i) {
        const qint64 start = cueStart(lines.at(i));
        if (start < 0)
            continue;
        QStringList cue;
        // This loop advances the outer index past the cue's text and stops at the blank line that
        // ends it. Headers and cue numbers outside a cue have no timing and are skipped above.
        for (++i; i < lines.size() && !lines.at(i).trimmed().isEmpty(); ++i)
            cue.append(plainText(lines.at(i)));
        const QString line = cue.join(QLatin1Char(' ')).simplified();
        if (line.isEmpty() || line == previous)
            continue;
        lrc += stamp(start) + line + QLatin1Char('\n');
        previous = line;
    }
    return withTitle(lrc, title);
}

QString fromSynced(const QString &synced, const QString &title)
{
    // Tags such as "[ti:...]" don't start with digits, so the source's own title is dropped and
    // can't double the one added at the end.
    static const QRegularExpression timed(QStringLiteral("^\\[\\d{1,3}:\\d{2}(?:[.:]\\d{1,3})?\\]"));
    static const QRegularExpression controls(QStringLiteral("[\\x00-\\x08\\x0b-\\x1f\\x7f]"));
    QString text = synced;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString lrc;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Control characters go before the test, or one at the start of a line would hide its
        // time.
        line = line.remove(controls).trimmed();
        if (timed.match(line).hasMatch())
            lrc += line + QLatin1Char('\n');
    }
    return withTitle(lrc, title);
}

} // namespace LyricConverter
