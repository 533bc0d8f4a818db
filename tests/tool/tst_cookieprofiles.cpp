/*
 * Checks which browser profile is picked for yt-dlp's cookies and how it is written as an
 * argument. Each table row describes a home folder, which the test builds in a temporary directory
 * before it runs the search on it and compares the argument. File ages matter because the search
 * weighs the time of last use against the defaults the browsers record, so write() sets each
 * file's modification time explicitly. Two smaller tests cover the accepted browser names and a
 * profile path that cannot be passed on.
 */
#include "tests/common/testenvironment.h"
#include "tool/cookieprofiles.h"

#include <QDateTime>
#include <QFile>

// Fake home folders laid out as the browsers of a Linux desktop leave them: the usual folders,
// Snap's and Flatpak's. A file is "path" (changed now) or "path@N" (changed N minutes ago);
// texts are the profile lists the browsers write.
class TestCookieProfiles : public QObject
{
    Q_OBJECT

private slots:
    // Two forms of result run through the rows. The bare browser name is expected where yt-dlp's
    // own search should reach the same profile; otherwise the name is followed by a colon and the
    // profile's full path.
    void profileOfEachLayout_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QVariantMap>("texts");
        QTest::addColumn<QString>("argument"); // "~" stands for the home folder

        const QString ff = QStringLiteral(".mozilla/firefox/");
        const QString snapFf = QStringLiteral("snap/firefox/common/.mozilla/firefox/");
        const QString flatFf = QStringLiteral(".var/app/org.mozilla.firefox/.mozilla/firefox/");
        // Lists two relative profiles and marks neither as default. Rows that use it unchanged,
        // with no installs.ini beside it, leave the choice to the files' times.
        const QString profilesIni = QStringLiteral("[General]\nStartWithLastProfile=1\n\n"
                                                   "[Profile0]\nName=default-release\nIsRelative=1\n"
                                                   "Path=abcd.default-release\n\n"
                                                   "[Profile1]\nName=work\nIsRelative=1\nPath=wxyz.work\n");
        const QString auto_ = CookieProfiles::kAutomatic;

