/*
 * Pastes addresses of the local server and checks what comes of each: a feed has to bring up the
 * playlist dialog and end as one task per episode, a page with one audio has to end as a single
 * named file. The feed case answers the dialog from a timer while the test waits in the event
 * loop. Each case builds its own SniffMgr and pages, while the settings and the server are shared.
 */
#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "tests/common/mediaserver.h"
#include "tests/common/testenvironment.h"
#include "ui/download/downloadedpage.h"
#include "ui/download/downloadingpage.h"
#include "ui/download/playlistconfirmdlg.h"
#include "ui/download/playlistentrymodel.h"
#include "ui/widgets/tasklistmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>

// Addresses of no known site pasted alone, through the real tool and yt-dlp against the test
// media server: what yt-dlp finds there decides between a list and one clip. Lives beside the
// application so that it finds the tool and presets.
class TestEngineFoundLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(appDir() + QLatin1String("/vidoray-dl")).isExecutable(), qPrintable(appDir()));
        QVERIFY(mServer.start());
        initSettingsDefaults();
        QSettings settings;
        settings.setValue(kDownload_AudioQuality, QStringLiteral("128Kb/s"));
        settings.setValue(kDownload_MediaType, QStringLiteral("audio"));
        settings.setValue(kDownload_AudioFormat, QStringLiteral("mp3"));
        // Neither case looks at subtitles, so none are requested.
        settings.setValue(kDownload_AutoDownSubtitle, false);
    }

    void aFeedOpensThePlaylistDialog()
    {
        SniffMgr manager;
        DownloadingPage downloading(nullptr, &manager);
        downloading.attachManager();

        // Served from 127.0.0.1: nothing in the address says it is a list.
        const QString feed = mServer.url(QStringLiteral("/feed.rss?items=3&seconds=2&title=Night%20Talks"));
        QStringList titles;
        QString dialogUrl;
        int dialogs = 0;
        QStringList otherBoxes;
        // Declared after the variables its lambda captures by reference, so it is destroyed before
        // them and cannot fire into dead locals.
        QTimer answer;
        // A timer can answer because it fires in whichever event loop is running, including one
        // nested inside a modal dialog, where the test function itself would be stuck.
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<PlaylistConfirmDlg *>(modal);
            if (modal && !dialog) {
                // Any other box would hold the test: it is noted and closed.
                otherBoxes << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
                return;
            }
            // With no modal window, or fewer than three rows so far, this tick does nothing and
            // the next one looks again. Clicking earlier would take an incomplete list.
            if (!dialog || !dialog->isVisible() || dialog->entryModel()->rowCount() < 3)
                return;
            ++dialogs;
            // Read before the click, while the dialog is certainly still there.
            for (const QVariant &entry : dialog->selectedVideos())
                titles << entry.toMap().value(QStringLiteral("title")).toString();
            dialog->downloadButton()->click();
        });
        answer.start(50);

        QGuiApplication::clipboard()->setText(feed);
        downloading.onClickedPasteURLEx();
        QCOMPARE(downloading.taskModel()->rowCount(), 1);

        // The feed's task gives way to its three episodes, chosen in the dialog.
        QTRY_COMPARE_WITH_TIMEOUT(dialogs, 1, 60000);
        // On failure this separates an unexpected box from wrong titles; the noted class name
        // tells which box it was.
        QCOMPARE(otherBoxes, QStringList());
        QCOMPARE(titles, (QStringList{QStringLiteral("Episode 1"), QStringLiteral("Episode 2"), QStringLiteral("Episode 3")}));
        // Retried because the new tasks need not be in place as soon as the dialog has been
        // answered.
        QTRY_COMPARE(downloading.taskModel()->rowCount(), 3);
        for (SniffTask *task : manager.downloadingTasks()) {
            // The entries carry their own addresses, so a task still holding the feed's address
            // would mean the list itself had been queued.
            QVERIFY2(task->mUrl != feed, qPrintable(task->mUrl));
            // Each entry's address carries the feed's title in its query. Full decoding turns
            // Night%20Talks back into "Night Talks" before the comparison.
            QCOMPARE(QUrlQuery(QUrl(task->mUrl)).queryItemValue(QStringLiteral("ovdl_pname"), QUrl::FullyDecoded),
                     QStringLiteral("Night Talks"));
        }
        manager.removeAllDownloading(); // the next case starts from empty lists
    }

    // No timer answers dialogs here: a single clip is expected to go straight from the paste to
    // the finished row.
    void thePageOfOneAudioIsNamedAfterThePage()
    {
        SniffMgr manager;
        DownloadingPage downloading(nullptr, &manager);
        DownloadedPage downloaded(nullptr, &manager);
        downloading.attachManager();
        downloaded.attachManager();

        // The title has a space, so it is escaped in the pasted address and must come back
        // unescaped in both the task's title and the file name.
        QUrl page(mServer.url(QStringLiteral("/page/room.html")));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("seconds"), QStringLiteral("2"));
        query.addQueryItem(QStringLiteral("kind"), QStringLiteral("audio"));
        query.addQueryItem(QStringLiteral("title"), QStringLiteral("Quiet Room"));
        page.setQuery(query);
        QGuiApplication::clipboard()->setText(page.toString(QUrl::FullyEncoded));
        downloading.onClickedPasteURLEx();
        QCOMPARE(downloading.taskModel()->rowCount(), 1);

        // The long limit covers download and conversion; the wait ends as soon as the row appears.
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.taskModel()->rowCount(), 1, 180000);
        SniffTask *task = downloaded.taskModel()->taskAt(0);
        QCOMPARE(msgTitle(task->mSniffInfo), QStringLiteral("Quiet Room"));
        // The whole name is compared, so a suffix or number added to the title would fail.
        QCOMPARE(QFileInfo(msgFilePath(task->mSniffInfo)).fileName(), QStringLiteral("Quiet Room.mp3"));
    }

private:
    MediaServer mServer;
};

TUNAVO_TEST_MAIN_WIDGETS(TestEngineFoundLists)
#include "tst_enginefoundlists.moc"
