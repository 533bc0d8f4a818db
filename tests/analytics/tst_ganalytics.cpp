/*
 * Runs a GAnalytics client against a local HitRecorder and checks what arrives: parameters and
 * their order, encoding, retries, ageing and the stored client id. A test usually queues its hits
 * while the interval is a minute long, then shortens it with setSendInterval() so that sending
 * starts, and waits for the expected number of requests. Settings are shared between the tests:
 * initTestCase() stores a fixed client id and cleanup() takes the user id away again. The last
 * tests check the text that names the operating system, without a server.
 */
#include "analytics/analyticsscreen.h"
#include "analytics/ganalytics.h"
#include "analytics/ganalytics_p.h"
#include "analytics/operatingsystem.h"
#include "app/settingskeys.h"
#include "tests/analytics/hitrecorder.h"
#include "tests/common/testenvironment.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>

namespace {

constexpr int kTimeoutMs = 30000;
const QString kClientId = QStringLiteral("{11111111-2222-3333-4444-555555555555}");

// What the window tells the client at start.
QString screenText()
{
    return QStringLiteral("1280x800");
}

} // namespace

class TestGAnalytics : public QObject
{
    Q_OBJECT

private:
    // Kept here so that the server outlives the client a test holds. Each makeClient() call
    // replaces it.
    std::unique_ptr<HitRecorder> mServer;

    // A client talking to a fresh server; a long interval keeps it quiet until the test says.
    std::unique_ptr<GAnalytics> makeClient(QList<int> answers = {200}, const QString &trackingId = QStringLiteral("UA-1"))
    {
        mServer = std::make_unique<HitRecorder>(std::move(answers));
        // The port differs from server to server, so the address is stored anew before the client
        // is built.
        QSettings().setValue(kAnalytics_Url, mServer->collectUrl());
        auto client = std::make_unique<GAnalytics>(trackingId);
        client->setSendInterval(60000);
        return client;
    }

private slots:
    void initTestCase()
    {
        // This name comes back as the "an" parameter and at the start of the user agent.
        QCoreApplication::setApplicationName(QStringLiteral("Tunavo"));
        QSettings().setValue(kAnalyticsClientId, kClientId);
        setAnalyticsScreenSize(QSize(1280, 800));
    }

    // Runs after a failed test too, so a user id stored by one data row cannot add a "uid" to the
    // hits of the next.
    void cleanup() { QSettings().remove(kAnalyticsUserId); }

