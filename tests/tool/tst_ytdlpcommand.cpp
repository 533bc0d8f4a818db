#include "tests/common/testenvironment.h"
#include "tool/ytdlpcommand.h"

class TestYtDlpCommand : public QObject
{
    Q_OBJECT

private slots:
    void addressComesLastAfterTheEndOfOptions()
    {
        YtDlpCommand::Context context;
        context.url = QStringLiteral("https://example.org/--exec=x");
        context.lyricLanguage = QStringLiteral("en");
        for (const QStringList &arguments : {YtDlpCommand::downloadArguments(context), YtDlpCommand::sniffArguments(context),
                                             YtDlpCommand::playlistArguments(context)}) {
            QCOMPARE(arguments.last(), context.url);
            QCOMPARE(arguments.at(arguments.size() - 2), QStringLiteral("--"));
            QCOMPARE(arguments.count(QStringLiteral("--")), 1);
        }
    }

    void addressWithALoginTravelsOnStandardInput()
    {
        YtDlpCommand::Context context;
        context.url = QStringLiteral("https://me:pa%40ss-word@example.org/v");
        QVERIFY(YtDlpCommand::needsStandardInput(context.url));
        QVERIFY(!YtDlpCommand::needsStandardInput(QStringLiteral("https://example.org/v?user=me")));
        for (const QStringList &arguments : {YtDlpCommand::downloadArguments(context), YtDlpCommand::sniffArguments(context),
                                             YtDlpCommand::playlistArguments(context)}) {
            QVERIFY(!arguments.join(QLatin1Char(' ')).contains(QLatin1String("pa%40ss")));
            QCOMPARE(arguments.mid(arguments.size() - 2), QStringList({QStringLiteral("--batch-file"), QStringLiteral("-")}));
        }
        QCOMPARE(YtDlpCommand::urlForStandardInput(context.url), context.url.toUtf8() + '\n');
    }

    void proxyLoginTravelsInTheEnvironmentOnly()
    {
        ProxySettings proxy;
        proxy.host = QStringLiteral("127.0.0.1");
        proxy.port = QStringLiteral("3128");
        proxy.username = QStringLiteral("me");
        proxy.password = QStringLiteral("p@ss:w/rd");
        QProcessEnvironment base;
        base.insert(QStringLiteral("NO_PROXY"), QStringLiteral("127.0.0.1"));
        base.insert(QStringLiteral("HTTPS_PROXY"), QStringLiteral("http://other:1"));
        const QProcessEnvironment environment = YtDlpCommand::environment(proxy, base);
        QCOMPARE(environment.value(QStringLiteral("http_proxy")), QStringLiteral("http://me:p%40ss%3Aw%2Frd@127.0.0.1:3128"));
        QCOMPARE(environment.value(QStringLiteral("https_proxy")), environment.value(QStringLiteral("http_proxy")));
        QVERIFY(!environment.contains(QStringLiteral("NO_PROXY")));
        QVERIFY(!environment.contains(QStringLiteral("HTTPS_PROXY")));
    }

    void noProxyKeepsTheUsersEnvironment()
    {
        QProcessEnvironment base;
        base.insert(QStringLiteral("https_proxy"), QStringLiteral("http://corporate:8080"));
        QCOMPARE(YtDlpCommand::environment(ProxySettings(), base).value(QStringLiteral("https_proxy")),
                 QStringLiteral("http://corporate:8080"));
    }

    void acceptsOnlyLanguageCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("en") << QStringLiteral("en") << true;
        QTest::newRow("zh-Hans") << QStringLiteral("zh-Hans") << true;
        QTest::newRow("fil") << QStringLiteral("fil") << true;
        QTest::newRow("pattern") << QStringLiteral(".*") << false;
        QTest::newRow("list") << QStringLiteral("en,all") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("line break after a code") << QStringLiteral("en\n") << false;
    }

    void acceptsOnlyLanguageCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, accepted);
        QCOMPARE(YtDlpCommand::isLanguageCode(code), accepted);
        YtDlpCommand::Context context;
        context.url = QStringLiteral("https://example.org/");
        context.lyricLanguage = code;
        QCOMPARE(YtDlpCommand::downloadArguments(context).contains(QStringLiteral("--write-subs")), accepted);
    }
};

TUNAVO_TEST_MAIN_CORE(TestYtDlpCommand)
#include "tst_ytdlpcommand.moc"
