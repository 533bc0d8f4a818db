#include "tests/common/testenvironment.h"
#include "tool/lookup/songquery.h"

// What a lyrics service is asked for the titles and channels video sites show.
class TestSongQuery : public QObject
{
    Q_OBJECT

private slots:
    void cleansTitlesForTheLookup_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("uploader");
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("expectedArtist");
        QTest::newRow("official video") << "Artist - Title (Official Video)" << "" << "Some Channel" << "Title" << "Artist";
        QTest::newRow("music video in brackets") << "Artist - Title [Official Music Video]" << "" << "" << "Title" << "Artist";
        QTest::newRow("several marks, en dash") << "Artist – Title (Official Audio) [HD]" << "" << "" << "Title" << "Artist";
        QTest::newRow("lyrics video") << "Artist - Title (Lyrics)" << "" << "" << "Title" << "Artist";
        QTest::newRow("4K in the mark") << "AC/DC - Back In Black (Official 4K Video)" << "" << "" << "Back In Black" << "AC/DC";
        QTest::newRow("quoted title") << "Artist - \"Title\"" << "" << "" << "Title" << "Artist";
        QTest::newRow("guest in the title") << "Artist - Title ft. Guest (Official Video)" << "" << "" << "Title" << "Artist";
        QTest::newRow("guest in brackets") << "Artist - Title (feat. Guest)" << "" << "" << "Title" << "Artist";
        QTest::newRow("guest beside the artist") << "Artist feat. Guest - Title" << "" << "" << "Title" << "Artist";
        QTest::newRow("mark after a bar") << "Title | Official Music Video" << "" << "Artist - Topic" << "Title" << "Artist";
        QTest::newRow("topic channel") << "Title" << "" << "Artist - Topic" << "Title" << "Artist";
        QTest::newRow("VEVO channel") << "Title (Official Video)" << "" << "ArtistVEVO" << "Title" << "Artist";
        QTest::newRow("page names the artist") << "Title" << "Artist" << "Label Channel" << "Title" << "Artist";
        QTest::newRow("page's artist repeated in the title") << "Artist - Title" << "Artist" << "" << "Title" << "Artist";
        QTest::newRow("dash inside a title with a named artist")
            << "Title - Acoustic" << "Artist" << "" << "Title - Acoustic" << "Artist";
        QTest::newRow("live version kept") << "Artist - Title (Live at Wembley)" << "" << "" << "Title (Live at Wembley)" << "Artist";
        QTest::newRow("no artist anywhere") << "A talk about records" << "" << "" << "A talk about records" << "";
        QTest::newRow("hyphenated word is no separator") << "Jay-Z" << "" << "" << "Jay-Z" << "";
    }

    void cleansTitlesForTheLookup()
    {
        QFETCH(QString, title);
        QFETCH(QString, artist);
        QFETCH(QString, uploader);
        QFETCH(QString, track);
        QFETCH(QString, expectedArtist);
        const SongQuery query = SongQuery::fromPage(title, artist, uploader, QStringLiteral(" Album "));
        QCOMPARE(query.track, track);
        QCOMPARE(query.artist, expectedArtist);
        QCOMPARE(query.album, QStringLiteral("Album"));
        QCOMPARE(query.isComplete(), !expectedArtist.isEmpty());
    }
};

TUNAVO_TEST_MAIN_CORE(TestSongQuery)
#include "tst_songquery.moc"