    void eventHitCarriesItsParametersInOrder()
    {
        auto client = makeClient();
        // cd2 is passed before cd1 but expected after it: the extra parameters arrive in key
        // order, not in the order of the call.
        client->sendEvent(QStringLiteral("Download"), QStringLiteral("URL"), QStringLiteral("site"), 5,
                          {{QStringLiteral("cd2"), QStringLiteral("b")}, {QStringLiteral("cd1"), 7}});
        client->setSendInterval(50);
        QTRY_COMPARE_WITH_TIMEOUT(mServer->requests.size(), 1, kTimeoutMs);

        const HitRecorder::Request &hit = mServer->requests.first();
        QCOMPARE(hit.method, QByteArray("POST"));
        QCOMPARE(hit.path, QByteArray("/collect"));
        QCOMPARE(hit.keys(), strings({"v", "tid", "cid", "t", "ul", "vp", "sr", "an", "av", "ec", "ea", "el", "ev", "cd1", "cd2", "qt"}));
        // The hit carries the locale in lower case with a hyphen: en_US becomes en-us.
        const QString language = QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
        // One value for each of the first 15 keys above. The null string stands for "vp" and the
        // empty one after the application name for "av".
        const QStringList expected = strings({"1", "UA-1"}) << kClientId << QStringLiteral("event") << language
                                     << QString() << screenText()
                                     << strings({"Tunavo", "", "Download", "URL", "site", "5", "7", "b"});
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(hit.param(hit.keys().at(i)), expected.at(i));
        // "qt" is the sixteenth key and left out of the loop: it holds the age of the hit in
        // milliseconds, which differs from run to run.
        QVERIFY(hit.param(QStringLiteral("qt")).toLongLong() >= 0);

        QCOMPARE(hit.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(hit.headers.value("content-length").toInt(), hit.body.size());
        // Nothing stands between the slash and the blank because the application version is empty,
        // as in "av".
        const QString agent = QStringLiteral("Tunavo/ (%1; %2) GAnalytics/1.0 (Qt/%3)")
                                  .arg(operatingSystemText(), QLocale::system().name(), QLatin1String(QT_VERSION_STR));
        QCOMPARE(QString::fromUtf8(hit.headers.value("user-agent")), agent);
    }

    void optionalParameters_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QStringList>("keys");
        const QStringList base = strings({"v", "tid", "cid", "t", "ul", "vp", "sr", "an", "av", "ec", "ea"});
        QTest::newRow("empty label") << QString() << QString() << QStringList(base + strings({"qt"}));
        // "0" is a text like any other; only an empty label drops "el".
        QTest::newRow("label 0") << QStringLiteral("0") << QString() << QStringList(base + strings({"el", "qt"}));
        QTest::newRow("user id") << QString() << QStringLiteral("u-1")
                                 << strings({"v", "tid", "cid", "uid", "t", "ul", "vp", "sr", "an", "av", "ec", "ea", "qt"});
    }

    void optionalParameters()
    {
        QFETCH(QString, label);
        QFETCH(QString, userId);
        QFETCH(QStringList, keys);
        // Stored before makeClient(), so the client finds the user id from its construction on.
        if (!userId.isEmpty())
            QSettings().setValue(kAnalyticsUserId, userId);
        auto client = makeClient();
        // No event value is passed, and none of the expected key lists has "ev".
        client->sendEvent(QStringLiteral("Product"), QStringLiteral("2.6.0"), label);
        client->setSendInterval(50);
        QTRY_COMPARE_WITH_TIMEOUT(mServer->requests.size(), 1, kTimeoutMs);
        QCOMPARE(mServer->requests.first().keys(), keys);
        if (!userId.isEmpty())
            QCOMPARE(mServer->requests.first().param(QStringLiteral("uid")), userId);
    }

    // Form bodies read "+" as a blank and "&" and "=" as separators: every such character
    // must arrive as it was sent.
    void textArrivesExactly()
    {
        auto client = makeClient();
        // An unescaped percent sign would turn "%41" into "A", and the one after 50 starts no
        // valid escape.
        const QString label = QStringLiteral("C++ & c=d %41 50% é/?#");
        client->sendEvent(QStringLiteral("Convert"), QStringLiteral("FormatSetting"), label);
        client->setSendInterval(50);
        QTRY_COMPARE_WITH_TIMEOUT(mServer->requests.size(), 1, kTimeoutMs);
        QCOMPARE(mServer->requests.first().param(QStringLiteral("el")), label);
        // The comparison above cannot catch a raw plus, because the recorder does not decode it to
        // a blank. A form decoder would, so the body itself is searched.
        QVERIFY(!mServer->requests.first().body.contains('+'));
    }

