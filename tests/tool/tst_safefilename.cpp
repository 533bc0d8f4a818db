#include "tests/common/testenvironment.h"
#include "tool/safefilename.h"

#include <QFile>
#include <QTemporaryDir>

class TestSafeFileName : public QObject
{
    Q_OBJECT

private slots:
    void cleansTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("separators and reserved characters")
            << QStringLiteral("AC/DC: Back/In Black?*") << QStringLiteral("AC_DC_ Back_In Black__");
        QTest::newRow("backslash, quotes, pipes") << QStringLiteral("a\\b\"c<d>e|f") << QStringLiteral("a_b_c_d_e_f");
        QTest::newRow("control characters") << QStringLiteral("Line\none\tand\x01two") << QStringLiteral("Line one andtwo");
        QTest::newRow("leading dot hides nothing") << QStringLiteral(".hidden song") << QStringLiteral("hidden song");
        QTest::newRow("leading dash is no option") << QStringLiteral("--rm -rf") << QStringLiteral("rm -rf");
        QTest::newRow("trailing dots and blanks") << QStringLiteral("Song... ") << QStringLiteral("Song");
        QTest::newRow("parent folder") << QStringLiteral("../../etc/passwd") << QStringLiteral("_.._etc_passwd");
        QTest::newRow("nothing left") << QStringLiteral(" . - . ") << QStringLiteral("audio");
        QTest::newRow("unicode kept") << QStringLiteral("Café – 東京") << QStringLiteral("Café – 東京");
        QTest::newRow("halves of characters dropped, whole ones kept")
            << QString(QStringLiteral("Single") + QChar(0xD800) + QStringLiteral(" 🎵 ") + QChar(0xDC00) + QStringLiteral("x"))
            << QStringLiteral("Single 🎵 x");
    }

    void cleansTitles()
    {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(SafeFileName::fromTitle(title), expected);
    }

    void longTitlesStayWithinTheLimitWithoutBrokenCharacters()
    {
        const QString title = QString(300, QChar(0x6771)); // three bytes each in UTF-8
        const QString name = SafeFileName::fromTitle(title);
        QVERIFY(name.toUtf8().size() <= SafeFileName::kMaxFileNameBytes);
        QCOMPARE(name.toUtf8().size(), 198);
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name);

        QTemporaryDir dir;
        const QString path = SafeFileName::uniquePath(dir.path(), name, QStringLiteral("flac"));
        QVERIFY(QFileInfo(path).fileName().toUtf8().size() <= SafeFileName::kMaxFileNameBytes);
        QVERIFY(QFileInfo(path).fileName().endsWith(QLatin1String(".flac")));
    }

    void existingNamesGetACounter()
    {
        QTemporaryDir dir;
        const QString first = SafeFileName::uniquePath(dir.path(), QStringLiteral("Song"), QStringLiteral("mp3"));
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("Song.mp3"));
        QFile(first).open(QIODevice::WriteOnly);
        const QString second = SafeFileName::uniquePath(dir.path(), QStringLiteral("Song"), QStringLiteral("mp3"));
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("Song (2).mp3"));
    }

    // Any entry takes a name, a link pointing nowhere included; with lyrics wanted, their
    // name must be free as well.
    void anyEntryTakesTheNameOrItsLyricsName_data()
    {
        QTest::addColumn<QStringList>("entries"); // "link:" entries point nowhere
        QTest::addColumn<QStringList>("companions");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dangling link") << QStringList{QStringLiteral("link:Song.mp3")} << QStringList() << QStringLiteral("Song (2).mp3");
        QTest::newRow("folder") << QStringList{QStringLiteral("dir:Song.mp3")} << QStringList() << QStringLiteral("Song (2).mp3");
        QTest::newRow("lyrics' name taken") << QStringList{QStringLiteral("link:Song.lrc")} << QStringList{QStringLiteral("lrc")}
                                            << QStringLiteral("Song (2).mp3");
        QTest::newRow("lyrics not wanted") << QStringList{QStringLiteral("link:Song.lrc")} << QStringList() << QStringLiteral("Song.mp3");
    }

    void anyEntryTakesTheNameOrItsLyricsName()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, companions);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &entry : entries) {
            const QString path = dir.filePath(entry.section(QLatin1Char(':'), 1));
            if (entry.startsWith(QLatin1String("link:")))
                QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere/at-all")), path));
            else
                QVERIFY(QDir().mkpath(path));
        }
        const QString path = SafeFileName::uniquePath(dir.path(), QStringLiteral("Song"), QStringLiteral("mp3"), companions);
        QCOMPARE(QFileInfo(path).fileName(), expected);
    }
};

TUNAVO_TEST_MAIN_CORE(TestSafeFileName)
#include "tst_safefilename.moc"
