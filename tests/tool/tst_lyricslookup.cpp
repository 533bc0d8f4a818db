#include "tests/common/testenvironment.h"
#include "tool/lookup/cappedget.h"
#include "tool/lookup/lyricslookup.h"

#include <QUrlQuery>

// The question put to an LRCLIB service and what is taken from its answer.
class TestLyricsLookup : public QObject
{
    Q_OBJECT

private slots:
    void asksWithEveryValueEncoded_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("album");
        QTest::addColumn<QString>("expected");
        QTest::newRow("standard address, album known")
            << "https://lrclib.net" << "Greatest Hits"
            << "https://lrclib.net/api/get?track_name=Rock%20%26%20Roll%2B&artist_name=Bj%C3%B6rk%20%23%3D"
               "&album_name=Greatest%20Hits&duration=183";
        QTest::newRow("no album") << "https://lrclib.net/" << ""
                                  << "https://lrclib.net/api/get?track_name=Rock%20%26%20Roll%2B&artist_name=Bj%C3%B6rk%20%23%3D"
                                     "&duration=183";
        QTest::newRow("service under a path") << "http://127.0.0.1:8080/song/183" << ""
                                              << "http://127.0.0.1:8080/song/183/api/get?track_name=Rock%20%26%20Roll%2B"
                                                 "&artist_name=Bj%C3%B6rk%20%23%3D&duration=183";
    }

    void asksWithEveryValueEncoded()
    {
        QFETCH(QString, service);
        QFETCH(QString, album);
        QFETCH(QString, expected);
        SongQuery query;
        query.track = QStringLiteral("Rock & Roll+");
        query.artist = QStringLiteral("Björk #=");
        query.album = album;
        const QUrl url = LyricsLookup::requestUrl(QUrl(service), query, 182600);
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
        // What a server decodes is exactly what was asked.
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("track_name"), QUrl::FullyDecoded), query.track);
    }

    void takesLyricsOnlyForThisSong_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("synced");
        QTest::addColumn<QString>("plain");
        QTest::newRow("both forms")
            << QByteArray(R"({"duration": 181, "plainLyrics": "One\nTwo", "syncedLyrics": "[00:01.00] One\r\n[00:02.50] Two\n"})")
            << "[00:01.00] One\n[00:02.50] Two" << "One\nTwo";
        QTest::newRow("2 s longer") << QByteArray(R"({"duration": 182, "plainLyrics": "One"})") << "" << "One";
        QTest::newRow("2 s shorter") << QByteArray(R"({"duration": 178, "plainLyrics": "One"})") << "" << "One";
        QTest::newRow("3 s off") << QByteArray(R"({"duration": 183, "plainLyrics": "One"})") << "" << "";
        QTest::newRow("plain made from synced")
            << QByteArray(R"({"duration": 180.4, "syncedLyrics": "[00:01.00] One\n[00:02.00][00:09.00] Two"})")
            << "[00:01.00] One\n[00:02.00][00:09.00] Two" << "One\nTwo";
        QTest::newRow("synced without times is none")
            << QByteArray(R"({"syncedLyrics": "just words", "plainLyrics": "just words"})") << "" << "just words";
        QTest::newRow("instrumental")
            << QByteArray(R"({"duration": 180, "instrumental": true, "plainLyrics": "", "syncedLyrics": ""})") << "" << "";
        QTest::newRow("nulls") << QByteArray(R"({"duration": 180, "plainLyrics": null, "syncedLyrics": null})") << "" << "";
        QTest::newRow("not an object") << QByteArray(R"(["[00:01.00] One"])") << "" << "";
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << "" << "";
    }

    void takesLyricsOnlyForThisSong()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, synced);
        QFETCH(QString, plain);
        QString why;
        const FoundLyrics lyrics = LyricsLookup::fromAnswer(answer, 180000, &why);
        QCOMPARE(lyrics.synced, synced);
        QCOMPARE(lyrics.plain, plain);
        QCOMPARE(why.isEmpty(), !lyrics.isEmpty());
    }

    void onlyHttpsOrLoopbackServicesAreAsked_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://lrclib.net" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080" << true;
        QTest::newRow("http localhost") << "http://localhost:8080" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:8080" << true;
        QTest::newRow("http elsewhere") << "http://lrclib.net" << false;
        QTest::newRow("loopback lookalike") << "http://127.0.0.1.example.org" << false;
        QTest::newRow("with a login") << "https://me:secret@lrclib.net" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1" << false;
        QTest::newRow("no host") << "https:///api" << false;
    }

    void onlyHttpsOrLoopbackServicesAreAsked()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(CappedGet::isAllowedService(QUrl(url)), allowed);
    }

    void theApplicationIntroducesItself()
    {
        QCOMPARE(CappedGet::userAgent(), QStringLiteral("Tunavo/2.6.0 (https://brambleworks.org/tunavo/)"));
    }
};

TUNAVO_TEST_MAIN_CORE(TestLyricsLookup)
#include "tst_lyricslookup.moc"
