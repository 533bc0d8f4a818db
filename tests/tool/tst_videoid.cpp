/*
 * Table-driven check of VideoId::fromAddress(): each row pairs an address with the id expected
 * from it, and an empty id means the address has to be turned down. The rows vary host, path,
 * query order and scheme around one id, then come near misses that must not match.
 */
#include "tests/common/testenvironment.h"
#include "tool/lookup/videoid.h"

// The video id of the site SponsorBlock covers, in every address form it has.
class TestVideoId : public QObject
{
    Q_OBJECT

private slots:
    void readsTheIdFromEachAddressForm_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("id");
        const QString id = QStringLiteral("dQw4w9WgXcQ");
        QTest::newRow("watch") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << id;
        QTest::newRow("watch with more items") << "https://www.youtube.com/watch?list=PL1&v=dQw4w9WgXcQ&t=42s" << id;
        QTest::newRow("watch without www") << "https://youtube.com/watch?v=dQw4w9WgXcQ" << id;
        QTest::newRow("mobile") << "https://m.youtube.com/watch?v=dQw4w9WgXcQ" << id;
        QTest::newRow("music") << "https://music.youtube.com/watch?v=dQw4w9WgXcQ&si=abc" << id;
        QTest::newRow("short") << "https://www.youtube.com/shorts/dQw4w9WgXcQ" << id;
        QTest::newRow("embed") << "https://www.youtube.com/embed/dQw4w9WgXcQ?start=3" << id;
        QTest::newRow("no-cookie embed") << "https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ" << id;
        QTest::newRow("live") << "https://www.youtube.com/live/dQw4w9WgXcQ" << id;
        QTest::newRow("short address") << "https://youtu.be/dQw4w9WgXcQ?si=xyz" << id;
        QTest::newRow("upper-case host") << "HTTPS://WWW.YOUTUBE.COM/watch?v=dQw4w9WgXcQ" << id;
        QTest::newRow("plain http") << "http://youtu.be/dQw4w9WgXcQ" << id;
        // Eleven characters like the other ids, with the two signs allowed besides letters and
        // digits.
        QTest::newRow("id with dash and underscore") << "https://youtu.be/a-b_c-d_e-f" << "a-b_c-d_e-f";
        QTest::newRow("another site") << "https://vimeo.com/dQw4w9WgXcQ" << "";
        // The known host name is only the beginning of this one, so a prefix match on the host
        // would be wrong.
        QTest::newRow("lookalike host") << "https://www.youtube.com.example.org/watch?v=dQw4w9WgXcQ" << "";
        QTest::newRow("site in the path") << "https://example.org/youtube.com/watch?v=dQw4w9WgXcQ" << "";
        QTest::newRow("channel page") << "https://www.youtube.com/@artist" << "";
        QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=PL1234567890" << "";
        // Ten characters here and twelve in the next row, against the eleven of a valid id.
        QTest::newRow("id too short") << "https://youtu.be/dQw4w9WgXc" << "";
        QTest::newRow("id too long") << "https://www.youtube.com/watch?v=dQw4w9WgXcQQ" << "";
        // %2F decodes to a slash: the length is eleven after decoding, but the character is not
        // allowed.
        QTest::newRow("id with other characters") << "https://www.youtube.com/watch?v=dQw4w9W%2FXcQ" << "";
        QTest::newRow("not web") << "ftp://youtu.be/dQw4w9WgXcQ" << "";
    }

    void readsTheIdFromEachAddressForm()
    {
        QFETCH(QString, url);
        QFETCH(QString, id);
        // A null QString equals an empty one, so either may stand for no id.
        QCOMPARE(VideoId::fromAddress(url), id);
    }
};

TUNAVO_TEST_MAIN_CORE(TestVideoId)
#include "tst_videoid.moc"
