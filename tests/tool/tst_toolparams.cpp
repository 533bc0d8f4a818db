#include "tool/toolparams.h"
#include "tests/common/testenvironment.h"

#include <QFile>
#include <QTemporaryDir>

class TestToolParams : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;

    QByteArray fill(QByteArray json) const
    {
        json.replace("$DIR", mDir.path().toUtf8());
        return json;
    }

private slots:
    void initTestCase()
    {
        QFile preset(mDir.filePath(QStringLiteral("mp3.json")));
        QVERIFY(preset.open(QIODevice::WriteOnly));
        QFile source(mDir.filePath(QStringLiteral("song.wav")));
        QVERIFY(source.open(QIODevice::WriteOnly));
    }

    void readsEachMode_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("mode");
        QTest::newRow("download as the application writes it")
            << QByteArray("{\"downloader\": {\"url\": \"https://example.org/v\", \"save_path\": \"$DIR\", \"save_id3\": \"true\"},"
                          " \"converter\": {\"input\": \"downloader\", \"preset\": \"$DIR/mp3.json\", \"audio\": {\"bit_rate\": \"320Kb/s\"}}}")
            << int(ToolMode::Download);
        QTest::newRow("sniff only") << QByteArray("{\"url\": \"http://example.org/v\", \"sniff_only\": \"true\"}")
                                    << int(ToolMode::SniffOnly);
        QTest::newRow("playlist") << QByteArray("{\"downloader\": {\"url\": \"https://example.org/l\", \"playlist\": true}}")
                                  << int(ToolMode::Playlist);
        QTest::newRow("conversion")
            << QByteArray("{\"converter\": {\"input\": \"$DIR/song.wav\", \"save_path\": \"$DIR\", \"preset\": \"$DIR/mp3.json\"}}")
            << int(ToolMode::Conversion);
    }

    void readsEachMode()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, mode);
        const ToolParamsResult result = parseToolParams(fill(json));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(int(result.params.mode), mode);
    }

    void readsValuesAsTextOrBooleans()
    {
        const ToolParamsResult result = parseToolParams(fill(
            "{\"downloader\": {\"url\": \"https://example.org/v\", \"save_path\": \"$DIR\", \"save_id3\": true,"
            " \"add_playlist_index\": \"true\", \"playlist_reverse_index\": \"false\", \"lyric\": \"de\","
            " \"proxy\": {\"host\": \"127.0.0.1\", \"port\": 3128, \"username\": \"u\", \"password\": \"p\"}},"
            " \"converter\": {\"input\": \"downloader\", \"preset\": \"$DIR/mp3.json\", \"audio\": {\"bit_rate\": \"128Kb/s\"}}}"));
        QVERIFY(result.ok);
        QVERIFY(result.params.saveTags);
        QVERIFY(result.params.addPlaylistIndex);
        QVERIFY(!result.params.reversePlaylistIndex);
        QCOMPARE(result.params.lyricLanguage, QStringLiteral("de"));
        QCOMPARE(result.params.proxy.port, QStringLiteral("3128"));
        QVERIFY(result.params.proxy.isSet());
        QCOMPARE(result.params.bitRate, QStringLiteral("128Kb/s"));
    }

    void refusesBadInput_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("array") << QByteArray("[1, 2]");
        QTest::newRow("ftp address") << QByteArray("{\"url\": \"ftp://example.org/a\", \"sniff_only\": \"true\"}");
        QTest::newRow("javascript address") << QByteArray("{\"url\": \"javascript:alert(1)\", \"sniff_only\": \"true\"}");
        QTest::newRow("an option") << QByteArray("{\"url\": \"--exec rm\", \"sniff_only\": \"true\"}");
        QTest::newRow("no host") << QByteArray("{\"downloader\": {\"url\": \"https:///x\", \"playlist\": \"true\"}}");
        QTest::newRow("missing save folder")
            << QByteArray("{\"downloader\": {\"url\": \"https://example.org/v\", \"save_path\": \"$DIR/none\"},"
                          " \"converter\": {\"input\": \"downloader\", \"preset\": \"$DIR/mp3.json\"}}");
        QTest::newRow("relative save folder")
            << QByteArray("{\"downloader\": {\"url\": \"https://example.org/v\", \"save_path\": \".\"},"
                          " \"converter\": {\"input\": \"downloader\", \"preset\": \"$DIR/mp3.json\"}}");
        QTest::newRow("missing preset")
            << QByteArray("{\"downloader\": {\"url\": \"https://example.org/v\", \"save_path\": \"$DIR\"},"
                          " \"converter\": {\"input\": \"downloader\", \"preset\": \"$DIR/xyz.json\"}}");
        QTest::newRow("missing source")
            << QByteArray("{\"converter\": {\"input\": \"$DIR/gone.wav\", \"save_path\": \"$DIR\", \"preset\": \"$DIR/mp3.json\"}}");
        QTest::newRow("source is a folder")
            << QByteArray("{\"converter\": {\"input\": \"$DIR\", \"save_path\": \"$DIR\", \"preset\": \"$DIR/mp3.json\"}}");
    }

    void refusesBadInput()
    {
        QFETCH(QByteArray, json);
        const ToolParamsResult result = parseToolParams(fill(json));
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
    }
};

TUNAVO_TEST_MAIN_CORE(TestToolParams)
#include "tst_toolparams.moc"
