#pragma once

#include <QString>

// What a lyrics service is asked for a page's media: the song's own title and artist, without
// what video sites add around them ("Artist - Title (Official Video) [HD]", "ft. Guest", a
// channel called "Artist - Topic" or "ArtistVEVO"). Only the look-up sees these names; the
// file keeps the page's title.
struct SongQuery
{
    QString track;
    QString artist;
    QString album;

    bool isComplete() const { return !track.isEmpty() && !artist.isEmpty(); }

    // title: the page's; artist: whom the page names as the artist, if anyone; uploader: the
    // channel, asked only when neither the page nor the title names an artist.
    static SongQuery fromPage(const QString &title, const QString &artist, const QString &uploader,
                              const QString &album);
};
