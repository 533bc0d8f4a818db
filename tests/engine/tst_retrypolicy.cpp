/*
 * Checks the retry rules on their own, with tables of inputs and expected results and without any
 * manager or tool run. They cover the kind of a failure judged from its text, the wait before each
 * retry, the key under which pages of one site are grouped, and the countdown shown to the user.
 * Only the waits depend on state outside the call, namely an environment variable that each row
 * sets or clears before it builds its policy.
 */
#include "engine/manager/retrypolicy.h"
#include "tests/common/testenvironment.h"

// Which failures are tried again, after how long, and which pages share a site.
class TestRetryPolicy : public QObject
{
    Q_OBJECT

private slots:
    void classify_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("reason");
        QTest::newRow("429") << QStringLiteral("ERROR: [generic] Unable to download webpage: HTTP Error 429: Too Many Requests")
                             << int(RetryPolicy::TooManyRequests);
        QTest::newRow("stall") << QStringLiteral("The download stalled: less than 10 KB arrived in 30 s.") << int(RetryPolicy::Stalled);
        QTest::newRow("reset") << QStringLiteral("Unable to download webpage: [Errno 104] Connection reset by peer")
                               << int(RetryPolicy::ConnectionLost);
        QTest::newRow("closed") << QStringLiteral("('Connection aborted.', RemoteDisconnected('Remote end closed connection without response'))")
                                << int(RetryPolicy::ConnectionLost);
        QTest::newRow("timeout") << QStringLiteral("Read timed out.") << int(RetryPolicy::ConnectionLost);
        QTest::newRow("404") << QStringLiteral("HTTP Error 404: Not Found") << int(RetryPolicy::NoRetry);
        // The final answer of the server wins over the words about the connection, so the order of
        // the checks in classify() matters.
        QTest::newRow("404 after a reset") << QStringLiteral("HTTP Error 404: Not Found (connection reset)") << int(RetryPolicy::NoRetry);
        QTest::newRow("unsupported") << QStringLiteral("Unsupported URL: https://example.com/") << int(RetryPolicy::NoRetry);
        QTest::newRow("no media") << QStringLiteral("The page holds no media to download.") << int(RetryPolicy::NoRetry);
        QTest::newRow("stopped") << QStringLiteral("Stopped") << int(RetryPolicy::NoRetry);
        QTest::newRow("empty") << QStringLiteral("") << int(RetryPolicy::NoRetry);
    }

    void classify()
    {
        QFETCH(QString, failure);
        QFETCH(int, reason);
        QCOMPARE(int(RetryPolicy::classify(failure)), reason);
    }

    void waits_data()
    {
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QList<qint64>>("waits"); // for retries 1, 2, 3
        // In milliseconds: 30 s, 2 min and 8 min, each four times the one before.
        QTest::newRow("standard") << QByteArray() << QList<qint64>{30000, 120000, 480000};
        // The variable gives seconds, so "1,2,3" becomes 1000, 2000 and 3000 ms.
        QTest::newRow("for tests") << QByteArray("1,2,3") << QList<qint64>{1000, 2000, 3000};
        // One bad entry discards the whole list: the first wait is the standard 30000 ms, not the
        // 1000 ms that the valid "1" would give.
        QTest::newRow("garbage") << QByteArray("1,x") << QList<qint64>{30000, 120000, 480000};
        QTest::newRow("negative") << QByteArray("-1") << QList<qint64>{30000, 120000, 480000};
    }

    void waits()
    {
        QFETCH(QByteArray, environment);
        QFETCH(QList<qint64>, waits);
        // A null array stands for a variable that is not set at all, which is different from one
        // set to an empty value.
        if (environment.isNull())
            qunsetenv("TUNAVO_RETRY_WAITS");
        else
            qputenv("TUNAVO_RETRY_WAITS", environment);
        const RetryPolicy policy = RetryPolicy::fromEnvironment();
        // Retries are counted from 1, list positions from 0.
        for (int retry = 1; retry <= 3; ++retry)
            QCOMPARE(policy.waitMs(retry), waits.at(retry - 1));
        qunsetenv("TUNAVO_RETRY_WAITS");
    }

    void siteKey_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("site");
        QTest::newRow("host") << QStringLiteral("https://Media.Example.com/a?b=c") << QStringLiteral("media.example.com");
        QTest::newRow("www") << QStringLiteral("https://www.example.com/watch") << QStringLiteral("example.com");
        QTest::newRow("port") << QStringLiteral("http://127.0.0.1:8080/x") << QStringLiteral("127.0.0.1");
        QTest::newRow("no host") << QStringLiteral("file:///home/a.mp3") << QStringLiteral("");
    }

    void siteKey()
    {
        QFETCH(QString, url);
        QFETCH(QString, site);
        QCOMPARE(RetryPolicy::siteKey(url), site);
    }

    void countdown_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        // 117100 ms is 117.1 s, rounded up to 118 s, which reads 1:58.
        QTest::newRow("almost two minutes") << qint64(117100) << QStringLiteral("1:58");
        QTest::newRow("eight minutes") << qint64(480000) << QStringLiteral("8:00");
        // Rounding up keeps the display from reaching 0:00 while there is still time left.
        QTest::newRow("last part second") << qint64(10) << QStringLiteral("0:01");
        // A moment already past counts as zero instead of giving a negative time.
        QTest::newRow("over") << qint64(-5) << QStringLiteral("0:00");
    }

    void countdown()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(RetryPolicy::countdownText(ms), text);
    }
};

TUNAVO_TEST_MAIN_CORE(TestRetryPolicy)
#include "tst_retrypolicy.moc"
