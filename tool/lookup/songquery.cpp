/*
 * Reduces a page's title, artist and channel to the bare names a search needs. fromPage strips
 * upload noise first, so the dash split sees only "Artist - Title", then takes the guests and the
 * enclosing quotes off what remains. The artist comes from the page, else from the title, else
 * from the channel. Each helper returns a changed copy, and only the compiled patterns are kept
 * between calls.
 */
#include "tool/lookup/songquery.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Words that mark a bracketed or trailing part of a title as the upload's, not the song's.
const QRegularExpression &noiseWords()
{
    // Both ends are bounded, so "hd" is not found inside a longer word. "live" is not listed:
    // "Song (Live)" keeps its bracket.
    static const QRegularExpression words(
        QStringLiteral("\\b(official|video|audio|lyrics?|visuali[sz]er|hd|hq|4k|1080p|720p|mv|m/v|explicit|"
                       "clean|prod\\.?|feat\\.?|ft\\.?|featuring|color coded|full song)(?=\\W|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return words;
}

QString withoutNoiseBrackets(QString text)
{
    // An opening bracket pairs with whichever closing one comes next, of the same kind or not.
    static const QRegularExpression brackets(QStringLiteral("[(\\[【]([^)\\]】]*)[)\\]】]"));
    QRegularExpressionMatchIterator it = brackets.globalMatch(text);
    QStringList noise;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (noiseWords().match(match.captured(1)).hasMatch())
            noise << match.captured(0);
    }
    // A space takes the bracket's place so that the words around it don't run together;
    // simplified() then collapses the surplus.
    for (const QString &part : noise)
        text.replace(part, QStringLiteral(" "));
    return text.simplified();
}

// "Title ft. Guest" and "Artist feat. Guest": the guest goes.
QString withoutGuests(const QString &text)
{
    static const QRegularExpression guests(QStringLiteral("\\s+(feat\\.?|ft\\.?|featuring)\\s.*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return QString(text).remove(guests).simplified();
}

// "Title | Official Video": the part after the bar goes when it is the upload's.
QString withoutNoiseTail(const QString &text)
{
    static const QRegularExpression bar(QStringLiteral("\\s+(\\||//)\\s+"));
    const QRegularExpressionMatch match = bar.match(text);
    // Everything after the first bar is tested as one piece: "A | B | Official Video" becomes "A",
    // while "A | B" stays whole.
    if (match.hasMatch() && noiseWords().match(text.mid(match.capturedEnd())).hasMatch())
        return text.left(match.capturedStart()).simplified();
    return text;
}

QString withoutQuotes(const QString &text)
{
    static const QRegularExpression quoted(QStringLiteral("^[\"'“”‘’「『](.+)[\"'“”‘’」』]$"));
    const QRegularExpressionMatch match = quoted.match(text);
    return match.hasMatch() ? match.captured(1).simplified() : text;
}

// A channel named after the artist: "Artist - Topic", "ArtistVEVO", "Artist Official".
QString artistOfChannel(const QString &uploader)
{
    static const QRegularExpression decoration(QStringLiteral("(\\s+-\\s+topic|\\s*vevo|\\s+official)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    return QString(uploader).remove(decoration).simplified();
}

// The first " - " (or an en or em dash between spaces) splits "Artist - Title".
int artistSeparator(const QString &title, int *length)
{
    // Spaces are required on both sides, so a hyphenated name such as "Jay-Z" is not split.
    static const QRegularExpression dash(QStringLiteral("\\s+[-–—]\\s+"));
    const QRegularExpressionMatch match = dash.match(title);
    if (!match.hasMatch())
        return -1;
    *length = match.capturedLength();
    // The length includes the spaces: "A - B" gives start 1 and length 3, so the title begins at
    // 4. Without a match, *length is left untouched.
    return match.capturedStart();
}

} // namespace

SongQuery SongQuery::fromPage(const QString &title, const QString &artist, const QString &uploader,
                              const QString &album)
{
    QString track = withoutNoiseTail(withoutNoiseBrackets(title.simplified()));
    QString singer = withoutGuests(artist.simplified());
    int length = 0;
    const int separator = artistSeparator(track, &length);
    if (separator > 0) {
        const QString named = withoutGuests(track.left(separator));
        // When the page names an artist, the title is split only if its left part is that same
        // name. Otherwise "Song - Remix" would lose "Song".
        if (singer.isEmpty() || named.compare(singer, Qt::CaseInsensitive) == 0) {
            singer = singer.isEmpty() ? named : singer;
            track = track.mid(separator + length);
        }
    }
    if (singer.isEmpty())
        singer = artistOfChannel(uploader.simplified());

    SongQuery query;
    // Guests are cut only after the split, because the cut runs to the end of the text: on "Artist
    // ft. Guest - Title" it would take the title too.
    query.track = withoutQuotes(withoutGuests(track));
    query.artist = singer;
    query.album = album.simplified();
    return query;
}
