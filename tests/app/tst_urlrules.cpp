#include "app/urlrules.h"
#include "tests/common/testenvironment.h"

class TestUrlRules : public QObject
{
    Q_OBJECT

private slots:
    void classifies_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("playlist");
        QTest::addColumn<bool>("playlistOnly");

        auto row = [](const char *name, const char *url, bool playlist, bool playlistOnly) {
            QTest::newRow(name) << QString::fromUtf8(url) << playlist << playlistOnly;
        };
        row("yt watch", "https://www.youtube.com/watch?v=abc123", false, false);
        row("yt watch in list", "https://www.youtube.com/watch?v=abc123&list=PL42", true, false);
        row("yt playlist page", "https://www.youtube.com/playlist?list=PL42", true, true);
        row("yt channel", "https://www.youtube.com/channel/UCxyz", true, true);
        row("yt user", "https://www.youtube.com/user/someone", true, true);
        row("yt channel with watch", "https://www.youtube.com/channel/UCxyz/watch?v=1", true, true);
        row("yt word playlist in path", "https://www.youtube.com/c/x/playlists", true, true);
        row("yt music watch in list", "https://music.youtube.com/watch?v=abc&list=RD1", true, false);
        row("yt music playlist", "https://music.youtube.com/playlist?list=OLAK5", true, true);
        row("yt music without slash", "https://music.youtube.com?list=OLAK5", false, false);
        row("yt without www", "https://youtube.com/playlist?list=PL42", false, false);
        row("yt over http", "http://www.youtube.com/playlist?list=PL42", false, false);
        row("yt capital host", "https://www.YouTube.com/playlist?list=PL42", false, false);
        row("yt mobile host", "https://m.youtube.com/playlist?list=PL42", false, false);
        row("yt short link", "https://youtu.be/abc?list=PL42", false, false);
        row("spotify track", "https://open.spotify.com/track/4uLU6hMCjMI75M1A2tKUQC", false, false);
        row("spotify album", "https://open.spotify.com/album/1DFixLWuPkv3KT3TnV35m3", true, true);
        row("spotify artist", "https://open.spotify.com/artist/0OdUWJ0sBjDrqHygGUXeCF", true, true);
        row("spotify playlist", "https://open.spotify.com/playlist/37i9dQZF1DX", true, true);
        row("spotify without scheme", "open.spotify.com/album/1DFixLWuPkv3KT3TnV35m3", false, false);
        row("soundcloud set", "https://soundcloud.com/artist/sets/summer", true, true);
        row("soundcloud playlists", "https://soundcloud.com/discover/playlists/mix", true, true);
        row("soundcloud track", "https://soundcloud.com/artist/a-song", false, false);
        row("bandcamp album", "https://artist.bandcamp.com/album/night", true, true);
        row("bandcamp track", "https://artist.bandcamp.com/track/day", false, false);
        row("gaana album", "https://gaana.com/album/x", true, true);
        row("gaana artist", "https://gaana.com/artist/y", true, true);
        row("gaana song", "https://gaana.com/song/z", false, false);
        row("audiomack song", "https://audiomack.com/artist/song/tune", false, false);
        row("audiomack album", "https://audiomack.com/artist/album/record", true, true);
        row("audiomack playlist", "https://audiomack.com/artist/playlist/mix", true, true);
        row("other site album", "https://example.com/album/x", false, false);
        row("scheme later in text", "spotify.com/album/x?from=https://a", true, true);
        row("empty", "", false, false);
    }

    void classifies()
    {
        QFETCH(QString, url);
        QFETCH(bool, playlist);
        QFETCH(bool, playlistOnly);
        QCOMPARE(isPlaylistUrl(url), playlist);
        QCOMPARE(isPlaylistOnlyUrl(url), playlistOnly);
    }

    void splitsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("cr lf and empty line")
            << QStringLiteral("https://a/1\r\n\r\nhttps://b/2")
            << QStringList{QStringLiteral("https://a/1"), QStringLiteral("https://b/2")};
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("only breaks") << QStringLiteral("\n\r\n") << QStringList();
        QTest::newRow("blanks kept") << QStringLiteral(" x \ny")
                                     << QStringList{QStringLiteral(" x "), QStringLiteral("y")};
    }

    void splitsLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(splitLines(text), lines);
    }

    void recognisesHttp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("http");
        QTest::newRow("https") << QStringLiteral("https://x.org") << true;
        QTest::newRow("http") << QStringLiteral("http://x.org") << true;
        QTest::newRow("leading blank") << QStringLiteral(" https://x.org") << false;
        QTest::newRow("capital scheme") << QStringLiteral("HTTPS://x.org") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://x.org") << false;
        QTest::newRow("bare host") << QStringLiteral("x.org") << false;
    }

    void recognisesHttp()
    {
        QFETCH(QString, text);
        QFETCH(bool, http);
        QCOMPARE(isHttpUrl(text), http);
    }

    void namesSites_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("site");
        QTest::newRow("three labels") << QStringLiteral("https://www.youtube.com/watch?v=1")
                                      << QStringLiteral("youtube");
        QTest::newRow("two labels") << QStringLiteral("https://soundcloud.com/a/b")
                                    << QStringLiteral("soundcloud");
        QTest::newRow("http stays glued") << QStringLiteral("http://www.site.org/x")
                                          << QStringLiteral("site");
        QTest::newRow("http two labels") << QStringLiteral("http://site.org/x")
                                         << QStringLiteral("http://site");
        QTest::newRow("dot in path") << QStringLiteral("https://site.org/a.mp3")
                                     << QStringLiteral("org/a");
        QTest::newRow("one label") << QStringLiteral("https://localhost/x") << QString();
        QTest::newRow("scheme only") << QStringLiteral("https://") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void namesSites()
    {
        QFETCH(QString, url);
        QFETCH(QString, site);
        const QString result = siteNameOfUrl(url);
        QCOMPARE(result, site);
        QCOMPARE(result.isNull(), site.isNull());
    }
};

TUNAVO_TEST_MAIN_CORE(TestUrlRules)
#include "tst_urlrules.moc"