    // One failure holds back the hits behind it; they follow in order once it went through.
    void failedHitIsRetriedFirst()
    {
        // The first request fails with 500; the retry and the hits after it get 200.
        auto client = makeClient({500, 200});
        QSignalSpy sending(client.get(), &GAnalytics::isSendingChanged);
        for (const char *action : {"first", "second", "third"})
            client->sendEvent(QStringLiteral("Test"), QString::fromLatin1(action));
        client->setSendInterval(300);
        // Three hits make four requests, since the first is sent twice.
        QTRY_COMPARE_WITH_TIMEOUT(mServer->requests.size(), 4, kTimeoutMs);

        QStringList actions;
        QByteArrayList connections;
        for (const auto &hit : qAsConst(mServer->requests)) {
            actions << hit.param(QStringLiteral("ea"));
            connections << hit.headers.value("connection").toLower();
        }
        QCOMPARE(actions, strings({"first", "first", "second", "third"}));
        // Only the request for the last hit in the queue asks to close; the failed one still has
        // others waiting behind it.
        QCOMPARE(connections, QByteArrayList({"keep-alive", "keep-alive", "keep-alive", "close"}));
        const qint64 firstAge = mServer->requests.at(0).param(QStringLiteral("qt")).toLongLong();
        const qint64 retryAge = mServer->requests.at(1).param(QStringLiteral("qt")).toLongLong();
        // The age is worked out anew for each attempt. The retry waits for the next tick, 300 ms
        // later; 250 leaves room for an imprecise timer.
        QVERIFY2(retryAge - firstAge >= 250, qPrintable(QStringLiteral("%1 then %2").arg(firstAge).arg(retryAge)));
        // The server records a request before the client has handled its answer, so the end of
        // sending needs a wait of its own.
        QTRY_VERIFY(!client->isSending());
        QVERIFY(sending.count() >= 4); // on, off after the failure, on again, off at the end
        QCOMPARE(sending.first().first().toBool(), true);
        QTest::qWait(600); // two more ticks: the queue is empty, nothing is sent again
        QCOMPARE(mServer->requests.size(), 4);
    }

    void hitOlderThanFourHoursIsDropped()
    {
        auto client = makeClient();
        client->sendEvent(QStringLiteral("Test"), QStringLiteral("stale"));
        client->sendEvent(QStringLiteral("Test"), QStringLiteral("old but due"));
        // The queue is reached through the private child object, so that hits can be made old
        // without waiting for hours.
        auto *d = client->findChild<GAnalytics::Private *>();
        QVERIFY(d);
        const QDateTime now = QDateTime::currentDateTime();
        // The first hit is one second over the age limit, the second ten minutes (600000 ms) under
        // it.
        d->messageQueue[0].time = now.addMSecs(-kMaxHitAgeMs - 1000);
        d->messageQueue[1].time = now.addMSecs(-kMaxHitAgeMs + 600000);
        client->setSendInterval(50);
        QTRY_COMPARE_WITH_TIMEOUT(mServer->requests.size(), 1, kTimeoutMs);
        QCOMPARE(mServer->requests.first().param(QStringLiteral("ea")), QStringLiteral("old but due"));
        // The age can only have grown between setting the time and sending, so the set age is a
        // lower bound.
        QVERIFY(mServer->requests.first().param(QStringLiteral("qt")).toLongLong() >= kMaxHitAgeMs - 600000);
        // The stale hit must have left the queue as well, not just been passed over.
        QTRY_VERIFY(d->messageQueue.isEmpty());
    }

