/*
 * Feeds single lines of the tool's JSON output to ToolMessage and to the msg... functions and
 * checks what they read from them. A line is an object with a "type" and a "msg" object, and the
 * values of interest sit inside "msg". Numbers may arrive as text or as JSON numbers, and both
 * forms are covered. Lines that are empty, broken or of another shape must give empty or zero
 * values, so callers see the same result as for a missing field.
 */
#include "engine/tasks/toolmessage.h"
#include "tests/common/testenvironment.h"

class TestToolMessage : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFrame_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("msgEntries");
        QTest::addColumn<int>("retCode");
        QTest::newRow("finished with text code")
            << QByteArray("{\"type\":\"finished\",\"msg\":{\"ret_code\":\"1\",\"exception\":\"boom\"}}")
            << QStringLiteral("finished") << 2 << 1;
        QTest::newRow("finished with number code")
            << QByteArray("{\"type\":\"finished\",\"msg\":{\"ret_code\":0}}") << QStringLiteral("finished") << 1 << 0;
        // A missing "msg" and one that is not an object both count as an empty map, while the type
        // is still read. With no ret_code the code is 0, the same as for success, so 0 alone does
        // not prove that the tool reported one.
        QTest::newRow("no msg") << QByteArray("{\"type\":\"param\"}") << QStringLiteral("param") << 0 << 0;
        QTest::newRow("msg that is not an object")
            << QByteArray("{\"type\":\"sniff\",\"msg\":\"text\"}") << QStringLiteral("sniff") << 0 << 0;
        QTest::newRow("empty line") << QByteArray() << QString() << 0 << 0;
        QTest::newRow("garbage") << QByteArray("}{ not json") << QString() << 0 << 0;
        QTest::newRow("a JSON array") << QByteArray("[1,2]") << QString() << 0 << 0;
        QTest::newRow("indented JSON") << QByteArray("{\n    \"msg\": {\n        \"title\": \"x\"\n    },\n    \"type\": \"sniff\"\n}\n")
                                       << QStringLiteral("sniff") << 1 << 0;
    }

    void readsTheFrame()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, type);
        QFETCH(int, msgEntries);
        QFETCH(int, retCode);
        const ToolMessage message(line);
        QCOMPARE(message.msgType(), type);
        QCOMPARE(message.msgMap().size(), msgEntries);
        QCOMPARE(message.retpreCode(), retCode);
    }

    void errorCodeSpotsThrottling_data()
    {
        QTest::addColumn<QString>("exception");
        QTest::addColumn<int>("code");
        QTest::newRow("anywhere in the text")
            << QStringLiteral("ERROR: unable to download: HTTP Error 429: Too Many Requests") << 429;
        // The search is case-sensitive, and other HTTP errors give 0 too, not their own number.
        QTest::newRow("lower case is not it") << QStringLiteral("http error 429") << 0;
        QTest::newRow("another error") << QStringLiteral("HTTP Error 404: Not Found") << 0;
        QTest::newRow("no exception") << QString() << 0;
    }

    void errorCodeSpotsThrottling()
    {
        QFETCH(QString, exception);
        QFETCH(int, code);
        // The text is put into the JSON unescaped, so a row must not contain quotes or
        // backslashes. A null exception becomes an empty value here; the key is still present.
        const QByteArray line = "{\"type\":\"finished\",\"msg\":{\"ret_code\":\"1\",\"exception\":\"" + exception.toUtf8() + "\"}}";
        QCOMPARE(ToolMessage(line).errorCode(), code);
    }

    void accessorsReadNamedValues()
    {
        // The value types are mixed on purpose: the duration and the code are text but are read as
        // numbers, and the pid is a number but is read as text.
        const QByteArray sniff = "{\"type\":\"sniff\",\"msg\":{\"title\":\"Song – Ünïcode\",\"thumbnail\":\"http://127.0.0.1/c.jpg\","
                                 "\"local_thumbnail\":\"/tmp/c.jpg\",\"filepath\":\"/tmp/a.m4a\",\"duration\":\"215.5\",\"pid\":4242,\"code\":\"7\"}}";
        QCOMPARE(msgTitle(sniff), QStringLiteral("Song – Ünïcode"));
        QCOMPARE(msgThumbnail(sniff), QStringLiteral("http://127.0.0.1/c.jpg"));
        QCOMPARE(msgLocalThumbnail(sniff), QStringLiteral("/tmp/c.jpg"));
        QCOMPARE(msgFilePath(sniff), QStringLiteral("/tmp/a.m4a"));
        QCOMPARE(msgDuration(sniff), 215.5);
        QCOMPARE(msgPid(sniff), QStringLiteral("4242"));
        QCOMPARE(msgCode(sniff), 7);

        // An empty "msg", a line that is no JSON and an empty line have to be indistinguishable to
        // the caller.
        for (const QByteArray &line : {QByteArray("{\"type\":\"sniff\",\"msg\":{}}"), QByteArray("garbage"), QByteArray()}) {
            QCOMPARE(msgTitle(line), QString());
            QCOMPARE(msgFilePath(line), QString());
            QCOMPARE(msgPid(line), QString());
            QCOMPARE(msgDuration(line), 0.0);
            QCOMPARE(msgCode(line), 0);
        }
    }
};

TUNAVO_TEST_MAIN_CORE(TestToolMessage)
#include "tst_toolmessage.moc"
