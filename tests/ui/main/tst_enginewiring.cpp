/*
 * Checks the two functions that tie yt-dlp updates to the download manager, using real updater and
 * manager objects. The release address points at a port where nothing listens, so each run starts,
 * fails soon and finishes without changing the store; what counts is what the manager reports
 * during and after it. One group of tests starts runs directly and watches isEngineUpdating(), the
 * other emits the manager's wish for an update and looks whether a run begins.
 */
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "enginemgr/ytdlpautoupdate.h"
#include "enginemgr/ytdlpstore.h"
#include "enginemgr/ytdlpupdater.h"
#include "tests/common/testenvironment.h"
#include "ui/main/enginewiring.h"

#include <QSettings>

// How the updates of yt-dlp reach the download manager: which runs count as an update its
// failed downloads wait for, and when a failure of an outdated engine starts one.
class TestEngineWiring : public QObject
{
    Q_OBJECT

private:
    // Installs a script that prints its version and puts it in use, which is what makes the engine
    // a managed one. It stays out of the private slots, as Qt Test would otherwise treat it as a
    // test.
    static void installManaged(const QString &version)
    {
        const QString program = YtDlpStore().programPath(version);
        QDir().mkpath(QFileInfo(program).path());
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho " + version.toUtf8() + "\n");
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        QString error;
        QVERIFY2(YtDlpStore().switchTo(version, &error), qPrintable(error));
    }

private slots:
    void init()
    {
        QSettings().clear();
        // The variable may come from the shell that started the tests, and clearing the settings
        // does not remove it.
        qunsetenv("TUNAVO_YTDLP");
        // Nothing listens there: every run ends at once, without a new version.
        QSettings().setValue(kEngine_ReleaseUrl, QStringLiteral("http://127.0.0.1:9/latest.json"));
        // An empty store is the "not managed" state; a test that needs a managed version installs
        // one after this.
        QDir(YtDlpStore().root()).removeRecursively();
    }

    void updateRunsAreTold_data()
    {
        QTest::addColumn<bool>("update"); // else only a look for the newest version
        QTest::newRow("update") << true;
        QTest::newRow("look only") << false;
    }

    void updateRunsAreTold()
    {
        QFETCH(bool, update);
        // Declared before the updater and so destroyed after it: the updater never outlives the
        // manager it reports to.
        SniffMgr mgr;
        YtDlpUpdater updater(nullptr);
        connectUpdaterToDownloads(&updater, &mgr);
        QList<bool> updatingAtSteps;
        // Samples the manager at every step. Qt calls the slots of a signal in the order they were
        // connected, so anything connectUpdaterToDownloads() attached to this one has already run.
        connect(&updater, &YtDlpUpdater::stepChanged, this,
                [&] { updatingAtSteps += mgr.isEngineUpdating(); });
        // Created before the run starts, so that even a run ending within the call would be
        // counted.
        QSignalSpy finished(&updater, &YtDlpUpdater::finished);
        if (update)
            updater.update();
        else
            updater.checkLatest();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        // Guards first() below, which must not be called on an empty list.
        QVERIFY(!updatingAtSteps.isEmpty());
        // The flag must be right from the first step: true for an update, false for a mere look.
        // Once the run has finished it is false in both cases.
        QCOMPARE(updatingAtSteps.first(), update);
        QVERIFY(!mgr.isEngineUpdating());
    }

    // A second updater refused while the first runs does not end the first one's update.
    void aRefusedRunEndsNothing()
    {
        SniffMgr mgr;
        YtDlpUpdater first(nullptr);
        YtDlpUpdater second(nullptr);
        connectUpdaterToDownloads(&first, &mgr);
        connectUpdaterToDownloads(&second, &mgr);
        QSignalSpy firstFinished(&first, &YtDlpUpdater::finished);
        QSignalSpy secondFinished(&second, &YtDlpUpdater::finished);
        first.update();
        QVERIFY(mgr.isEngineUpdating());
        second.update();
        // The refusal is reported before update() returns, hence no waiting. The second updater's
        // finished signal must not clear the flag, which still belongs to the first run.
        QCOMPARE(secondFinished.size(), 1);
        QVERIFY(mgr.isEngineUpdating());
        QTRY_COMPARE_WITH_TIMEOUT(firstFinished.size(), 1, 30000);
        QVERIFY(!mgr.isEngineUpdating());
    }

    void anOutdatedEngineStartsTheUpdate_data()
    {
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<bool>("managed");
        // The rows at 5 and 60 minutes enclose the limit: a look 5 minutes old holds the update
        // back, one 60 minutes old no longer does.
        QTest::addColumn<int>("lastLookMinutesAgo"); // -1: never
        QTest::addColumn<bool>("starts");
        QTest::newRow("automatic, managed") << true << true << -1 << true;
        QTest::newRow("not automatic") << false << true << -1 << false;
        QTest::newRow("not managed") << true << false << -1 << false;
        // Each failure of a site that refuses everything would ask the release server again.
        QTest::newRow("looked a moment ago") << true << true << 5 << false;
        QTest::newRow("looked an hour ago") << true << true << 60 << true;
    }

    void anOutdatedEngineStartsTheUpdate()
    {
        QFETCH(bool, autoUpdate);
        QFETCH(bool, managed);
        QFETCH(int, lastLookMinutesAgo);
        QFETCH(bool, starts);
        QSettings().setValue(kEngine_AutoUpdate, autoUpdate);
        // With -1 the key stays unset, as if no look had ever been made. With 5 the stored time is
        // 300 seconds ago, written in UTC as an ISO string.
        if (lastLookMinutesAgo >= 0)
            QSettings().setValue(kEngine_LastCheck, QDateTime::currentDateTimeUtc()
                                                        .addSecs(-60 * lastLookMinutesAgo)
                                                        .toString(Qt::ISODate));
        if (managed)
            installManaged(QStringLiteral("2025.01.01"));
        SniffMgr mgr;
        YtDlpAutoUpdate updates(nullptr);
        updateEngineWhenDownloadsNeedIt(&updates, &mgr);
        emit mgr.engineUpdateWanted();
        // Checked right after the signal, before the event loop could end the run, so a started
        // update is still seen running.
        QCOMPARE(updates.updater()->isRunning(), starts);
        // Lets a started run end before updates and mgr are destroyed. Where none was started,
        // this passes at once.
        QTRY_VERIFY_WITH_TIMEOUT(!updates.updater()->isRunning(), 30000);
    }
};

TUNAVO_TEST_MAIN_GUI(TestEngineWiring)
#include "tst_enginewiring.moc"
