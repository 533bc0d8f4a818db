#include "tests/common/mediaserver.h"
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace ToolTest;

// The built tool with the real yt-dlp reads the cookies of a Firefox that came as a Snap
// package, from the test's own home folder, and sends them to the server on 127.0.0.1.
class TestToolCookies : public QObject
{
    Q_OBJECT

private:
    static bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    // A profile as Firefox leaves it, with one cookie for 127.0.0.1.
    static bool makeFirefoxProfile(const QString &root, const QString &name, const QByteArray &cookie)
    {
        QDir().mkpath(QDir(root).filePath(name));
        QFile list(QDir(root).filePath(QStringLiteral("profiles.ini")));
        if (!list.open(QIODevice::WriteOnly))
            return false;
        list.write("[Profile0]\nName=default-release\nIsRelative=1\nPath=" + name.toUtf8() + "\nDefault=1\n");
        list.close();
        return run(QStringLiteral("python3"),
                   {QStringLiteral("-c"),
                    QStringLiteral("import sqlite3, sys\n"
                                   "db = sqlite3.connect(sys.argv[1])\n"
                                   "db.execute('CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT NULL DEFAULT \"\","
                                   " name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, lastAccessed INTEGER,"
                                   " creationTime INTEGER, isSecure INTEGER, isHttpOnly INTEGER)')\n"
                                   "db.execute('INSERT INTO moz_cookies (name, value, host, path, expiry, isSecure, isHttpOnly)"
                                   " VALUES (?, ?, ?, ?, ?, 0, 0)', ('session', sys.argv[2], '127.0.0.1', '/', 4102444800))\n"
                                   "db.commit()\n"),
                    QDir(root).filePath(name + QLatin1String("/cookies.sqlite")), QString::fromUtf8(cookie)});
    }

    QString cookieSentFor(const QString &path)
    {
        QString cookie;
        for (const QJsonObject &event : mServer.events()) {
            if (event.value(QLatin1String("path")).toString() == path)
                cookie = event.value(QLatin1String("cookie")).toString();
        }
        return cookie;
    }

    MediaServer mServer;
    QTemporaryDir mWork;
    QString mProfile;

private slots:
    void initTestCase()
    {
        QVERIFY(mWork.isValid());
        QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath()));
        QVERIFY(mServer.start());
        const QString root = QDir::homePath() + QLatin1String("/snap/firefox/common/.mozilla/firefox");
        QVERIFY(makeFirefoxProfile(root, QStringLiteral("k3x.default-release"), "tunavo-42"));
        mProfile = root + QLatin1String("/k3x.default-release");
    }

    void theBrowsersCookiesReachTheSite_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("logged");
        QTest::newRow("automatic") << true << QStringLiteral("auto") << QStringLiteral("session=tunavo-42")
                                   << QStringLiteral("cookies (automatic): firefox, snap folder, profile ");
        QTest::newRow("Firefox chosen") << true << QStringLiteral("firefox") << QStringLiteral("session=tunavo-42")
                                        << QStringLiteral("cookies (chosen): firefox, snap folder, profile ");
        QTest::newRow("not allowed") << false << QStringLiteral("firefox") << QString() << QString();
    }

    void theBrowsersCookiesReachTheSite()
    {
        QFETCH(bool, allowed);
        QFETCH(QString, browser);
        QFETCH(QString, sent);
        QFETCH(QString, logged);
        const QString folder = mWork.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QDir().mkpath(folder);
        const QString path = QStringLiteral("/media/%1.mp3").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QJsonObject params{
            {QStringLiteral("downloader"), QJsonObject{{QStringLiteral("url"), mServer.url(path + QLatin1String("?seconds=1"))},
                                                       {QStringLiteral("playlist"), QStringLiteral("true")},
                                                       {QStringLiteral("read_cookie"), allowed ? QStringLiteral("true") : QStringLiteral("false")}}},
            {QStringLiteral("cookie_browser"), browser},
            {QStringLiteral("log_path"), folder}};
        const Result result = ToolTest::run(writeParams(folder, params));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(cookieSentFor(path), sent);

        QFile logFile(QDir(folder).filePath(QStringLiteral("vidoray-dl.log")));
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(logFile.readAll());
        if (allowed) {
            QVERIFY2(log.contains(logged + mProfile), qPrintable(log));
            QVERIFY2(log.contains(QLatin1String("--cookies-from-browser firefox:") + mProfile), qPrintable(log));
        } else {
            QVERIFY2(!log.contains(QLatin1String("cookies")), qPrintable(log));
        }
        // The log names where the cookies are, never what they hold.
        QVERIFY(!log.contains(QLatin1String("tunavo-42")));
    }
};

TUNAVO_TEST_MAIN_CORE(TestToolCookies)
#include "tst_toolcookies.moc"
