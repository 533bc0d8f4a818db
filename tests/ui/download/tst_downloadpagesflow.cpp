/*
 * Drives one pasted address through to finished files on disk. initTestCase() starts the server
 * and fixes the settings; the test then puts a page address on the clipboard, calls the paste slot
 * and waits for the row to move from one page's model to the other's. Both pages work on the same
 * SniffMgr, and the finished task's stored info gives the path to check.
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
#include "ui/widgets/tasklistmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QSettings>
#include <QUrlQuery>

#include <memory>

// Both download pages with the real tool, yt-dlp and FFmpeg against the test media server.
// Lives beside the application so that it finds the tool and presets.
class TestDownloadPagesFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip the test cases, so a missing tool shows
        // at once instead of as a long timeout.
        QVERIFY2(QFileInfo(appDir() + QLatin1String("/vidoray-dl")).isExecutable(), qPrintable(appDir()));
        QVERIFY(mServer.start());
        initSettingsDefaults();
        QSettings settings;
        // Set after the defaults so that these values stand. The mp3 format decides the suffix
        // checked later, and English subtitles match the page's subs=en.
        settings.setValue(kDownload_AudioQuality, QStringLiteral("128Kb/s"));
        settings.setValue(kDownload_MediaType, QStringLiteral("audio"));
        settings.setValue(kDownload_AudioFormat, QStringLiteral("mp3"));
        settings.setValue(kDownload_AutoDownSubtitle, true);
        settings.setValue(kDownload_Subtitle, QStringLiteral("English"));
    }

    void aPastedPageBecomesAFinishedRowWithItsFiles()
    {
        // Declared before the pages, so it is destroyed after them; both hold its address.
        SniffMgr manager;
        DownloadingPage downloading(nullptr, &manager);
        DownloadedPage downloaded(nullptr, &manager);
        downloading.attachManager();
        downloaded.attachManager();

        QUrl page(mServer.url(QStringLiteral("/page/song.html")));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("seconds"), QStringLiteral("3"));
        query.addQueryItem(QStringLiteral("subs"), QStringLiteral("en"));
        query.addQueryItem(QStringLiteral("title"), QStringLiteral("Sung"));
        page.setQuery(query);
        QGuiApplication::clipboard()->setText(page.toString(QUrl::FullyEncoded));
        downloading.onClickedPasteURLEx();
        // Compared without waiting: the row must exist when the slot returns.
        QCOMPARE(downloading.taskModel()->rowCount(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(downloaded.taskModel()->rowCount(), 1, 180000);
        QCOMPARE(downloading.taskModel()->rowCount(), 0);
        SniffTask *task = downloaded.taskModel()->taskAt(0);
        QVERIFY(downloaded.taskModel()->index(0).data(Qt::DisplayRole).toString().startsWith(QLatin1String("Sung")));
        const QString file = msgFilePath(task->mSniffInfo);
        QVERIFY2(file.endsWith(QLatin1String(".mp3")) && QFileInfo(file).size() > 1000, qPrintable(file));
        const QFileInfo info(file);
        // completeBaseName() drops only the last suffix, so Sung.mp3 leads to Sung.lrc.
        const QString lyrics = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(".lrc");
        QVERIFY2(QFile::exists(lyrics), qPrintable(lyrics));
    }

private:
    MediaServer mServer;
};

TUNAVO_TEST_MAIN_WIDGETS(TestDownloadPagesFlow)
#include "tst_downloadpagesflow.moc"
