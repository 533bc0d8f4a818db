#include "tests/common/testenvironment.h"
#include "tool/lookup/segmentlookup.h"

#include <QCryptographicHash>

// The privacy-preserving question put to a SponsorBlock service and the parts taken from its
// answer.
class TestSegmentLookup : public QObject
{
    Q_OBJECT

private slots:
    void namesOnlyAPrefixOfTheIdsHash()
    {
        const QString id = QStringLiteral("dQw4w9WgXcQ");
        const QByteArray prefix = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex().left(4);
        const QUrl url = SegmentLookup::requestUrl(QUrl(QStringLiteral("https://sponsor.ajay.app/")), id);
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 QStringLiteral("https://sponsor.ajay.app/api/skipSegments/%1?categories=%5B%22music_offtopic%22%5D")
                     .arg(QString::fromLatin1(prefix)));
        QVERIFY(!url.toString().contains(id));
    }

    void takesTheMarkedPartsOfThisVideo_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("parts");
        QTest::newRow("this video among others")
            << QByteArray(R"([{"videoID": "another0000", "segments": [{"segment": [0, 9], "category": "music_offtopic"}]},
                             {"videoID": "dQw4w9WgXcQ", "segments": [
                                 {"segment": [0, 12.3456], "category": "music_offtopic", "actionType": "skip"},
                                 {"segment": [200.5, 214], "category": "music_offtopic", "actionType": "skip"}]}])")
            << "0-12346 200500-214000";
        QTest::newRow("other categories and actions left")
            << QByteArray(R"([{"videoID": "dQw4w9WgXcQ", "segments": [
                                 {"segment": [1, 2], "category": "sponsor", "actionType": "skip"},
                                 {"segment": [3, 4], "category": "music_offtopic", "actionType": "mute"},
                                 {"segment": [5, 6], "category": "music_offtopic"}]}])")
            << "5000-6000";
        QTest::newRow("nonsense times left")
            << QByteArray(R"([{"videoID": "dQw4w9WgXcQ", "segments": [
                                 {"segment": [5, 2], "category": "music_offtopic"},
                                 {"segment": [-1, 2], "category": "music_offtopic"},
                                 {"segment": [1, 1e300], "category": "music_offtopic"},
                                 {"segment": ["1", "2"], "category": "music_offtopic"},
                                 {"segment": [1, 2, 3], "category": "music_offtopic"}]}])")
            << "";
        QTest::newRow("only another video") << QByteArray(R"([{"videoID": "another0000", "segments": []}])") << "";
        QTest::newRow("empty") << QByteArray("[]") << "";
        QTest::newRow("not JSON") << QByteArray("Not Found") << "";
    }

    void takesTheMarkedPartsOfThisVideo()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, parts);
        QStringList found;
        for (const TimeRange &part : SegmentLookup::fromAnswer(answer, QStringLiteral("dQw4w9WgXcQ")))
            found << QStringLiteral("%1-%2").arg(part.startMs).arg(part.endMs);
        QCOMPARE(found.join(QLatin1Char(' ')), parts);
    }
};

TUNAVO_TEST_MAIN_CORE(TestSegmentLookup)
#include "tst_segmentlookup.moc"
