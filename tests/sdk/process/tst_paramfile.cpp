/*
 * Checks the parameter file that hands a tool its settings, secrets included: writeParamFile()
 * must create folder and file for the owner alone and return 0 or an errno value.
 * removeParamFileIfUnchanged() deletes the file only while it holds the given content, and
 * paramFileError() turns the errno value into a message. Failures are provoked with real system
 * errors, a file in the place of a folder and a file size limit.
 */
#include "sdk/process/paramfile.h"
#include "tests/common/testenvironment.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

class TestParamFile : public QObject
{
    Q_OBJECT

private slots:
    void writtenForTheOwnerOnly()
    {
        const QString path = QDir::homePath() + QLatin1String("/new/folder/param.json");
        QCOMPARE(writeParamFile(path, "{\"password\": \"s3cret\"}\n"), 0);
        // Qt reports the User bits, the rights of whoever runs the test, beside the Owner bits.
        // They are masked out, so any bit for group or others makes the comparison fail.
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Hidden files are listed too, so a temporary file left by the write would be noticed.
        QCOMPARE(QDir(QDir::homePath() + QLatin1String("/new/folder")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("param.json")});

        // A later run's file is not removed by an earlier run.
        QCOMPARE(writeParamFile(path, "{}\n"), 0);
        // The file now holds "{}", so the first run's content no longer matches and the file must
        // stay.
        removeParamFileIfUnchanged(path, "{\"password\": \"s3cret\"}\n");
        QVERIFY(QFile::exists(path));
        removeParamFileIfUnchanged(path, "{}\n");
        QVERIFY(!QFile::exists(path));
    }

    void aFolderThatCannotBeMadeIsReported()
    {
        const QString blocker = QDir::homePath() + QLatin1String("/a-file");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The path leads through a regular file, so no folder can be made below it and the system
        // answers ENOTDIR.
        const QString path = blocker + QLatin1String("/.temp/1_x/param.json");
        const int error = writeParamFile(path, "{}\n");
        QCOMPARE(error, ENOTDIR);
        QVERIFY(paramFileError(error, path).contains(QLatin1String("cannot be written")));
        QCOMPARE(QDir::home().entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A write cut short (here by a file size limit, as a full disk would) leaves nothing behind.
    void aWriteCutShortLeavesNoPartialFile()
    {
        const QString folder = QDir::homePath() + QLatin1String("/cut");
        QDir().mkpath(folder);
        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Writing past the limit raises SIGXFSZ, which kills a process by default. Once it is
        // ignored, the write fails with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // Only the soft limit drops, to 16 bytes against the 4096 to be written, so it can be
        // raised again afterwards.
        small.rlim_cur = 16;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The limit is restored before any check, as a failing check returns early and would leave
        // it in force for the whole process.
        const int error = writeParamFile(folder + QLatin1String("/param.json"), QByteArray(4096, 'x'));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(error, EFBIG);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void reasonsInTheUsersWords_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        // The message names the folder /dl/.temp/1_a and not the param.json in it.
        QTest::newRow("read-only file system") << EROFS << QStringLiteral("The download folder is read-only: /dl/.temp/1_a");
        QTest::newRow("no permission") << EACCES << QStringLiteral("The download folder is read-only: /dl/.temp/1_a");
        QTest::newRow("disk full") << ENOSPC << QStringLiteral("The disk is full: nothing more can be written in /dl/.temp/1_a");
        QTest::newRow("quota") << EDQUOT << QStringLiteral("The disk is full: nothing more can be written in /dl/.temp/1_a");
        QTest::newRow("written") << 0 << QString();
    }

    void reasonsInTheUsersWords()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(paramFileError(error, QStringLiteral("/dl/.temp/1_a/param.json")), text);
    }
};

TUNAVO_TEST_MAIN_CORE(TestParamFile)
#include "tst_paramfile.moc"
