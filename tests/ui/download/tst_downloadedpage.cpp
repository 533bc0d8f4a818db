/*
 * Drives a Downloaded page with slot calls, mouse events and context menus, then checks its rows,
 * the files on disk, the saved list and the addresses it opens. init() writes five songs and a
 * list file, lets a new SniffMgr load that list and then builds the page over it, so the tests
 * begin from tasks read back from disk. Replies to message boxes come from a ModalAnswers object
 * and must be set before the action that opens the box. URL handlers send what the page opens into
 * mOpened, which init() empties.
 */
#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "engine/lists/tasklistfile.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"
#include "tests/ui/download/modalanswers.h"
#include "tests/ui/widgets/localhttpserver.h"
#include "ui/download/donerowpainter.h"
#include "ui/download/downloadedpage.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/taskfilterproxy.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>

#include <memory>

namespace {

QString str(const char *text)
{
    return QString::fromUtf8(text);
}

// Builds the one-line JSON that a task keeps in mSniffInfo or mFinishedInfo. For instance,
// line("sniff", {title: Quiet}) gives {"msg":{"title":"Quiet"},"type":"sniff"}.
QByteArray line(const char *type, const QJsonObject &msg)
{
    return QJsonDocument(QJsonObject{{str("type"), str(type)}, {str("msg"), msg}}).toJson(QJsonDocument::Compact);
}

// What a finished row shows on its line of facts.
struct DoneRowFacts : DoneRowPainter
{
    // Fills in nothing but the task, so the facts returned can only come from the task's own
    // stored lines. Deriving from the painter lets a test read them as text without painting a
    // row.
    QStringList of(SniffTask *task) const
    {
        TaskRowData row;
        row.task = task;
        return facts(row);
    }
};

} // namespace

// The Downloaded page over a downloaded list read back from its file, with files on disk.
class TestDownloadedPage : public QObject
{
    Q_OBJECT

public slots:
    // Both handlers have to be slots, since QDesktopServices calls them by name through the
    // meta-object.
    void openUrl(const QUrl &url) { mOpened += url.toString(); }
    // toLocalFile() drops the file scheme, so the entry can be compared with a path from mMusic.
    void openFile(const QUrl &url) { mOpened += url.toLocalFile(); }

private slots:
    void initTestCase()
    {
        initSettingsDefaults();
        // From here on https addresses reach openUrl() instead of starting a browser. The handler
        // stays set for all the tests.
        QDesktopServices::setUrlHandler(str("https"), this, "openUrl");
    }

    // Five finished songs; the first is the newest.
    void init()
    {
        QVERIFY(mMusic.isValid());
        // The titles are chosen for the searches: "mix" matches the first, second and fourth,
        // while "live mix" matches the first and fourth, where case differs and the words stand
        // apart.
        const char *titles[] = {"Live Mix 2020", "mix of the night", "Studio session",
                                "<b>LIVE</b> and MIXED", "Quiet"};
        // These tasks serve only to be written to the list file. They die with the owner when
        // init() returns, and the manager works on the ones it loads itself.
        QObject owner;
        QList<SniffTask *> tasks;
        for (int i = 0; i < 5; ++i) {
            // The folder is shared by the tests, so writing every song and its lyrics again
            // restores what an earlier test deleted.
            const QString file = mMusic.filePath(QStringLiteral("song%1.mp3").arg(i));
            writeFile(file);
            writeFile(mMusic.filePath(QStringLiteral("song%1.lrc").arg(i)));
            auto *task = new SniffTask(&owner);
            task->mUrl = QStringLiteral("https://example.com/%1?ovdl_pindex=%1").arg(i);
            task->mStatus = Finished;
            task->mSniffInfo = line("sniff", {{str("title"), str(titles[i])}, {str("filepath"), file}});
            task->mFinishedInfo = line("finished", {{str("duration"), str("215")}, {str("filetype"), str("mp3")},
                                                    {str("quality"), str("128K")}, {str("filesize"), str("3000000")}});
            tasks += task;
        }
        // The list has to be on disk before loadDownloadLists() below reads it.
        QVERIFY(saveList(tasks, doneListPath()));
        mManager = std::make_unique<SniffMgr>();
        mManager->loadDownloadLists();
        QCOMPARE(mManager->doneTasks().size(), 5);
        mPage = std::make_unique<DownloadedPage>(nullptr, mManager.get());
        mPage->attachManager();
        mPage->resize(760, 600);
        mPage->show();
        mOpened.clear();
    }