    void clientIdIsMadeOnceAndKept()
    {
        // Without a stored id the next client has to make one.
        QSettings().remove(kAnalyticsClientId);
        auto first = makeClient();
        // Read straight after construction: the id must be in the settings before any hit is sent.
        const QString id = QSettings().value(kAnalyticsClientId).toString();
        // The text form of a UUID in braces, with lower-case hex digits in groups of 8, 4, 4, 4
        // and 12.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\}$")).match(id).hasMatch(),
                 qPrintable(id));
        // The first client ends before makeClient() replaces the server it talks to.
        first.reset();
        auto second = makeClient();
        second->sendEvent(QStringLiteral("Test"), QStringLiteral("id"));
        second->setSendInterval(50);
        QTRY_COMPARE_WITH_TIMEOUT(mServer->requests.size(), 1, kTimeoutMs);
        QCOMPARE(mServer->requests.first().param(QStringLiteral("cid")), id);
        // Puts back the fixed id, which initTestCase() stores just once for the whole run.
        QSettings().setValue(kAnalyticsClientId, kClientId);
    }

    void systemInfoIsFourEvents()
    {
        auto client = makeClient();
        client->sendSystemInfo();
        client->setSendInterval(50);
        QTRY_COMPARE_WITH_TIMEOUT(mServer->requests.size(), 4, kTimeoutMs);
        const QLocale locale = QLocale::system();
        // The order matters, as hits are compared by position. The language is the plain locale
        // name here, such as en_US, unlike the rewritten form in "ul".
        const QList<QStringList> expected = {
            {QStringLiteral("SysOS"), operatingSystemText()},
            {QStringLiteral("SysLanguage"), locale.name()},
            {QStringLiteral("SysCountry"), QLocale::countryToString(locale.country())},
            {QStringLiteral("SysScreenResolution"), screenText()},
        };
        for (int i = 0; i < expected.size(); ++i) {
            const HitRecorder::Request &hit = mServer->requests.at(i);
            QCOMPARE(hit.param(QStringLiteral("ec")), QStringLiteral("System"));
            QCOMPARE(hit.param(QStringLiteral("ea")), expected.at(i).at(0));
            QCOMPARE(hit.param(QStringLiteral("el")), expected.at(i).at(1));
        }
    }

    void withoutTrackingIdNothingHappens()
    {
        auto client = makeClient({200}, QString());
        // The interval is short before anything is sent, so about twenty ticks fit into the wait
        // below.
        client->setSendInterval(20);
        client->sendSystemInfo();
        client->sendEvent(QStringLiteral("Test"), QStringLiteral("off"));
        QTest::qWait(400);
        // Counts connections rather than requests, so even one opened without sending anything
        // would show.
        QCOMPARE(mServer->connections(), 0);
        QVERIFY(client->findChild<GAnalytics::Private *>()->messageQueue.isEmpty());
        // Without a tracking id not even the network manager is created.
        QCOMPARE(client->findChild<QNetworkAccessManager *>(), nullptr);
        QVERIFY(!client->isSending());
    }

    void operatingSystemNamesTheDistribution()
    {
        // Reads the file of the machine the test runs on, so that system must have one with a
        // pretty name in it.
        QFile osRelease(QStringLiteral("/etc/os-release"));
        QVERIFY(osRelease.open(QIODevice::ReadOnly));
        const QString name = osReleasePrettyName(osRelease.readAll());
        QVERIFY(!name.isEmpty());
        QCOMPARE(operatingSystemText(), QLatin1String("Linux; ") + name);
    }

    void prettyName_data()
    {
        QTest::addColumn<QByteArray>("osRelease");
        QTest::addColumn<QString>("name");
        QTest::newRow("double quotes") << QByteArray("NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n")
                                       << QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        // This input also has no line feed at its end.
        QTest::newRow("single quotes") << QByteArray("PRETTY_NAME='Arch Linux'") << QStringLiteral("Arch Linux");
        QTest::newRow("no quotes") << QByteArray("# comment\nPRETTY_NAME=Gentoo\n") << QStringLiteral("Gentoo");
        QTest::newRow("escapes") << QByteArray("PRETTY_NAME=\"My \\\"Own\\\" \\\\ OS\"") << QStringLiteral("My \"Own\" \\ OS");
        QTest::newRow("UTF-8") << QByteArray("PRETTY_NAME=\"Système\"") << QStringLiteral("Système");
        // The key has to match from the start of its line; finding it inside a longer one is not
        // enough.
        QTest::newRow("only a similar key") << QByteArray("X_PRETTY_NAME=\"no\"\nNAME=x") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void prettyName()
    {
        QFETCH(QByteArray, osRelease);
        QFETCH(QString, name);
        QCOMPARE(osReleasePrettyName(osRelease), name);
    }
};

TUNAVO_TEST_MAIN_CORE(TestGAnalytics)
#include "tst_ganalytics.moc"
