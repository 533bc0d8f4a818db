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
};

TUNAVO_TEST_MAIN_CORE(TestSafeFileName)
#include "tst_safefilename.moc"
