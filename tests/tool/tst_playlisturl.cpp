#include "tests/common/testenvironment.h"
#include "tool/playlisturl.h"

class TestPlaylistUrl : public QObject
{
    Q_OBJECT

private slots:
    void positionTravelsInTheQuery_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain address") << QStringLiteral("https://example.org/watch") << QStringLiteral("My List");
        QTest::newRow("own query") << QStringLiteral("https://example.org/watch?v=1&list=PL") << QStringLiteral("Rock & Roll = 100%");
        QTest::newRow("fragment") << QStringLiteral("http://127.0.0.1:8/a.mp3?e=1#__youtubedl_smuggle=%7B%7D")
                                  << QStringLiteral("A/B? #1");
    }

    void positionTravelsInTheQuery()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        PlaylistPosition position;
        position.name = name;
        position.index = 7;
        position.count = 12;
        position.title = QStringLiteral("Entry & more");
        const QString tagged = PlaylistUrl::withPosition(url, position);

        const PlaylistPosition read = PlaylistUrl::positionOf(tagged);
        QCOMPARE(read.name, name);
        QCOMPARE(read.index, 7);
        QCOMPARE(read.count, 12);
        QCOMPARE(read.title, position.title);
        QCOMPARE(QUrl(tagged).fragment(), QUrl(url).fragment());
        // The site sees its own address again.
        QCOMPARE(QUrl(PlaylistUrl::withoutToolItems(tagged)), QUrl(url));
    }

    void addressesWithoutItemsStayAsTheyAre()
    {
        const QString url = QStringLiteral("https://example.org/p?a=%2F&b=c d");
        QCOMPARE(PlaylistUrl::withoutToolItems(url), url);
        QVERIFY(!PlaylistUrl::positionOf(url).isSet());
    }
};

TUNAVO_TEST_MAIN_CORE(TestPlaylistUrl)
#include "tst_playlisturl.moc"
