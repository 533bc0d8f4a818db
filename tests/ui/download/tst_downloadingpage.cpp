/*
 * Checks how pasted, dropped and playlist addresses turn into tasks, and how pausing, deleting,
 * failing and an engine update show in rows, menus and dialogs. The last part of a task's address
 * names the script its job runs, so a test that needs a script writes it before adding the
 * address. The Page subclass answers for the clock and the playlist dialogs, while ModalAnswers
 * holds replies to message boxes, set before the action that opens them. Jobs start and end in the
 * event loop, so their results are awaited, whereas the effects of a click are mostly compared at
 * once.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "engine/operators/toolprogram.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"
#include "tests/ui/download/modalanswers.h"
#include "ui/download/downloadingpage.h"
#include "ui/download/downloadrowpainter.h"
#include "ui/download/failuredetailsdlg.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>

#include <memory>

namespace {

QString str(const char *text)
{
    return QString::fromUtf8(text);
}

// The page with its clock and its playlist question and dialog in the test's hands.
class Page : public DownloadingPage
{
public:
    using DownloadingPage::DownloadingPage;

    // Time stands still unless a test moves it, so the paste interval does not depend on how fast
    // the test runs.
    QTime clock = QTime(10, 0);
    // The reply to "playlist or clip": 0 for a closed question, 1 for cancel, 2 for the playlist
    // and 3 for the clip.
    int playlistAnswer = 0;
    // Counts the playlist dialogs, so a test can also show that none was opened.
    int dialogRuns = 0;
    QVariantList entries;
    Options options;

protected:
    QTime currentTime() const override { return clock; }
    int askPlaylistOrClip() override { return playlistAnswer; }
    // Accepts at once and hands back the entries and options the test prepared, whatever the
    // address. Ordering the entries is left to the page.
    bool confirmPlaylist(const QString &, QVariantList *chosen, Options *chosenOptions) override
    {
        ++dialogRuns;
        *chosen = entries;
        *chosenOptions = options;
        return true;
    }
};

// Keeps the order of the tasks, so comparing the result checks the order as well as the addresses.
QStringList urlsOf(const QList<SniffTask *> &tasks)
{
    QStringList urls;
    for (const SniffTask *task : tasks)
        urls += task->mUrl;
    return urls;
}

// A playlist entry as confirmPlaylist() hands it back, with the address doubling as the title.
QVariantMap entry(const QString &url)
{
    return {{QStringLiteral("url"), url}, {QStringLiteral("title"), url}};
}

} // namespace

// The Downloading page with the real manager; the jobs run the scripted fake tool.
class TestDownloadingPage : public QObject
{
    Q_OBJECT

public slots:
    // Has to be a slot: the URL handler calls it by name.
    void openUrl(const QUrl &url) { mOpened += url.toString(); }

private slots:
    void initTestCase()
    {
        initSettingsDefaults();
        // Leaves room for several jobs at a time; the resume test needs two running together.
        QSettings().setValue(kDownload_MaxTask, 5);
        setToolProgram(QStringLiteral(FAKETOOL_PATH));
        QVERIFY(mScripts.isValid());
        // The tool's process inherits the environment, so this must be set before the first job
        // starts.
        qputenv("FAKETOOL_SCRIPT_DIR", QFile::encodeName(mScripts.path()));
        // A job named "busy" runs until it is stopped; any other does nothing and ends.
        QFile busy(mScripts.filePath(QStringLiteral("busy")));
        QVERIFY(busy.open(QIODevice::WriteOnly));
        busy.write("sleep 60000\n");
        // Closing writes the buffered line to disk, where a job can read it.
        busy.close();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        qputenv("TUNAVO_RETRY_WAITS", "0,0,0"); // a refusal's back-off, over at once
    }

    void init()
    {
        mManager = std::make_unique<SniffMgr>();
        mPage = std::make_unique<Page>(nullptr, mManager.get());
        mPage->attachManager();
        mPage->resize(760, 500);
        mPage->show();
        mOpened.clear();
    }

    void cleanup()
    {
        // The tasks go while both page and manager still exist, so that a "busy" job does not run
        // on into their destruction. The page follows before the manager it points to.
        mManager->removeAllDownloading();
        mPage.reset();
        mManager.reset();
        // Lets events left over from the removed jobs run out before the next test.
        QTest::qWait(50);
    }

    void aSecondPasteWithinASecondIsDropped()
    {
        // The time is counted from 10:00, not from the previous paste.
        auto paste = [this](int msAfterFirst, const char *url) {
            mPage->clock = QTime(10, 0).addMSecs(msAfterFirst);
            QGuiApplication::clipboard()->setText(str(url));
            mPage->onClickedPasteURLEx();
        };
        paste(0, "https://example.com/a");
        paste(500, "https://example.com/b");
        QCOMPARE(urlsOf(mManager->downloadingTasks()), QStringList{str("https://example.com/a")});
        // The interval runs from the last accepted paste: 1200 - 0 is over a second, so this one
        // passes. Were the dropped paste at 500 counted, only 700 ms would have gone by and this
        // one would be dropped too.
        paste(1200, "https://example.com/c");
        QCOMPARE(urlsOf(mManager->downloadingTasks()),
                 (QStringList{str("https://example.com/a"), str("https://example.com/c")}));
        paste(1200, "https://example.com/d"); // the same millisecond: an interval of 0 passes
        QCOMPARE(mManager->downloadingTasks().size(), 3);
        // The first task of an empty page is selected.
        QCOMPARE(mPage->selectedTasks(), QList<SniffTask *>{mManager->downloadingTasks().first()});
    }

    // An empty task list in a row means that the paste must be refused with a message.
    void clipboardText_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("tasks");
        // Blanks and line ends around a single address are cut off.
        QTest::newRow("one url in blanks") << str("  \r\n https://example.com/x \r\n")
                                           << QStringList{str("https://example.com/x")};
        // Two addresses at once count as no address: nothing is added, and the message is the same
        // as for plain text.
        QTest::newRow("two urls") << str("https://example.com/a\nhttps://example.com/b") << QStringList();
        QTest::newRow("no url") << str("hello") << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
    }

    void clipboardText()
    {
        QFETCH(QString, clipboard);
        QFETCH(QStringList, tasks);
        QGuiApplication::clipboard()->setText(clipboard);
        ModalAnswers answers;
        // A reply is prepared only where a box is expected.
        if (tasks.isEmpty())
            answers.answerMessage(1);
        mPage->onClickedPasteURLEx();
        QCOMPARE(urlsOf(mManager->downloadingTasks()), tasks);
        if (tasks.isEmpty())
            QCOMPARE(answers.texts, QStringList{str("No URL in clipboard.Please copy URL first.")});
    }

    void clipOrPlaylist_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<int>("dialogRuns");
        // The address names both a clip and a list, which is what brings up the question.
        const QString clip = str("https://www.youtube.com/watch?v=abc&list=PL1");
        QTest::newRow("closed") << 0 << QString() << QStringList() << 0;
        QTest::newRow("cancel") << 1 << QString() << QStringList() << 0;
        QTest::newRow("clip") << 3 << QString() << QStringList{clip} << 0;
        // The dialog returns entry 1 and then the entry with 2 and 3. "Newest first" keeps that
        // order and "Oldest first" turns it round, so the two-line entry comes first.
        QTest::newRow("playlist newest first") << 2 << str("Newest first")
            << QStringList{str("https://e.com/1"), str("https://e.com/2\r\nhttps://e.com/3")} << 1;
        QTest::newRow("playlist oldest first") << 2 << str("Oldest first")
            << QStringList{str("https://e.com/2\r\nhttps://e.com/3"), str("https://e.com/1")} << 1;
    }

    void clipOrPlaylist()
    {
        QFETCH(int, answer);
        QFETCH(QString, order);
        QFETCH(QStringList, tasks);
        QFETCH(int, dialogRuns);
        mPage->playlistAnswer = answer;
        // An entry holding a line break stays one task.
        mPage->entries = {entry(str("https://e.com/1")), entry(str("https://e.com/2\r\nhttps://e.com/3"))};
        // The options the dialog returns, including the order, which the page has to apply itself.
        mPage->options = {{str("fromPlaylist"), str("true")}, {str("playlistOrderMode"), order}};
        QGuiApplication::clipboard()->setText(str("https://www.youtube.com/watch?v=abc&list=PL1"));
        mPage->onClickedPasteURLEx();
        QCOMPARE(mPage->dialogRuns, dialogRuns);
        QCOMPARE(urlsOf(mManager->downloadingTasks()), tasks);
        // Only the playlist rows open the dialog, and every task made from its entries has to
        // carry its options.
        if (dialogRuns > 0) {
            for (const SniffTask *task : mManager->downloadingTasks())
                QCOMPARE(task->mOptions.value(str("fromPlaylist")), str("true"));
        }
    }

    // The first call adds a. The second skips a and adds b, giving the singular message; the third
    // skips both, giving the plural, and the list stays at two tasks.
    void duplicatesAreSkippedAndCounted()
    {
        ModalAnswers answers;
        mPage->addUrls(QStringList{str("https://example.com/a")}, {});
        answers.answerMessage(1);
        mPage->addUrls(QStringList{str("https://example.com/a"), str("https://example.com/b")}, {});
        answers.answerMessage(1);
        mPage->addUrls(QStringList{str("https://example.com/a"), str("https://example.com/b")}, {});
        QCOMPARE(mManager->downloadingTasks().size(), 2);
        QCOMPARE(answers.texts, (QStringList{str("1 exists task has been skipped."),
                                             str("2 exists tasks have been skipped.")}));
    }

    // Addresses from the command line, the desktop or a drop: each as if pasted alone, the
    // clips as one batch (one message for those already listed), then a list address's question.
    void addressesFromOutsideAreEachAPaste()
    {
        ModalAnswers answers;
        mPage->addUrls(QStringList{str("https://example.com/a")}, {});
        answers.answerMessage(1);
        mPage->playlistAnswer = 3; // the clip
        const QString listClip = str("https://www.youtube.com/watch?v=abc&list=PL1");
        // Five addresses go in: a is already listed and is counted in the message, the ftp one is
        // left out without a message, and b and d are added. The list address came first but is
        // asked about last, so its clip ends up behind them.
        mPage->addAddresses({listClip, str("https://example.com/a"), str("https://example.com/b"),
                             str("ftp://example.com/c"), str("https://example.com/d")});
        QCOMPARE(urlsOf(mManager->downloadingTasks()),
                 (QStringList{str("https://example.com/a"), str("https://example.com/b"), str("https://example.com/d"),
                              listClip}));
        QCOMPARE(answers.texts, QStringList{str("1 exists task has been skipped.")});
        QCOMPARE(mPage->dialogRuns, 0);
    }

    // A "busy" task keeps running while a second one is paused before its job gets to start.
    // Resuming both must start the paused one and leave the other as it is.
    void resumeLeavesARunningTaskAlone()
    {
        mPage->addUrls(QStringList{str("https://example.com/busy")}, {});
        mPage->addUrls(QStringList{str("https://example.com/quiet")}, {});
        SniffTask *running = mManager->downloadingTasks().at(0);
        SniffTask *paused = mManager->downloadingTasks().at(1);
        mManager->pauseTask(paused, false);
        // The job starts only once the event loop runs, so the status has to be awaited. The int()
        // gives QCOMPARE the same type on both sides.
        QTRY_COMPARE(running->mStatus, int(Downloading));
        QCOMPARE(mManager->runningDownloads(), 1);

        // The menu of a running task: "Pause" on, "Resume" off.
        QMenu *menu = openMenuOn(running);
        QVERIFY(action(menu, TagPause)->isEnabled());
        QVERIFY(!action(menu, TagResume)->isEnabled());
        menu->close();

        // Both selected, the menu of the paused one: "Resume" starts only the paused task.
        mPage->listView()->selectTask(running);
        menu = openMenuOn(paused, false);
        // Selects the running task again, so that both are selected whatever the right click did
        // to the selection; the next check confirms it.
        mPage->listView()->selectTask(running);
        QCOMPARE(mPage->selectedTasks().size(), 2);
        QVERIFY(action(menu, TagResume)->isEnabled());
        action(menu, TagResume)->trigger();
        QCOMPARE(running->mStatus, int(Downloading));
        // Two running downloads mean that the paused task has started while the first still counts
        // as one.
        QCOMPARE(mManager->runningDownloads(), 2);
    }

    void theStateButtonPausesAndResumes()
    {
        mPage->addUrls(QStringList{str("https://example.com/busy")}, {});
        SniffTask *task = mManager->downloadingTasks().first();
        QTRY_COMPARE(task->mStatus, int(Downloading));
        TaskListView *view = mPage->listView();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        // The same button pauses and resumes. Pausing takes effect within the click and is
        // compared at once, while resuming has to start a job and is awaited.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->buttonRect(task, DownloadRowPainter::kActionButton).center());
        QCOMPARE(task->mStatus, int(Paused));
        QCOMPARE(mPage->taskModel()->rowData(task)->status, str("Paused"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->buttonRect(task, DownloadRowPainter::kActionButton).center());
        QTRY_COMPARE(task->mStatus, int(Downloading));
    }

    // The first address loses its whole query, question mark included; the second keeps v=2; the
    // third has nothing to lose.
    void copyAndGoToSourceDropOurQueryItems()
    {
        mPage->addUrls(QStringList{str("https://example.com/1?ovdl_pname=Mix&ovdl_pindex=1"),
                                   str("https://example.com/2?v=2&ovdl_pindex=2"),
                                   str("https://example.com/3")}, {});
        for (SniffTask *task : mManager->downloadingTasks())
            mPage->listView()->selectTask(task);
        QMenu *menu = openMenuOn(mManager->downloadingTasks().first(), false);
        // Copying takes all three selected tasks, one address to a line.
        action(menu, TagCopyUrl)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 str("https://example.com/1\nhttps://example.com/2?v=2\nhttps://example.com/3"));
        menu = openMenuOn(mManager->downloadingTasks().first(), false);
        // Going to the source opens a single address here, even with three tasks selected.
        action(menu, TagGoToSource)->trigger();
        QCOMPARE(mOpened, QStringList{str("https://example.com/1")});
    }

    // Cancel leaves both tasks in place and OK empties the list.
    void deletingAskedFirst()
    {
        mPage->addUrls(QStringList{str("https://example.com/a"), str("https://example.com/b")}, {});
        // Set up before the deletion, so that the last signal is the one sent for the emptied
        // list; it has to carry false.
        QSignalSpy topButtons(mPage.get(), &DownloadingPage::sig_refreshTopButtons);
        ModalAnswers answers;
        answers.answerMessage(1); // Cancel
        mPage->onClickedDeleteAll();
        QCOMPARE(mManager->downloadingTasks().size(), 2);
        answers.answerMessage(2); // OK
        mPage->onClickedDeleteAll();
        QVERIFY(mManager->downloadingTasks().isEmpty());
        QCOMPARE(mPage->taskModel()->rowCount(), 0);
        QCOMPARE(topButtons.last().first().toBool(), false);
        QCOMPARE(answers.texts.first(), str("Are you sure you want to delete all of the tasks from the downloading queue?"));
    }

    // Each cause of the engine's table, through the tool's failure line, to the row's words, the
    // retry rule and the action the menu and the Details dialog offer.
    void failedRowsSayTheirCauseAndOfferItsAction_data()
    {
        QTest::addColumn<QString>("failure");
        // How often the tool is started before the task counts as failed, the first try included.
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("status");
        // The first line of the row's details; empty when the failure matches no known cause.
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("action"); // the menu entry; empty: none
        const QString failed = str("Failed to download. Please try again later.");
        // The apostrophe is a typographic one, so the text must pass through script, tool and page
        // as UTF-8.
        QTest::newRow("sign in")
            << str("ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you\u2019re not a bot. Use --cookies-from-browser or "
                   "--cookies for the authentication.")
            << 1 << failed << str("The site asks for a signed-in browser: turn on cookies in Preferences.")
            << str("Turn on cookies...");
        QTest::newRow("engine out of date")
            << str("ERROR: unable to download video data: HTTP Error 403: Forbidden") << 1 << failed
            << str("The download engine is out of date: update it, then retry.") << str("Update download engine");
        // The tool's text does not mention a runtime. The cause comes from this failure together
        // with the runtime check, which the test sets to false.
        QTest::newRow("no runtime")
            << str("ERROR: [youtube] dQw4w9WgXcQ: Requested format is not available. Use --list-formats for a list of "
                   "available formats")
            << 1 << failed << str("The download engine needs a JavaScript runtime: get one, then retry.")
            << str("Get JavaScript runtime");
        // This text also speaks of signing in and of cookies, yet it must be taken as private
        // media and offer no action, unlike the "sign in" row.
        QTest::newRow("private") << str("ERROR: [youtube] yYr8Q0Y5Jbk: Private video. Sign in if you've been granted access "
                                        "to this video. Use --cookies-from-browser or --cookies for the authentication.")
                                 << 1 << failed << str("The media is private, removed or unavailable.") << QString();
        QTest::newRow("region") << str("ERROR: [youtube] sJL6WA-aGkQ: The uploader has not made this video available in your country.")
                                << 1 << failed << str("Not available in your region; a proxy (Preferences) may help.")
                                << QString();
        // The one row that is tried again: a first run and three repeats, in step with the three
        // waits of zero in TUNAVO_RETRY_WAITS. It also has a status text of its own.
        QTest::newRow("429") << str("ERROR: [youtube] dQw4w9WgXcQ: Unable to download API page: HTTP Error 429: Too Many Requests")
                             << 4 << str("Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome.")
                             << str("The site refused too many requests.") << str("Turn on cookies...");
        QTest::newRow("no ffmpeg") << str("FFmpeg was not found.") << 1 << failed
                                   << str("FFmpeg is missing: install the ffmpeg package.") << QString();
        // The path is taken out of FFmpeg's message and put into the row's advice.
        QTest::newRow("disk full")
            << str("FFmpeg could not convert the file. FFmpeg: /srv/music/.temp/1/encoded.mp3: No space left on device") << 1
            << failed << str("The disk is full: free some space on /srv/music/.temp/1/encoded.mp3, then retry.") << QString();
        // Not every HTTP error has a cause: 403 above points to an outdated engine, while 404
        // leaves the details empty and offers nothing.
        QTest::newRow("unknown") << str("ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found") << 1
                                 << failed << QString() << QString();
    }

    // Plays one failure through a job, then checks the row, the menu entry and the Details dialog
    // against the same expected cause and action.
    void failedRowsSayTheirCauseAndOfferItsAction()
    {
        QFETCH(QString, failure);
        QFETCH(int, runs);
        QFETCH(QString, status);
        QFETCH(QString, cause);
        QFETCH(QString, action);
        // Reports that there is no JavaScript runtime, whatever is installed on the machine
        // running the test.
        mManager->setJsRuntimeCheck([] { return false; });
        // The row's name becomes both file name and end of the address, hence no blanks: "sign in"
        // gives fails-sign-in.
        const QString name = str("fails-%1").arg(str(QTest::currentDataTag())).replace(QLatin1Char(' '), QLatin1Char('-'));
        QFile script(mScripts.filePath(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The failure has to be a single line, since a line end closes the script's command.
        script.write("param\nfail " + failure.toUtf8() + '\n');
        script.close();
        mPage->addUrls(QStringList{str("https://example.com/") + name}, {});
        SniffTask *task = mManager->downloadingTasks().first();
        // Although set up after the address was added, the spy still sees the first run, because
        // the job starts only when the event loop gets its turn.
        QSignalSpy started(task, &SniffTask::taskStarted);
        // The status must not turn to Failed between repeats, or the wait would end early and the
        // count of runs below would fall short.
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 15000);
        QCOMPARE(started.size(), runs);
        const TaskRowData *row = mPage->taskModel()->rowData(task);
        QCOMPARE(row->status, status);
        // value(0) turns missing details into an empty string, which is what the unknown failure
        // expects.
        QCOMPARE(row->details.value(0), cause);

        QSignalSpy cookies(mPage.get(), &DownloadingPage::cookiesRequested);
        QSignalSpy update(mPage.get(), &DownloadingPage::engineUpdateRequested);
        QSignalSpy runtime(mPage.get(), &DownloadingPage::jsRuntimeRequested);
        // Adds up the three signals, so a stray request of another kind is noticed too.
        auto requests = [&] { return cookies.size() + update.size() + runtime.size(); };
        QMenu *menu = openMenuOn(task);
        // Written with this-> because the fetched string named action hides the method.
        QAction *offered = this->action(menu, TagFailureAction);
        // A missing entry is compared as empty text, the way the data marks a failure without an
        // action.
        QCOMPARE(offered ? offered->text() : QString(), action);
        QVERIFY(this->action(menu, TagFailureDetails));
        if (offered) {
            offered->trigger();
            QCOMPARE(requests(), 1);
        }

        // The menu is opened afresh, as an action of the previous one may have been triggered.
        openMenuOn(task);
        this->action(mPage->contextMenu(), TagFailureDetails)->trigger();
        // trigger() comes back while the dialog is still open, so it can be looked up among the
        // page's children and operated from here.
        FailureDetailsDlg *dialog = mPage->findChild<FailureDetailsDlg *>();
        QVERIFY(dialog && dialog->isVisible());
        // The dialog has to show the tool's own words, not only the cause derived from them, and
        // its copy button has to pass them on.
        QVERIFY(dialog->errorView()->toPlainText().contains(failure));
        dialog->copyButton()->click();
        QVERIFY(QGuiApplication::clipboard()->text().contains(failure));
        QCOMPARE(dialog->actionButton() ? dialog->actionButton()->text() : QString(), action);
        if (dialog->actionButton()) {
            dialog->actionButton()->click();
            QCOMPARE(requests(), 2);
            // The menu and the dialog must ask for the same thing: one signal sent twice, not two
            // different ones sent once each.
            QVERIFY(cookies.size() == 2 || update.size() == 2 || runtime.size() == 2);
        } else {
            // Without an action button the dialog has to be closed here; otherwise the action
            // button's click closes it.
            dialog->reject();
        }
        // The closed dialog must also be deleted. That may happen only after control returns to
        // the event loop, so it is awaited.
        QTRY_VERIFY(!mPage->findChild<FailureDetailsDlg *>());
    }

    // The row of a download that waits for an engine update says so, and runs again after it.
    void anOutdatedEngineRowRunsAgainAfterTheUpdate()
    {
        // The script fails the same way on each run, so the task fails again even after a
        // successful update.
        QFile script(mScripts.filePath(str("outdated")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("param\nfail ERROR: unable to download video data: HTTP Error 403: Forbidden\n");
        script.close();
        QSignalSpy wanted(mManager.get(), &SniffMgr::engineUpdateWanted);
        mPage->addUrls(QStringList{str("https://example.com/outdated")}, {});
        SniffTask *task = mManager->downloadingTasks().first();
        QSignalSpy started(task, &SniffTask::taskStarted);
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 15000);
        // The failure itself makes the manager ask for an update, once, without any click.
        QCOMPARE(wanted.size(), 1);
        mManager->engineUpdateStarted();
        QCOMPARE(mPage->taskModel()->rowData(task)->details.value(0),
                 str("It is tried again once the download engine is updated."));
        // True stands for a successful update, which starts the waiting task again.
        mManager->engineUpdateEnded(true);
        // The second start is awaited before the status. The task is still Failed from its first
        // run, so waiting for the status alone could end before the second run began.
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 15000);
        // Failing again on the new engine, it is not tried after another update by itself...
        QCOMPARE(mPage->taskModel()->rowData(task)->details.value(0),
                 str("The download engine is out of date: update it, then retry."));
        QVERIFY(!mManager->awaitsEngineUpdate(task));
        // ...but when the user asks for the update on its behalf.
        QSignalSpy update(mPage.get(), &DownloadingPage::engineUpdateRequested);
        openMenuOn(task);
        // The request made from the menu puts the task back among those waiting for an update,
        // which is why it runs a third time below.
        action(mPage->contextMenu(), TagFailureAction)->trigger();
        QCOMPARE(update.size(), 1);
        QVERIFY(mManager->awaitsEngineUpdate(task));
        mManager->engineUpdateStarted();
        mManager->engineUpdateEnded(true);
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 3, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Failed), 15000);
    }

private:
    // The event goes straight to the viewport and is handled before sendEvent() returns, so the
    // page's menu is ready to be read. Pass false to keep a selection made earlier; by default it
    // is cleared and the right click starts from nothing.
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

    // Looks an entry up by its tag, since its text may vary, as that of the failure action does.
    // Null means that the menu does not offer it, which the failure test takes as a valid result.
    static QAction *action(QMenu *menu, ContextMenuTag tag)
    {
        for (QAction *action : menu->actions()) {
            if (action->data().toInt() == tag)
                return action;
        }
        return nullptr;
    }

    // One folder for all the tests, as the environment variable naming it is set only once.
    // Scripts stay in it from test to test, so each needs a name of its own.
    QTemporaryDir mScripts;
    // Stands before the page so that it outlives it when the members are destroyed in reverse
    // order.
    std::unique_ptr<SniffMgr> mManager;
    std::unique_ptr<Page> mPage;
    QStringList mOpened;
};

TUNAVO_TEST_MAIN_WIDGETS(TestDownloadingPage)
#include "tst_downloadingpage.moc"