    void cleanup()
    {
        // The page goes first because it was built with a raw pointer to the manager.
        mPage.reset();
        mManager.reset();
        // Gives pending events a turn before the next test rewrites the same files and list.
        QTest::qWait(20);
    }

    void searchFiltersTheRows_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("two words") << str("live mix") << QStringList{str("Live Mix 2020"), str("<b>LIVE</b> and MIXED")};
        // Two blanks must find the same rows as one: the gap is neither sought literally nor taken
        // as a word of its own.
        QTest::newRow("two blanks") << str("live  mix") << QStringList{str("Live Mix 2020"), str("<b>LIVE</b> and MIXED")};
        QTest::newRow("cleared") << QString() << QStringList{str("Live Mix 2020"), str("mix of the night"),
            str("Studio session"), str("<b>LIVE</b> and MIXED"), str("Quiet")};
    }

    void searchFiltersTheRows()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, titles);
        // Alone, this search would leave only "Studio session". It is overtaken before it runs, so
        // none of the expected lists may show its effect.
        mPage->onSearchTextChanged(str("studio"));
        mPage->onSearchTextChanged(search); // the keystrokes come quickly: one filter run
        // The filter runs later, not inside the call, so the rows can be compared only once
        // nothing is pending.
        QVERIFY(mPage->filter()->hasPendingSearch());
        QTRY_VERIFY(!mPage->filter()->hasPendingSearch());
        QStringList shown;
        for (const SniffTask *task : mPage->shownTasks())
            shown += mPage->taskModel()->rowData(task)->title;
        QCOMPARE(shown, titles);
    }

    // The hint in the middle of an empty list: what will appear there, or that a search found
    // nothing; painted only while no row is shown.
    void anEmptyListSaysWhy()
    {
        TaskListView *view = mPage->listView();
        // The hint is already set while five rows are shown.
        QCOMPARE(view->emptyHint().heading, str("No downloads yet"));
        mPage->onSearchTextChanged(str("nothing like this"));
        QTRY_VERIFY(mPage->shownTasks().isEmpty());
        QCOMPARE(view->emptyHint().heading, str("No results"));
        QCOMPARE(view->emptyHint().text, str("Nothing here matches \"nothing like this\"."));
        // The heading is drawn in the application's blue.
        const QImage empty = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // One pixel of the exact colour is enough, as glyph edges may be blended with the
        // background. In Format_RGB32 pixel() reports full alpha, just as qRgb() does, so the two
        // values compare directly.
        bool blue = false;
        for (int y = 0; y < empty.height() && !blue; ++y) {
            for (int x = 0; x < empty.width() && !blue; ++x)
                blue = empty.pixel(x, y) == qRgb(0x2F, 0x93, 0xC9);
        }
        QVERIFY(blue);
        // Clearing the search has to bring back the first hint as well as the rows.
        mPage->onSearchTextChanged(QString());
        QTRY_COMPARE(mPage->shownTasks().size(), 5);
        QCOMPARE(view->emptyHint().heading, str("No downloads yet"));
    }

    void deletingSelectedTasks_data()
    {
        QTest::addColumn<bool>("deleteFiles");
        QTest::newRow("keeping the files") << false;
        QTest::newRow("with the files") << true;
    }

    // Runs the same deletion twice on one selection: first cancelled, then accepted with or
    // without the files. The first argument of answerDelete() accepts the dialog and the second
    // ticks the removal of files.
    void deletingSelectedTasks()
    {
        QFETCH(bool, deleteFiles);
        // A copy of the list from before the deletion. Afterwards only entries 0, 3 and 4 are
        // used, and only to compare pointers.
        QList<SniffTask *> tasks = mManager->doneTasks();
        mPage->listView()->clearSelection();
        mPage->listView()->selectTask(tasks.at(1));
        mPage->listView()->selectTask(tasks.at(2));
        ModalAnswers answers;
        // Cancels with the files ticked, so the tick alone must not delete anything.
        answers.answerDelete(false, true);
        mPage->onClickedDelete();
        QCOMPARE(mManager->doneTasks().size(), 5); // cancelled
        answers.answerDelete(true, deleteFiles);
        mPage->onClickedDelete();
        QCOMPARE(mManager->doneTasks(), (QList<SniffTask *>{tasks.at(0), tasks.at(3), tasks.at(4)}));
        QCOMPARE(mPage->taskModel()->rowCount(), 3);
        for (int i = 0; i < 5; ++i) {
            // With the files, song1 and song2 lose both their .mp3 and their .lrc and the other
            // six files stay; without them all ten remain.
            const bool gone = deleteFiles && (i == 1 || i == 2);
            QCOMPARE(QFile::exists(mMusic.filePath(QStringLiteral("song%1.mp3").arg(i))), !gone);
            QCOMPARE(QFile::exists(mMusic.filePath(QStringLiteral("song%1.lrc").arg(i))), !gone);
        }
        QCOMPARE(answers.texts.last(), str("Are you sure to delete the items which you select?"));
        // Leaves time for the list to be saved before it is read back from disk.
        QTest::qWait(20);
        // The list file follows.
        QObject owner;
        QCOMPARE(loadList(doneListPath(), TaskListKind::Download, &owner).size(), 3);
    }

    void deleteAllUnderASearchDeletesTheRowsShown()
    {
        mPage->onSearchTextChanged(str("mix"));
        // The deletion takes the rows shown when it is triggered, so the filter has to have run
        // first: three of five match, and "Studio session" and "Quiet" must survive.
        QTRY_COMPARE(mPage->shownTasks().size(), 3);
        QMenu *menu = openMenuOn(mPage->shownTasks().first());
        ModalAnswers answers;
        answers.answerDelete(true, false);
        action(menu, TagDeleteAll)->trigger();
        QCOMPARE(answers.texts, QStringList{str("Are you sure to delete all the items?")});
        QStringList left;
        for (const SniffTask *task : mManager->doneTasks())
            left += mPage->taskModel()->rowData(task)->title;
        QCOMPARE(left, (QStringList{str("Studio session"), str("Quiet")}));
    }

    // Twelve selected tasks bring up a question: Cancel opens nothing, OK opens ten of them. Two
    // selected tasks open at once.
    void goToSourceAsksBeforeManyTabs()
    {
        // Twelve tasks: seven more beside the five.
        for (int i = 0; i < 7; ++i) {
            SniffTask *task = mManager->createTask(QStringLiteral("https://example.com/more%1").arg(i), {}, 0);
            task->mStatus = Finished;
            // createTask() alone does not put the task on this page; emitting the manager's
            // signal, as at the end of a download, does.
            emit mManager->mgrAddDownloadedTask(task);
        }
        QCOMPARE(mPage->taskModel()->rowCount(), 12);
        mPage->listView()->selectAll();
        ModalAnswers answers;
        answers.answerMessage(1); // Cancel
        // Passing false keeps the twelve rows selected while the menu opens.
        action(openMenuOn(mPage->shownTasks().first(), false), TagGoToSource)->trigger();
        QVERIFY(mOpened.isEmpty());
        answers.answerMessage(2); // OK
        action(openMenuOn(mPage->shownTasks().first(), false), TagGoToSource)->trigger();
        QCOMPARE(mOpened.size(), 10);
        QVERIFY(!mOpened.join(QLatin1Char(' ')).contains(str("ovdl_")));

        mOpened.clear();
        mPage->listView()->clearSelection();
        const QList<SniffTask *> shown = mPage->shownTasks();
        mPage->listView()->selectTask(shown.at(8));
        mPage->listView()->selectTask(shown.at(9));
        action(openMenuOn(shown.at(9), false), TagGoToSource)->trigger();
        QCOMPARE(mOpened.size(), 2); // both, without asking
        // Still the two questions from above, so the last opening added none.
        QCOMPARE(answers.texts.size(), 2);
    }

    void playingAMovedFileSaysSo()
    {
        SniffTask *task = mManager->doneTasks().first();
        // The file vanishes after the list was loaded, so the row is still there to be played. The
        // first task is song0, as loading keeps the saved order.
        QVERIFY(QFile::remove(mMusic.filePath(str("song0.mp3"))));
        ModalAnswers answers;
        // Has to be set beforehand, because the box opens while the double click is being handled.
        answers.answerMessage(1);
        TaskListView *view = mPage->listView();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->viewIndexOf(task)).center());
        QCOMPARE(answers.texts, QStringList{str("File does not exist.")});
    }

    // An album split by chapters is one row that tells its tracks, opens its folder, and,
    // deleted with its files, takes its tracks and its folder but no lyrics of a neighbour.
    void anAlbumIsOneRowForItsFolder()
    {
        const QString album = mMusic.filePath(str("Album"));
        QVERIFY(QDir().mkpath(album));
        const QStringList tracks{str("01 - One.mp3"), str("02 - Two.mp3")};
        for (const QString &track : tracks)
            writeFile(album + QLatin1Char('/') + track);
        writeFile(mMusic.filePath(str("Album.lrc"))); // a song's of the same name, not the album's
        SniffTask *task = mManager->createTask(str("https://example.com/album"), {}, 0);
        task->mStatus = Finished;
        // The file path names a folder here. The numbers in the next line are JSON numbers,
        // whereas init() stores them as strings.
        task->mSniffInfo = line("sniff", {{str("title"), str("Album")}, {str("filepath"), album}});
        task->mFinishedInfo = line("finished", {{str("duration"), 1800}, {str("filetype"), str("MP3")},
                                                {str("quality"), str("320Kb/s")}, {str("filesize"), 7000000},
                                                {str("track_count"), 2}, {str("tracks"), QJsonArray::fromStringList(tracks)}});
        emit mManager->mgrAddDownloadedTask(task);
        // value(2) yields an empty string when there are fewer facts, so a short list fails the
        // comparison instead of crashing.
        QCOMPARE(DoneRowFacts().of(task).value(2), QStringLiteral("MP3 \u00b7 2 tracks"));
        QCOMPARE(DoneRowFacts().of(mManager->doneTasks().last()).value(2), str("mp3")); // a song stays as it was

        // Local files are caught only around this double click, and the handler is taken off right
        // after it.
        QDesktopServices::setUrlHandler(str("file"), this, "openFile");
        TaskListView *view = mPage->listView();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->viewIndexOf(task)).center());
        QDesktopServices::unsetUrlHandler(str("file"));
        QCOMPARE(mOpened, QStringList{album});

        view->clearSelection();
        view->selectTask(task);
        ModalAnswers answers;
        answers.answerDelete(true, true);
        mPage->onClickedDelete();
        // The folder goes with its two tracks, while Album.lrc beside it stays, although a song's
        // deletion does take the .lrc of its own name.
        QVERIFY(!QFileInfo::exists(album));
        QVERIFY(QFile::exists(mMusic.filePath(str("Album.lrc"))));
    }

    // The page has to insert the new row. A model reset would also show it, but would cost the
    // view its selection and scroll position.
    void aFinishedTaskComesFirstAsOneNewRow()
    {
        QSignalSpy resets(mPage->taskModel(), &QAbstractItemModel::modelReset);
        SniffTask *task = mManager->createTask(str("https://example.com/new"), {}, 0);
        task->mSniffInfo = line("sniff", {{str("title"), str("Fresh")}});
        emit mManager->mgrAddDownloadedTask(task);
        QCOMPARE(mPage->shownTasks().first(), task);
        QCOMPARE(mPage->taskModel()->index(0).data(Qt::DisplayRole).toString(), str("Fresh"));
        QCOMPARE(resets.size(), 0);
    }

    // Covers are fetched for the rows in view only, and each task keeps its own as a file.
    void coversOfTheRowsInViewAreFetchedAndKept()
    {
        LocalHttpServer server;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage picture(160, 90, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(&buffer, "PNG");
        QObject owner;
        QList<SniffTask *> tasks;
        // Each task gets a cover address of its own, so the server's request list tells which rows
        // asked for theirs.
        for (int i = 0; i < 60; ++i) {
            const QByteArray path = "/cover" + QByteArray::number(i) + ".png";
            server.set(path, {200, png, "image/png"});
            auto *task = new SniffTask(&owner);
            task->mUrl = QStringLiteral("https://example.com/c%1").arg(i);
            task->mStatus = Finished;
            task->mSniffInfo = line("sniff", {{str("title"), QStringLiteral("Song %1").arg(i)},
                                              {str("thumbnail"), server.url(QString::fromLatin1(path))}});
            tasks += task;
        }
        // The page must be gone before mManager is reassigned below, since that destroys the
        // manager it points to.
        mPage.reset();
        QVERIFY(saveList(tasks, doneListPath()));
        mManager = std::make_unique<SniffMgr>();
        mManager->loadDownloadLists();
        mPage = std::make_unique<DownloadedPage>(nullptr, mManager.get());
        mPage->attachManager();
        // Far too low for sixty rows, which leaves the last ones out of view.
        mPage->resize(760, 520);
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));

        SniffTask *first = mManager->doneTasks().first();
        QTRY_VERIFY(!first->mCoverPath.isEmpty());
        QVERIFY(QImage(first->mCoverPath).size() == QSize(160, 90));
        QVERIFY(server.requests.contains("/cover0.png"));
        QVERIFY(!server.requests.contains("/cover59.png")); // far below the view
        // The covers are remembered in the list file after the burst.
        QObject reader;
        // The file is loaded anew at each attempt until the cover path appears in it; the tasks
        // read along the way belong to reader.
        QTRY_COMPARE(loadList(doneListPath(), TaskListKind::Download, &reader).first()->mCoverPath,
                     first->mCoverPath);
    }

