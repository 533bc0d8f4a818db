/*
 * Checks where the application keeps its data, logs, lists and temporary files, and which calls
 * create folders. Data paths are compared with XDG_DATA_HOME, temporary ones with the folders in
 * the settings, whose defaults are loaded first.
 */
#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "tests/common/testenvironment.h"

#include <QSettings>

class TestAppFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initSettingsDefaults(); }

    void dataAndLogFoldersAreCreatedOnDemand()
    {
        const QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QLatin1String("/Tunavo");
        QCOMPARE(appDataDir(), data);
        QVERIFY(QDir(data).exists());
        // With the whole data folder gone, logDir() has to create the parent along with its own
        // folder.
        QDir(data).removeRecursively();
        QCOMPARE(logDir(), data + QLatin1String("/Log"));
        QVERIFY(QDir(data + QLatin1String("/Log")).exists());
    }

    void listFilesLiveInTheDataFolder()
    {
        const QString data = appDataDir();
        QCOMPARE(downloadListPath(), data + QLatin1String("/task_list.dat"));
        QCOMPARE(doneListPath(), data + QLatin1String("/done_list.dat"));
        QCOMPARE(convertListPath(), data + QLatin1String("/convert_list.dat"));
        QCOMPARE(convertDoneListPath(), data + QLatin1String("/convertdone_list.dat"));
    }

    void tempRootFollowsTheSettingsAndCreatesOnlyWhenAsked()
    {
        const QString downloads = QDir::homePath() + QLatin1String("/elsewhere/dl");
        const QString converted = QDir::homePath() + QLatin1String("/elsewhere/conv");
        // The two roots differ, so a mix-up of the download and convert settings would show.
        QSettings().setValue(kLocation_DownloadDir, downloads);
        QSettings().setValue(kLocation_ConvertDir, converted);

        QCOMPARE(tempRoot(false), downloads + QLatin1String("/.temp/"));
        // Must come before the call with true, which creates the folder.
        QVERIFY(!QDir(downloads).exists());
        QCOMPARE(tempRoot(true), downloads + QLatin1String("/.temp/"));
        QVERIFY(QDir(downloads + QLatin1String("/.temp")).exists());
        // tempRoot(true) returns the download path but creates the convert folder too.
        QVERIFY(QDir(converted + QLatin1String("/.temp")).exists());
        QCOMPARE(convertTempRoot(false), converted + QLatin1String("/.temp/"));
    }
};

TUNAVO_TEST_MAIN_CORE(TestAppFolders)
#include "tst_appfolders.moc"