        // With nothing found, the automatic choice gives an empty argument, while a browser chosen
        // by name, as in the next row, keeps its name.
        QTest::newRow("empty home, automatic") << auto_ << QStringList() << QVariantMap() << QString();
        QTest::newRow("empty home, Firefox chosen") << QStringLiteral("firefox") << QStringList() << QVariantMap()
                                                    << QStringLiteral("firefox");
        // A profile folder and its list are not enough: without a cookies.sqlite the profile is no
        // candidate, and the automatic choice finds nothing.
        QTest::newRow("a Firefox folder without cookies")
            << auto_ << QStringList{ff + QStringLiteral("abcd.default-release/prefs.js")}
            << QVariantMap{{QString(ff + QStringLiteral("profiles.ini")), profilesIni}} << QString();
        QTest::newRow("Firefox, one profile in the usual folder")
            << auto_ << QStringList{ff + QStringLiteral("abcd.default-release/cookies.sqlite")}
            << QVariantMap{{QString(ff + QStringLiteral("profiles.ini")), profilesIni}} << QStringLiteral("firefox");
        // The recorded default wins although its cookies are 60 minutes old and the other
        // profile's 5. The full path is needed here because the bare name would lead yt-dlp to the
        // most recently changed database, that of wxyz.work.
        QTest::newRow("Firefox, the installation's default older than another profile")
            << auto_
            << QStringList{QString(ff + QStringLiteral("abcd.default-release/cookies.sqlite@60")),
                           ff + QStringLiteral("wxyz.work/cookies.sqlite@5")}
            << QVariantMap{{QString(ff + QStringLiteral("profiles.ini")), profilesIni},
                           {QString(ff + QStringLiteral("installs.ini")),
                            QStringLiteral("[4F96D1932A9F858E]\nDefault=abcd.default-release\nLocked=1\n")}}
            << QStringLiteral("firefox:~/.mozilla/firefox/abcd.default-release");
        // The same default as in the row before, but read from an [Install...] section of
        // profiles.ini, with no installs.ini present.
        QTest::newRow("Firefox, the default named in profiles.ini's install section")
            << auto_
            << QStringList{QString(ff + QStringLiteral("abcd.default-release/cookies.sqlite@60")),
                           ff + QStringLiteral("wxyz.work/cookies.sqlite@5")}
            << QVariantMap{{QString(ff + QStringLiteral("profiles.ini")),
                            QString(profilesIni + QStringLiteral("\n[Install4F96D1932A9F858E]\nDefault=abcd.default-release\nLocked=1\n"))}}
            << QStringLiteral("firefox:~/.mozilla/firefox/abcd.default-release");
        // The named default has only a prefs.js, so the choice falls back to the newest cookies: 5
        // minutes against 60. That profile is not listed in profiles.ini and still has to be
        // found. As it is also the newest database in the usual folder, the bare name is enough.
        QTest::newRow("Firefox, the default profile holds no cookies: the last used one")
            << auto_
            << QStringList{QString(ff + QStringLiteral("abcd.default-release/prefs.js")),
                           ff + QStringLiteral("wxyz.work/cookies.sqlite@60"),
                           ff + QStringLiteral("Profiles/old.default/cookies.sqlite@5")}
            << QVariantMap{{QString(ff + QStringLiteral("profiles.ini")),
                            QString(profilesIni + QStringLiteral("\n[Install4F96D1932A9F858E]\nDefault=abcd.default-release\n"))}}
            << QStringLiteral("firefox");
        // IsRelative=0 means that Path is used as it stands, even outside Firefox's folder. %HOME%
        // is a marker of this test, replaced by the temporary home's path before the file is
        // written. Default=1 outweighs the other profile's newer cookies.
        QTest::newRow("Firefox, an absolute profile marked Default=1")
            << auto_
            << QStringList{QStringLiteral("elsewhere/p1/cookies.sqlite@60"), ff + QStringLiteral("wxyz.work/cookies.sqlite@5")}
            << QVariantMap{{QString(ff + QStringLiteral("profiles.ini")),
                            QStringLiteral("[Profile0]\nName=x\nIsRelative=0\nPath=%HOME%/elsewhere/p1\nDefault=1\n\n"
                                           "[Profile1]\nName=work\nIsRelative=1\nPath=wxyz.work\n")}}
            << QStringLiteral("firefox:~/elsewhere/p1");
        // A running Firefox may have written its latest changes only to the -wal file, so that
        // file's time counts as well: 1 minute beats 5. The database itself is 60 minutes old,
        // older than the other profile's, so the path has to be spelled out.
        QTest::newRow("Firefox, the open profile written to its log only")
            << auto_
            << QStringList{QString(ff + QStringLiteral("abcd.default-release/cookies.sqlite@60")),
                           ff + QStringLiteral("abcd.default-release/cookies.sqlite-wal@1"),
                           ff + QStringLiteral("wxyz.work/cookies.sqlite@5")}
            << QVariantMap{{QString(ff + QStringLiteral("profiles.ini")), profilesIni}}
            << QStringLiteral("firefox:~/.mozilla/firefox/abcd.default-release");
        // Outside the usual folder the full path is given even when there is just one profile.
        QTest::newRow("Firefox from Snap")
            << auto_ << QStringList{snapFf + QStringLiteral("abcd.default-release/cookies.sqlite")}
            << QVariantMap{{QString(snapFf + QStringLiteral("profiles.ini")), profilesIni}}
            << QStringLiteral("firefox:~/snap/firefox/common/.mozilla/firefox/abcd.default-release");
        // A browser chosen by name is looked for in the Flatpak folder too, not only in the usual
        // one.
        QTest::newRow("Firefox from Flatpak, chosen by name")
            << QStringLiteral("firefox") << QStringList{flatFf + QStringLiteral("abcd.default-release/cookies.sqlite")}
            << QVariantMap{{QString(flatFf + QStringLiteral("profiles.ini")), profilesIni}}
            << QStringLiteral("firefox:~/.var/app/org.mozilla.firefox/.mozilla/firefox/abcd.default-release");
        // Both places hold a profile of the same name, so only the times decide: 2 minutes against
        // 600.
        QTest::newRow("Firefox in two places: the one used last")
            << auto_
            << QStringList{QString(ff + QStringLiteral("abcd.default-release/cookies.sqlite@600")),
                           snapFf + QStringLiteral("abcd.default-release/cookies.sqlite@2")}
            << QVariantMap{{QString(ff + QStringLiteral("profiles.ini")), profilesIni},
                           {QString(snapFf + QStringLiteral("profiles.ini")), profilesIni}}
            << QStringLiteral("firefox:~/snap/firefox/common/.mozilla/firefox/abcd.default-release");
        QTest::newRow("Chromium in the usual folder")
            << auto_ << QStringList{QStringLiteral(".config/chromium/Default/Cookies")} << QVariantMap()
            << QStringLiteral("chromium");
        QTest::newRow("Chromium from Snap")
            << auto_ << QStringList{QStringLiteral("snap/chromium/common/chromium/Default/Cookies")} << QVariantMap()
            << QStringLiteral("chromium:~/snap/chromium/common/chromium/Default");
        // The database may lie in a Network folder below the profile. The argument still ends at
        // the profile folder, Default, without the Network part.
        QTest::newRow("Chromium from Flatpak")
            << auto_ << QStringList{QStringLiteral(".var/app/org.chromium.Chromium/config/chromium/Default/Network/Cookies")}
            << QVariantMap() << QStringLiteral("chromium:~/.var/app/org.chromium.Chromium/config/chromium/Default");
        // The last_used entry in Local State wins over the newer cookies in Default, 30 minutes
        // against 1, just as Firefox's recorded default does. A profile other than the newest
        // needs its path.
        QTest::newRow("Chrome, the last opened profile older than another")
            << auto_
            << QStringList{QStringLiteral(".config/google-chrome/Default/Network/Cookies@1"),
                           QStringLiteral(".config/google-chrome/Profile 1/Network/Cookies@30")}
            << QVariantMap{{QStringLiteral(".config/google-chrome/Local State"),
                            QStringLiteral("{\"profile\": {\"last_used\": \"Profile 1\"}}")}}
            << QStringLiteral("chrome:~/.config/google-chrome/Profile 1");
        QTest::newRow("Chrome from Flatpak")
            << auto_ << QStringList{QStringLiteral(".var/app/com.google.Chrome/config/google-chrome/Default/Cookies")}
            << QVariantMap() << QStringLiteral("chrome:~/.var/app/com.google.Chrome/config/google-chrome/Default");
        QTest::newRow("Brave in the usual folder")
            << auto_ << QStringList{QStringLiteral(".config/BraveSoftware/Brave-Browser/Default/Network/Cookies")}
            << QVariantMap() << QStringLiteral("brave");
        QTest::newRow("Brave from Flatpak")
            << auto_
            << QStringList{QStringLiteral(".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser/Default/Cookies")}
            << QVariantMap()
            << QStringLiteral("brave:~/.var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser/Default");
        QTest::newRow("Vivaldi") << auto_ << QStringList{QStringLiteral(".config/vivaldi/Default/Cookies")}
                                 << QVariantMap() << QStringLiteral("vivaldi");
        QTest::newRow("Edge") << auto_ << QStringList{QStringLiteral(".config/microsoft-edge/Default/Cookies")}
                              << QVariantMap() << QStringLiteral("edge");
        // The cookies lie directly in the browser's folder, with no Default level between, so a
        // search limited to subfolders would miss them.
        QTest::newRow("Opera, whose folder is its profile")
            << auto_ << QStringList{QStringLiteral(".config/opera/Cookies")} << QVariantMap() << QStringLiteral("opera");
        // The ages are 90, 3 and 40 minutes, so Chromium from Snap wins. The comparison runs
        // across browsers and kinds of installation, whatever their order in the list of names.
        QTest::newRow("automatic: the browser used last")
            << auto_
            << QStringList{QString(ff + QStringLiteral("abcd.default-release/cookies.sqlite@90")),
                           QStringLiteral("snap/chromium/common/chromium/Default/Cookies@3"),
                           QStringLiteral(".config/google-chrome/Default/Cookies@40")}
            << QVariantMap{{QString(ff + QStringLiteral("profiles.ini")), profilesIni}}
            << QStringLiteral("chromium:~/snap/chromium/common/chromium/Default");
        // Time decides only among the profiles of the chosen browser: Firefox's cookies are 1
        // minute old and Chrome's 40, yet Chrome stays.
        QTest::newRow("a chosen browser wins over one used later")
            << QStringLiteral("chrome")
            << QStringList{QString(ff + QStringLiteral("abcd.default-release/cookies.sqlite@1")),
                           QStringLiteral(".config/google-chrome/Default/Cookies@40")}
            << QVariantMap{{QString(ff + QStringLiteral("profiles.ini")), profilesIni}} << QStringLiteral("chrome");
        // There is no fallback to another browser: Chromium has cookies here, but the name that
        // was chosen is what goes to yt-dlp.
        QTest::newRow("a chosen browser without a profile keeps its name")
            << QStringLiteral("vivaldi") << QStringList{QStringLiteral(".config/chromium/Default/Cookies")}
            << QVariantMap() << QStringLiteral("vivaldi");
    }

    void profileOfEachLayout()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, files);
        QFETCH(QVariantMap, texts);
        QFETCH(QString, argument);

        // Each row gets a home of its own, deleted when the function returns, so no files carry
        // over from one row to the next.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // Taken once for all files, so their ages differ by exactly the minutes in the row and not
        // by the time spent writing them.
        const QDateTime now = QDateTime::currentDateTime();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            QString text = it.value().toString();
            write(home.filePath(it.key()), text.replace(QLatin1String("%HOME%"), home.path()).toUtf8(), now);
        }
        for (const QString &file : qAsConst(files)) {
            // "cookies.sqlite@60" gives 60, and a name without the mark gives 0, changed now. An @
            // can therefore not be part of a path in the table.
            const int minutes = file.contains(QLatin1Char('@')) ? file.section(QLatin1Char('@'), 1).toInt() : 0;
            // The content is only the text that opens an SQLite file, not a database, so the
            // search has to work from names and times alone. The same text serves below to notice
            // file content that leaked into the description.
            write(home.filePath(file.section(QLatin1Char('@'), 0, 0)), "SQLite format 3", now.addSecs(-60 * minutes));
        }

        // The home folder is handed in, so the browsers of the user running the tests do not
        // affect the result.
        const CookieSource source = CookieProfiles(home.path()).find(choice);
        // replace() changes the string it is called on, so it works on a copy and the fetched
        // argument stays as the row gave it.
        QCOMPARE(source.ytdlpArgument(), QString(argument).replace(QLatin1Char('~'), home.path()));
        // The log line names the browser and the folder, and reads no cookie.
        QVERIFY(!source.description().contains(QLatin1String("SQLite")));
        // A row that ends without a dated profile has no folder to check. Where there is one, it
        // must lie inside the temporary home and be named in the description.
        if (source.lastUsed.isValid())
            QVERIFY2(source.description().contains(source.folder) && source.folder.startsWith(home.path()),
                     qPrintable(source.description()));
    }

    void choicesAreYtDlpsBrowserNames()
    {
        // The comparison covers the order as well as the names, so adding or moving a browser
        // means changing this list too.
        QCOMPARE(CookieProfiles::browserNames(),
                 (QStringList{QStringLiteral("firefox"), QStringLiteral("chromium"), QStringLiteral("chrome"),
                              QStringLiteral("brave"), QStringLiteral("vivaldi"), QStringLiteral("edge"),
                              QStringLiteral("opera")}));
        QVERIFY(!CookieProfiles::isBrowserName(CookieProfiles::kAutomatic));
        // Only a bare name counts: a known browser followed by a profile is refused.
        QVERIFY(!CookieProfiles::isBrowserName(QStringLiteral("firefox:/tmp")));
    }

    // In yt-dlp's argument a double colon separates the profile from a Firefox container. A path
    // that contains one would be split in the wrong place, so the profile is dropped and only the
    // browser's name is passed.
    void aFolderYtDlpCannotBeToldIsLeftToIt()
    {
        CookieSource source;
        source.browser = QStringLiteral("firefox");
        source.profile = QStringLiteral("/home/u/a::b");
        QCOMPARE(source.ytdlpArgument(), QStringLiteral("firefox"));
    }

private:
    // Creates one file of a fake home and sets its modification time. A QVERIFY that fails here
    // returns from this function only; the row is marked as failed, but the caller goes on.
    static void write(const QString &path, const QByteArray &bytes, const QDateTime &changed)
    {
        // QFile does not create missing folders, so the file's parents are made first; folders
        // that already exist are no error.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Written out first: a later flush would change the time again.
        QVERIFY(file.flush());
        // setFileTime needs the file to be open, so this has to happen before the destructor
        // closes it.
        QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }
};

TUNAVO_TEST_MAIN_CORE(TestCookieProfiles)
#include "tst_cookieprofiles.moc"