private:
    // A failed QVERIFY here marks the test as failed but returns only from this helper, so the
    // caller goes on. The content is no real audio; the tests look only at whether the file
    // exists.
    static void writeFile(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("data");
    }

    // Sends a right click to the middle of the task's row and returns the menu the page opened for
    // it. sendEvent() returns only after the event is handled, so the page must not block while
    // its menu is open. The row has to be in view, or its centre lies outside the viewport.
    QMenu *openMenuOn(SniffTask *task, bool clearSelection = true)
    {
        TaskListView *view = mPage->listView();
        if (clearSelection)
            view->clearSelection();
        const QRect rect = view->visualRect(view->viewIndexOf(task));
        QContextMenuEvent event(QContextMenuEvent::Mouse, rect.center(), view->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(view->viewport(), &event);
        return mPage->contextMenu();
    }

    // Finds an entry by the tag in its data, whatever its text. The result is null when there is
    // none, and callers that trigger it at once rely on its being there.
    static QAction *action(QMenu *menu, ContextMenuTag tag)
    {
        for (QAction *action : menu->actions()) {
            if (action->data().toInt() == tag)
                return action;
        }
        return nullptr;
    }

    QTemporaryDir mMusic;
    // Declared before the page, so that the page is destroyed first even without cleanup().
    std::unique_ptr<SniffMgr> mManager;
    std::unique_ptr<DownloadedPage> mPage;
    QStringList mOpened;
};

TUNAVO_TEST_MAIN_WIDGETS(TestDownloadedPage)
#include "tst_downloadedpage.moc"
