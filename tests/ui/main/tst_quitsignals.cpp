#include "tests/common/testenvironment.h"

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <csignal>

// The application as users run it: a session ending, Ctrl+C or a closed terminal quit it in
// order, and the four task lists are written on the way out.
class TestQuitSignals : public QObject
{
    Q_OBJECT

    static QStringList listFiles()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             + QStringLiteral("/Tunavo/");
        QStringList files;
        for (const char *name : {"task_list.dat", "done_list.dat", "convert_list.dat", "convertdone_list.dat"})
            files << data + QLatin1String(name);
        return files;
    }

    static QString settingsFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/Brambleworks/Tunavo.conf");
    }

    static bool windowIsUp()
    {
        // The window writes firstLaunch while it is built.
        QFile settings(settingsFile());
        return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("firstLaunch=true");
    }

private slots:
    void signalSavesTheLists_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalSavesTheLists()
    {
        QFETCH(int, signalNumber);
        for (const QString &file : listFiles())
            QFile::remove(file);
        // The previous start's settings would report this window up before it is.
        QFile::remove(settingsFile());
        // A start with no managed yt-dlp would ask yt-dlp's release server at once.
        QSettings(settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("kEngine_AutoUpdate"), false);
        QProcess app;
        app.setProgram(qEnvironmentVariable("TUNAVO_BIN_DIR") + QStringLiteral("/tunavo"));
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start();
        QVERIFY(app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(windowIsUp(), 20000);
        QTest::qWait(300); // into the event loop
        ::kill(pid_t(app.processId()), signalNumber);
        QVERIFY(app.waitForFinished(20000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        for (const QString &file : listFiles())
            QVERIFY2(QFile::exists(file), qPrintable(file));
    }
};

TUNAVO_TEST_MAIN_CORE(TestQuitSignals)
#include "tst_quitsignals.moc"
