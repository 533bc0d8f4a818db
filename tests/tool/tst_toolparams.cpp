#include "tests/common/testenvironment.h"
#include "tool/toolparams.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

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
        preset.write("{\"format\": \"MP3\", \"codec\": \"libmp3lame\", \"container\": \"mp3\", \"extension\": \"mp3\","
                     " \"best\": \"320k\", \"bit_rates\": {\"320Kb/s\": \"320k\", \"128Kb/s\": \"128k\"}}");
        QFile broken(mDir.filePath(QStringLiteral("broken.json")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{\"format\": \"MP3\", \"codec\": \"libmp3lame; rm -rf\"}");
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
            << QByteArray("{\"converter\": {\"input\": \"$DIR/song.wav\", \"save_path\": \"$DIR\", \"preset\": \"$DIR/mp3.json\","
                          " \"audio\": {\"bit_rate\": \"origin\"}}}")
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
            " \"read_cookie\": \"true\","
            " \"proxy\": {\"host\": \"127.0.0.1\", \"port\": 3128, \"username\": \"u\", \"password\": \"p\"}},"
            " \"converter\": {\"input\": \"downloader\", \"preset\": \"$DIR/mp3.json\", \"audio\": {\"bit_rate\": \"128Kb/s\"}},"
            " \"cookie_browser\": \" brave \"}"));
        QVERIFY(result.ok);
        QVERIFY(result.params.readCookie);
        QCOMPARE(result.params.cookieBrowser, QStringLiteral("brave"));
        QVERIFY(result.params.saveTags);
        QVERIFY(result.params.addPlaylistIndex);
        QVERIFY(!result.params.reversePlaylistIndex);
        QCOMPARE(result.params.lyricLanguage, QStringLiteral("de"));
        QCOMPARE(result.params.proxy.port, QStringLiteral("3128"));
        QVERIFY(result.params.proxy.isSet());
        QCOMPARE(result.params.bitRate, QStringLiteral("128Kb/s"));
    }

    void passwordsOfTheAddressAndProxyAreSecrets()
    {
        const ToolParamsResult result = parseToolParams(fill(
            "{\"downloader\": {\"url\": \"https://me:p%40ss%3aw@example.org/v\", \"save_path\": \"$DIR\","
            " \"proxy\": {\"host\": \"127.0.0.1\", \"port\": 3128, \"username\": \"u\", \"password\": \"proxy-pw\"}},"
            " \"converter\": {\"input\": \"downloader\", \"preset\": \"$DIR/mp3.json\", \"audio\": {\"bit_rate\": \"Best\"}}}"));
        QVERIFY2(result.ok, qPrintable(result.error));
        const QStringList secrets = secretsOf(result.params);
        QVERIFY(secrets.contains(QStringLiteral("proxy-pw")));
        QVERIFY(secrets.contains(QStringLiteral("p@ss:w")));
        QVERIFY(secrets.contains(QStringLiteral("p%40ss%3aw")));
        QVERIFY(!secrets.contains(QString()));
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
        QTest::newRow("broken preset")
            << QByteArray("{\"downloader\": {\"url\": \"https://example.org/v\", \"save_path\": \"$DIR\", \"audio_quality\": \"Best\"},"
                          " \"converter\": {\"input\": \"downloader\", \"preset\": \"$DIR/broken.json\"}}");
        for (const char *quality : {"999Mb/s", "high", "", "320Kb/s; x"}) {
            QTest::addRow("quality \"%s\"", quality)
                << QByteArray("{\"downloader\": {\"url\": \"https://example.org/v\", \"save_path\": \"$DIR\"},"
                              " \"converter\": {\"input\": \"downloader\", \"preset\": \"$DIR/mp3.json\", \"audio\": {\"bit_rate\": \""
                              + QByteArray(quality) + "\"}}}");
        }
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

    void knownQualities_data()
    {
        QTest::addColumn<QString>("quality");
        for (const char *quality : {"Best", "best", "origin", "320Kb/s", "128Kb/s", "192K", "96k", "256"})
            QTest::newRow(quality) << QString::fromLatin1(quality);
    }

    void knownQualities()
    {
        QFETCH(QString, quality);
        const ToolParamsResult result = parseToolParams(fill(
            "{\"downloader\": {\"url\": \"https://example.org/v\", \"save_path\": \"$DIR\"},"
            " \"converter\": {\"input\": \"downloader\", \"preset\": \"$DIR/mp3.json\", \"audio\": {\"bit_rate\": \""
            + quality.toUtf8() + "\"}}}"));
        QVERIFY2(result.ok, qPrintable(result.error));
    }

    // Only a regular file of at most 1 MB is read; nothing waits on a FIFO or reads a device
    // without end.
    void readsOnlyASmallRegularFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("FIFO") << mDir.filePath(QStringLiteral("fifo")) << QStringLiteral("not a regular file");
        QTest::newRow("endless device") << QStringLiteral("/dev/zero") << QStringLiteral("not a regular file");
        QTest::newRow("folder") << mDir.path() << QStringLiteral("not a regular file");
        QTest::newRow("over 1 MB") << mDir.filePath(QStringLiteral("big.json")) << QStringLiteral("larger than 1 MB");
        QTest::newRow("missing") << mDir.filePath(QStringLiteral("none.json")) << QStringLiteral("cannot be read");
    }

    void readsOnlyASmallRegularFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        QVERIFY(QFile::exists(mDir.filePath(QStringLiteral("fifo"))) || ::mkfifo(QFile::encodeName(mDir.filePath(QStringLiteral("fifo"))).constData(), 0600) == 0);
        QFile big(mDir.filePath(QStringLiteral("big.json")));
        QVERIFY(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Valid JSON that only its size makes bad.
        big.write("{\"url\": \"http://example.org/v\", \"sniff_only\": \"true\", \"pad\": \"" + QByteArray(kMaxParamFileBytes, 'x') + "\"}");
        big.close();
        const ToolParamsResult result = readToolParams(path);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
    }

    void readsAFileOfExactly1MB()
    {
        QByteArray json = "{\"url\": \"http://example.org/v\", \"sniff_only\": \"true\", \"pad\": \"\"}";
        json.insert(json.size() - 2, QByteArray(kMaxParamFileBytes - json.size(), 'x'));
        QFile file(mDir.filePath(QStringLiteral("full.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
        file.close();
        const ToolParamsResult result = readToolParams(file.fileName());
        QVERIFY2(result.ok, qPrintable(result.error));
    }
};

TUNAVO_TEST_MAIN_CORE(TestToolParams)
#include "tst_toolparams.moc"
