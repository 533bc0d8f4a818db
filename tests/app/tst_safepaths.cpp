/*
 * Checks the helpers that turn text into folder names and decide which paths may be deleted. The
 * first two cases are tables: each row feeds one input to the helper and compares the result. The
 * last case builds real folders and a symbolic link, then asks for deletions inside and outside
 * the temporary roots and looks at the disk afterwards.
 */
#include "app/appfolders.h"
#include "app/safepaths.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "tests/common/testenvironment.h"

#include <QSettings>

class TestSafePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initSettingsDefaults();
        tempRoot(true);
    }

    void folderNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << QStringLiteral("My List") << QStringLiteral("My List");
        QTest::newRow("separators") << QStringLiteral("AC/DC: Back\\In Black?*")
                                    << QStringLiteral("AC_DC_ Back_In Black__");
        // A name with nothing usable in it comes out empty rather than as some substitute.
        QTest::newRow("parent") << QStringLiteral("..") << QString();
        // With underscores for the slashes this is ".._.._etc", and without its leading dots
        // "_.._etc". The inner dots may stay, as no separator is left to make them a step upwards.
        QTest::newRow("climbs") << QStringLiteral("../../etc") << QStringLiteral("_.._etc");
        QTest::newRow("only climbing") << QStringLiteral("../../..") << QString();
        QTest::newRow("hidden") << QStringLiteral(".config") << QStringLiteral("config");
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc\x01") << QStringLiteral("a_b_c_");
        QTest::newRow("only separators") << QStringLiteral("///") << QString();
        QTest::newRow("blank") << QStringLiteral("   ") << QString();
        QTest::newRow("trailing dots") << QStringLiteral("Vol. 2...") << QStringLiteral("Vol. 2");
        QTest::newRow("accents kept") << QString::fromUtf8("Été à Paris") << QString::fromUtf8("Été à Paris");
        // 300 characters go in, 120 come out.
        QTest::newRow("capped") << QString(300, QLatin1Char('x')) << QString(120, QLatin1Char('x'));
    }

    void folderNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QCOMPARE(safeFolderName(name), folder);
        // Holds for each row whatever the expected text says: the result must be a single path
        // component.
        QVERIFY(!safeFolderName(name).contains(QLatin1Char('/')));
    }

    void insideFolder_data()
    {
        // The rows only build path text. The folder and the link they speak of are made in
        // insideFolder().
        const QString home = QDir::homePath();
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inside");
        QTest::newRow("child") << home + QLatin1String("/a/b.mp3") << home + QLatin1String("/a") << true;
        // Neither x nor y.mp3 exists, so the answer must not depend on the file being there.
        QTest::newRow("missing child") << home + QLatin1String("/a/x/y.mp3") << home + QLatin1String("/a") << true;
        QTest::newRow("folder itself") << home + QLatin1String("/a") << home + QLatin1String("/a") << false;
        // "/ab/c" starts with the text "/a", so comparing plain prefixes would wrongly call it
        // inside.
        QTest::newRow("sibling prefix") << home + QLatin1String("/ab/c") << home + QLatin1String("/a") << false;
        // Resolved, this is /b/c below the home folder.
        QTest::newRow("climbs out") << home + QLatin1String("/a/../b/c") << home + QLatin1String("/a") << false;
        // By name the path lies below /a, but the link leads to /etc, so the real target is
        // /etc/passwd.
        QTest::newRow("through a link") << home + QLatin1String("/a/link/passwd") << home + QLatin1String("/a") << false;
        QTest::newRow("empty") << QString() << home << false;
    }

    void insideFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, inside);
        QDir().mkpath(QDir::homePath() + QLatin1String("/a"));
        // Succeeds for the first row and fails for later ones because the link exists already;
        // either way it is in place, so the result is not checked.
        QFile::link(QStringLiteral("/etc"), QDir::homePath() + QLatin1String("/a/link"));
        QCOMPARE(isInsideFolder(path, folder), inside);
    }

    void deletesOnlyBelowTheTemporaryRoots()
    {
        // The name is appended without a slash, so the root has to end in one. The subfolder makes
        // the removal recursive.
        const QString task = tempRoot(false) + QLatin1String("task1");
        QDir().mkpath(task + QLatin1String("/sub"));
        QVERIFY(removeTaskTempFolder(task));
        QVERIFY(!QDir(task).exists());

        const QString conversion = convertTempRoot(false) + QLatin1String("job");
        QDir().mkpath(conversion);
        QVERIFY(removeTaskTempFolder(conversion));
        QVERIFY(!QDir(conversion).exists());

        const QString music = QSettings().value(kLocation_DownloadDir).toString() + QLatin1String("/Album");
        QDir().mkpath(music);
        const QString outside = QDir::homePath() + QLatin1String("/precious");
        QDir().mkpath(outside);
        // Lies directly in the temporary root by name, but points at a folder outside it.
        const QString link = tempRoot(false) + QLatin1String("evil");
        QVERIFY(QFile::link(outside, link));

        // In order: a folder of the user's music, the home folder, a root itself, a path that
        // climbs out of the root, and the link.
        const QStringList refused = {music, QDir::homePath(), tempRoot(false),
                                     tempRoot(false) + QLatin1String("../Album"), link};
        for (const QString &path : refused)
            QVERIFY2(!removeTaskTempFolder(path), qPrintable(path));
        // A refusal has to leave the disk alone too, not merely return false.
        QVERIFY(QDir(music).exists());
        QVERIFY(QDir(outside).exists());
        // A folder that does not exist counts as removed, so asking again is no error.
        QVERIFY(removeTaskTempFolder(tempRoot(false) + QLatin1String("never-made")));
    }
};

TUNAVO_TEST_MAIN_CORE(TestSafePaths)
#include "tst_safepaths.moc"
