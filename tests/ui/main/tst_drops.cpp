/*
 * Sends made-up drag and drop events to the real main window and checks what comes out: tasks in
 * SniffMgr, rows in the page models, the page shown and the messages raised. Data rows name a page
 * and a kind of content, a helper turns that into QMimeData, and drop() delivers it and tells
 * whether it was accepted. One window, one media folder and the single manager serve all cases, so
 * cleanup() must empty both queues after each of them. Arrivals are mostly awaited with the QTRY
 * macros, because work goes on after the drop has returned.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/taskstatus.h"
#include "tests/common/testenvironment.h"
#include "tests/ui/convert/convertmedia.h"
#include "tests/ui/convert/modalanswerer.h"
#include "ui/convert/convertedpage.h"
#include "ui/convert/convertingpage.h"
#include "ui/convert/failedfilenamedialog.h"
#include "ui/convert/perfilesdialog.h"
#include "ui/download/downloadedpage.h"
#include "ui/download/downloadingpage.h"
#include "ui/main/mainwindow.h"
#include "ui/widgets/tasklistmodel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMimeData>
#include <QSettings>
#include <QStackedWidget>
#include <QUrl>

#include <memory>

namespace {

// What a browser hands over when links are dragged out of a page.
std::unique_ptr<QMimeData> browserLinks(const QStringList &urls)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> list;
    for (const QString &url : urls)
        list << QUrl(url, QUrl::StrictMode);
    data->setUrls(list);
    data->setText(urls.join(QLatin1Char('\n')));
    // Carries the first address only, beside the full list in the other two formats; a page that
    // read just this one would lose the rest. The list must not be empty, because first() needs an
    // element.
    data->setData(QStringLiteral("text/x-moz-url"), urls.first().toUtf8());
    return data;
}

std::unique_ptr<QMimeData> plainText(const QString &text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

// What a file manager hands over: file URIs, one a line.
std::unique_ptr<QMimeData> localFiles(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> list;
    for (const QString &path : paths)
        list << QUrl::fromLocalFile(path);
    data->setUrls(list);
    return data;
}

QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Keeps the order of the tasks, so comparisons with this list check order and duplicates as well
// as content.
QStringList urlsOf(const QList<SniffTask *> &tasks)
{
    QStringList urls;
    for (const SniffTask *task : tasks)
        urls << task->mUrl;
    return urls;
}

} // namespace

// Links and files dropped on the four pages, with the real window, manager and probe: links
// land on Downloading as pasted ones do, files and folders on Converting as added ones do.
// Lives beside the application, where the probe finds its tool.
class TestDrops : public QObject
{
    Q_OBJECT

    template <typename T>
    T *child(const char *name) const
    {
        T *found = mWindow->findChild<T *>(QLatin1String(name));
        // Ends the run and names the missing widget, instead of crashing on a null pointer further
        // down.
        if (!found)
            qFatal("no child %s", name);
        return found;
    }

    // Shows the page and drops on it through the widget Qt would give the drop to: the one
    // under the cursor, or the first of its parents that takes drops.
    bool drop(const char *tab, const char *subPage, QWidget *page, const QMimeData &data)
    {
        // The page has to be on screen before the target is looked up, since childAt finds visible
        // children only. Here t_cv brings up the download pages and t_dl the convert pages.
        child<QAbstractButton>(tab)->setChecked(true);
        child<QAbstractButton>(subPage)->setChecked(true);
        const QPoint centre = page->rect().center();
        QWidget *target = page->childAt(centre);
        // childAt gives null where no child covers the point; the page itself is then under the
        // cursor.
        if (!target)
            target = page;
        // Climbs until a widget takes drops. It ends with null when none up to the window does,
        // and the drop then counts as refused.
        while (target && !target->acceptDrops())
            target = target->parentWidget();
        if (!target || !target->isVisible())
            return false;
        // Drag events carry the position in the coordinates of the widget that receives them.
        const QPoint at = target->mapFrom(page, centre);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // Qt delivers a drop only where the drag was accepted first, so a refused enter event ends
        // the attempt and no drop event is sent.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        // True says that the page took the data, not that anything was added: a drop can be
        // accepted and still end in a message or a list of failures.
        return dropped.isAccepted();
    }

    bool showsDownloading() const
    {
        // Two nested stacks decide what is seen: the outer one picks downloads (0) or conversions
        // (1), the inner one the page within that side. Both must be right, as the inner stack
        // keeps its index while its side is hidden.
        return child<QStackedWidget>("stackedWidget")->currentIndex() == 0
               && child<QStackedWidget>("swdown")->currentIndex() == 0;
    }

    bool showsConverting() const
    {
        return child<QStackedWidget>("stackedWidget")->currentIndex() == 1
               && child<QStackedWidget>("swcon")->currentIndex() == 0;
    }

    // Reads the rows of the page, not the manager's queue; the tests compare both so that the two
    // cannot drift apart unnoticed.
    QStringList convertingFiles() const { return urlsOf(mWindow->findChild<ConvertingPage *>()->taskModel()->tasks()); }

    std::unique_ptr<MainWindow> mWindow;
    std::unique_ptr<ConvertMedia> mMedia;
    QTemporaryDir mFolder;

private slots:
    void initTestCase()
    {
        initSettingsDefaults();
        // All settings are written before the window is built further down, so that its start-up
        // already finds them.
        QSettings settings;
        // Nothing listens there: the window's one-time JavaScript runtime install fails at once.
        settings.setValue(kEngine_JsRuntimeReleaseUrl, QStringLiteral("http://127.0.0.1:9/latest.json"));
        settings.setValue(kEngine_AutoUpdate, false);
        settings.setValue(kFirstLaunch, true);
        // Dropped links are not downloaded here: only their arrival counts.
        settings.setValue(kDownload_MaxTask, 1);
        mMedia = std::make_unique<ConvertMedia>(mFolder.filePath(QStringLiteral("media")));
        mWindow = std::make_unique<MainWindow>();
        mWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
    }

    // Destroys the window as soon as the last case is over, without waiting for the end of the
    // test object.
    void cleanupTestCase() { mWindow.reset(); }

    void cleanup()
    {
        SniffMgr *mgr = SniffMgr::instance();
        // Waits for a running probe first: a file that finished probing after the queues were
        // emptied would turn up as a task in the next case. The dialog may not exist yet, which
        // counts as not busy.
        QTRY_VERIFY_WITH_TIMEOUT(!mWindow->findChild<PerfilesDialog *>() || !mWindow->findChild<PerfilesDialog *>()->isBusy(), 60000);
        // Tasks are put on pause before they are removed, so that none is waiting or running while
        // the queues are cleared.
        for (SniffTask *task : mgr->downloadingTasks())
            task->setStatus(Paused);
        for (SniffTask *task : mgr->convertingTasks())
            task->setStatus(Paused);
        mgr->removeAllDownloading();
        mgr->removeAllConverting();
    }

    // Several links at once from a browser, or lines of plain text: each address as if pasted
    // alone, on either download page; the window shows Downloading.
    void linksOnTheDownloadPages_data()
    {
        QTest::addColumn<QByteArray>("subPage");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("addresses");
        // The second address has a query and an escaped letter. It is compared as text, so
        // decoding %C3%A9 on the way would fail the row.
        QTest::newRow("browser links on Downloading") << QByteArray("pb_downloading") << "links"
            << strings({"http://127.0.0.1:9/a.html", "https://127.0.0.1:9/b.html?x=1&y=%C3%A9"});
        // Dropped on the Downloaded page, yet the window has to end up on Downloading.
        QTest::newRow("browser link on Downloaded") << QByteArray("pb_doenloaded") << "links"
            << strings({"http://127.0.0.1:9/c.html"});
        QTest::newRow("lines of text") << QByteArray("pb_downloading") << "text"
            << strings({"http://127.0.0.1:9/d.html", "http://127.0.0.1:9/e.html"});
    }

    void linksOnTheDownloadPages()
    {
        QFETCH(QByteArray, subPage);
        QFETCH(QString, kind);
        QFETCH(QStringList, addresses);
        DownloadingPage *downloading = mWindow->findChild<DownloadingPage *>();
        // The cast gives both branches of the conditional a common type; two unrelated page
        // classes would not compile.
        QWidget *page = subPage == "pb_downloading" ? static_cast<QWidget *>(downloading)
                                                   : mWindow->findChild<DownloadedPage *>();
        // The text form is untidy on purpose: an empty first line, leading blanks, an empty line
        // between addresses and a line end at the close. Two addresses in it must give exactly two
        // tasks, with no blanks attached and no empty entries.
        const auto data = kind == QLatin1String("links")
                              ? browserLinks(addresses)
                              : plainText(QLatin1String("\r\n  ") + addresses.join(QLatin1String("\n\n")) + QLatin1Char('\n'));
        // Has to exist before the drop, so that it is ready for a dialog opened while the drop is
        // handled. The empty list at the end proves that there was none.
        ModalAnswerer answerer;
        QVERIFY(drop("t_cv", subPage.constData(), page, *data));
        // Once the manager's queue is complete, the page's rows are compared without further
        // waiting, so they have to follow the queue directly.
        QTRY_COMPARE(urlsOf(SniffMgr::instance()->downloadingTasks()), addresses);
        QCOMPARE(urlsOf(downloading->taskModel()->tasks()), addresses);
        QVERIFY(showsDownloading());
        QCOMPARE(answerer.messages, QStringList());
    }

    // Files from a file manager, and a folder: its media files, sub-folders included but not
    // hidden ones, join the Converting page through the probe, as added files do.
    void filesAndFoldersOnTheConvertPages_data()
    {
        QTest::addColumn<QByteArray>("subPage");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("listed");
        const QString one = mMedia->tone(QStringLiteral("one.mp3"));
        const QString clip = mMedia->clip(QStringLiteral("clip.mp4"));
        QTest::newRow("files on Converting") << QByteArray("pb_converting") << QStringList{one, clip}
                                             << QStringList{one, clip};
        const QString album = mFolder.filePath(QStringLiteral("album"));
        // The helpers create the files here, and the files are still needed after the helpers have
        // gone out of scope, when the test itself runs.
        ConvertMedia albumMedia(album);
        ConvertMedia discTwo(album + QLatin1String("/Disc 2"));
        ConvertMedia hidden(album + QLatin1String("/.cache"));
        const QString first = albumMedia.tone(QStringLiteral("01 Opening.mp3"));
        const QString second = discTwo.tone(QStringLiteral("01 Return.mp3"));
        hidden.tone(QStringLiteral("skipped.mp3"));
        albumMedia.notMedia(QStringLiteral("notes.txt"));
        // Four files lie below the folder and two are expected: the one in .cache is in a hidden
        // folder and notes.txt is not media. The folder's own file comes before the one in "Disc
        // 2".
        QTest::newRow("folder on Converted") << QByteArray("pb_converted") << QStringList{album}
                                             << QStringList{first, second};
    }

    void filesAndFoldersOnTheConvertPages()
    {
        QFETCH(QByteArray, subPage);
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, listed);
        QWidget *page = subPage == "pb_converting" ? static_cast<QWidget *>(mWindow->findChild<ConvertingPage *>())
                                                  : mWindow->findChild<ConvertedPage *>();
        ModalAnswerer answerer;
        QVERIFY(drop("t_dl", subPage.constData(), page, *localFiles(dropped)));
        // The long limit is for the probe, which has to look at each file before it is listed.
        QTRY_COMPARE_WITH_TIMEOUT(convertingFiles(), listed, 60000);
        QCOMPARE(urlsOf(SniffMgr::instance()->convertingTasks()), listed);
        QVERIFY(showsConverting());
        QCOMPARE(answerer.messages, QStringList());
        // Files must not reach the download queue by a second route.
        QVERIFY(SniffMgr::instance()->downloadingTasks().isEmpty());
    }

    // A file gone since the drag began and a folder without media are listed as the add
    // button's batch lists what it could not add.
    void goneFilesAndEmptyFoldersAreListedAsNotAdded()
    {
        // Only the path is made, never the file, which to the page is the same as a file deleted
        // during the drag.
        const QString gone = mFolder.filePath(QStringLiteral("gone.mp3"));
        const QString empty = mFolder.filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(empty));
        // The drop is accepted although neither entry can be used; the failure is reported
        // afterwards in the dialog awaited below.
        QVERIFY(drop("t_dl", "pb_converting", mWindow->findChild<ConvertingPage *>(), *localFiles({gone, empty})));
        QTRY_VERIFY(mWindow->findChild<FailedfilenameDialog *>());
        FailedfilenameDialog *failed = mWindow->findChild<FailedfilenameDialog *>();
        QStringList listed;
        for (int row = 0; row < failed->listWidget()->count(); ++row)
            listed << failed->listWidget()->item(row)->text();
        // Same order as in the drop, with the full path of each entry.
        QCOMPARE(listed, (QStringList{gone, empty}));
        // The window is shared by all cases, so a dialog left behind would be found by a later
        // search for this class.
        delete failed;
        QVERIFY(SniffMgr::instance()->convertingTasks().isEmpty());
    }

    // What a page cannot use is refused: text without an address, links on the convert
    // pages, files on the download pages; data that is neither text nor links never drops.
    void whatAPageCannotUseIsRefused_data()
    {
        QTest::addColumn<QByteArray>("tab");
        QTest::addColumn<QByteArray>("subPage");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("content");
        // An empty message stands for data refused already during the drag. With a message, the
        // drop is accepted and the user is told why nothing was added.
        QTest::addColumn<QString>("message");
        const QString noLinks = QStringLiteral("Only links to web pages can be dropped here.");
        const QString noFiles = QStringLiteral("Only files and folders on this computer can be dropped here.");
        // The second line has the form of an address with a scheme, but it is no web page and must
        // be treated like plain words.
        QTest::newRow("words on Downloading") << QByteArray("t_cv") << QByteArray("pb_downloading") << "text"
                                              << "some words\nand javascript:alert(1)" << noLinks;
        QTest::newRow("files on Downloading") << QByteArray("t_cv") << QByteArray("pb_downloading") << "files"
                                              << mMedia->tone(QStringLiteral("one.mp3")) << noLinks;
        QTest::newRow("link on Converting") << QByteArray("t_dl") << QByteArray("pb_converting") << "links"
                                            << "http://127.0.0.1:9/a.html" << noFiles;
        // A bare file name has no folder to start from, so it does not count as a file on this
        // computer.
        QTest::newRow("relative name on Converted") << QByteArray("t_dl") << QByteArray("pb_converted") << "text"
                                                    << "one.mp3" << noFiles;
        QTest::newRow("bytes on Downloading") << QByteArray("t_cv") << QByteArray("pb_downloading") << "bytes"
                                              << "\x89PNG" << QString();
    }

    void whatAPageCannotUseIsRefused()
    {
        QFETCH(QByteArray, tab);
        QFETCH(QByteArray, subPage);
        QFETCH(QString, kind);
        QFETCH(QString, content);
        QFETCH(QString, message);
        std::unique_ptr<QMimeData> data;
        if (kind == QLatin1String("text"))
            data = plainText(content);
        else if (kind == QLatin1String("files"))
            data = localFiles({content});
        else if (kind == QLatin1String("links"))
            data = browserLinks({content});
        else {
            data = std::make_unique<QMimeData>();
            // The data offers an image format only, with no text and no URLs, so the format alone
            // has to be enough for the page to refuse it.
            data->setData(QStringLiteral("image/png"), content.toLatin1());
        }
        QWidget *page = nullptr;
        if (subPage == "pb_downloading")
            page = mWindow->findChild<DownloadingPage *>();
        else if (subPage == "pb_converting")
            page = mWindow->findChild<ConvertingPage *>();
        else
            page = mWindow->findChild<ConvertedPage *>();

        ModalAnswerer answerer;
        // One comparison covers both outcomes: true is required for rows with a message, false for
        // the row without.
        QCOMPARE(drop(tab.constData(), subPage.constData(), page, *data), !message.isEmpty());
        if (!message.isEmpty())
            QTRY_COMPARE(answerer.messages, QStringList{message});
        // That nothing happens cannot be polled for, since the checks below would pass at once, so
        // a fixed time is given for an unwanted task to appear.
        QTest::qWait(500); // a file would be probed by now
        QVERIFY(SniffMgr::instance()->downloadingTasks().isEmpty());
        QVERIFY(SniffMgr::instance()->convertingTasks().isEmpty());
        // An idle dialog may be left from an earlier case in the same window; what matters is that
        // this drop did not set it to work.
        QVERIFY(!mWindow->findChild<PerfilesDialog *>() || !mWindow->findChild<PerfilesDialog *>()->isBusy());
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestDrops)
#include "tst_drops.moc"
