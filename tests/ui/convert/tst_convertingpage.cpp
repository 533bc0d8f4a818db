/*
 * Runs a ConvertingPage on a real manager, with media files made once for the whole run and a new
 * manager and page for each case. Rows come about in two ways: addFiles goes through the probing
 * intake and ends later, so those cases wait with a timeout, while probedTask adds a row with
 * fixed facts at once. Cases then call the page's handlers, or set a task's status and emit its
 * signal, and read the result from the row model, the row painter and the manager. Where a modal
 * dialog is expected, a ModalAnswerer has to be alive before the call.
 */
#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "convert/mediainfo.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/taskstatus.h"
#include "tests/common/testenvironment.h"
#include "tests/convert/mediawithunknownfacts.h"
#include "tests/ui/convert/convertmedia.h"
#include "tests/ui/convert/modalanswerer.h"
#include "tests/ui/convert/taskcreationwatch.h"
#include "ui/convert/convertingpage.h"
#include "ui/convert/convertingrowpainter.h"
#include "ui/convert/failedfilenamedialog.h"
#include "ui/convert/perfilesdialog.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>

namespace {

// The page opens this dialog by itself, so it is looked up among the application's windows. Only a
// visible one counts: a closed dialog may still exist. Returns null when there is none, which the
// cases use both to wait for it and to check that it did not appear.
FailedfilenameDialog *failedList()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *dialog = qobject_cast<FailedfilenameDialog *>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Takes the patterns out of one group of a file dialog filter. For "A (*.mp3 *.MP3);;B (*.mov)",
// group 0 gives *.mp3 and *.MP3, and group 1 gives *.mov. The cut runs from the first opening to
// the last closing bracket of the group.
QStringList filterGroup(const QString &filter, int group)
{
    const QString part = filter.split(QStringLiteral(";;")).value(group);
    const int open = part.indexOf(QLatin1Char('('));
    return part.mid(open + 1, part.lastIndexOf(QLatin1Char(')')) - open - 1).split(QLatin1Char(' '));
}

// As desktop file dialogs match: each pattern against the whole name, case-sensitively.
bool offered(const QStringList &patterns, const QString &name)
{
    for (const QString &pattern : patterns) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
        if (re.match(name).hasMatch())
            return true;
    }
    return false;
}

} // namespace

// The Converting page with the real ffprobe, ffmpeg and tool: adding files, the rows, the
// buttons and the menu.
class TestConvertingPage : public QObject
{
    Q_OBJECT

private:
    // The media files are shared by all cases. Manager and page are made anew for each, and the
    // page is declared last because it uses the manager and must be destroyed before it.
    std::unique_ptr<ConvertMedia> mMedia;
    std::unique_ptr<SniffMgr> mMgr;
    std::unique_ptr<ConvertingPage> mPage;

    // A probed task as the intake hands it over, without running a probe.
    SniffTask *probedTask(const QString &path)
    {
        SniffTask *task = mMgr->createTask(path, {{QStringLiteral("media_type"), QStringLiteral("audio")}},
                                           AddedConvertTaskKind);
        // Fixed facts in place of a probe's answer. The length of 00:00:01 comes back in the
        // spoken row text that outcomeTexts expects.
        task->mMediaInfo = R"({"type":"mediainfo","msg":{"format":"MP3","duration":"00:00:01","quality":"64Kb/s","size":"8.0KB","thumbnail":"","ret_code":0}})";
        // The status is set before the page gets the task, so the row starts as one that is ready
        // to convert.
        task->setStatus(Preprocessed);
        mPage->slot_oneconvert(task);
        return task;
    }

    // The text the row shows, which can differ between tasks of equal status, as the two kinds of
    // failure text do.
    QString statusOf(const SniffTask *task) const
    {
        return mPage->taskModel()->rowData(task)->status;
    }

    // Whether the row shows its information instead of a running conversion. The row must exist,
    // since the painter's entry is read without a check.
    bool infoModeOf(const SniffTask *task) const
    {
        return mPage->rowPainter()->findInfo(task)->infoMode;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<SniffTask *>();
        // The cases that convert need the tool. Checking it here stops the run at once with the
        // folder in the message, rather than with timeouts later.
        QVERIFY2(QFileInfo(appDir() + QLatin1String("/vidoray-dl")).isExecutable(), qPrintable(appDir()));
        initSettingsDefaults();
        // Two conversions may run at a time, the limit convertAllLeavesARunningConversionAlone
        // checks at its end.
        QSettings().setValue(kConvert_MaxTask, 2);
        mMedia = std::make_unique<ConvertMedia>(QDir::homePath() + QLatin1String("/media"));
        QVERIFY(QFile::exists(mMedia->tone(QStringLiteral("one.mp3"))));
        QVERIFY(QFile::exists(mMedia->clip(QStringLiteral("two.mp4"))));
        // Ten minutes of sound, so that encoding it lasts long enough for a case to catch it in
        // the Converting state.
        QVERIFY(QFile::exists(mMedia->tone(QStringLiteral("long.mp3"), 600)));
        mMedia->notMedia(QStringLiteral("bad.mp3"));
    }

    void init()
    {
        // MP3 to MP3 copies the stream, which ends even a long conversion at once; the tests
        // that need one running encode.
        QSettings().setValue(kConvert_AudioFormat, QStringLiteral("MP3"));
        // The manager must find no saved rows, as the cases count rows from zero.
        QFile::remove(convertListPath());
        mMgr = std::make_unique<SniffMgr>();
        mPage = std::make_unique<ConvertingPage>(nullptr, mMgr.get());
        mPage->resize(800, 500);
        mPage->attachManager();
    }

    void cleanup()
    {
        // A dialog left open would be found by failedList in the next case and taken for that
        // case's own.
        if (FailedfilenameDialog *dialog = failedList())
            dialog->close();
        mPage.reset();
        // Pausing asks the running tools to stop, but they end later. The manager is kept until
        // the count reaches 0, with 15 seconds allowed for it.
        mMgr->pauseAllConversions();
        QTRY_COMPARE_WITH_TIMEOUT(mMgr->runningConversions(), 0, 15000);
        // The page's last save goes to the list writer's thread: it must be on disk before the
        // next case removes the list, or it lands afterwards and brings this case's rows along.
        mMgr->waitForSaves();
        mMgr.reset();
    }

    // Good files become rows at once, the bad one is listed once at the end, the list is
    // saved with the good ones, and their stored pictures are the rows' size.
    void addingFilesRowsAndFailures()
    {
        // The spy is connected before the files are added, so no signal of the batch is missed.
        QSignalSpy topButtons(mPage.get(), &ConvertingPage::sig_refreshTopButtons);
        mPage->addFiles({mMedia->path(QStringLiteral("one.mp3")), mMedia->path(QStringLiteral("bad.mp3")),
                         mMedia->path(QStringLiteral("two.mp4"))});
        // The list of failed files appears when the batch is through, so waiting for it also waits
        // for the good files.
        QTRY_VERIFY_WITH_TIMEOUT(failedList(), 60000);
        QCOMPARE(itemsOf(failedList()->listWidget()), QStringList{mMedia->path(QStringLiteral("bad.mp3"))});
        QCOMPARE(mPage->taskModel()->rowCount(), 2);
        // Manager and page must list the same tasks in the same order.
        QCOMPARE(mMgr->convertingTasks(), mPage->taskModel()->tasks());
        QVERIFY(!topButtons.isEmpty());
        QCOMPARE(topButtons.last().first().toBool(), true);

        // The bad file leaves no gap: two.mp4 was added third but is at index 1.
        const SniffTask *clip = mMgr->convertingTasks().at(1);
        QCOMPARE(mPage->taskModel()->rowData(clip)->title, QStringLiteral("two.mp4"));
        QCOMPARE(mPage->taskModel()->rowData(clip)->details.value(2), QStringLiteral("MP4"));
        QImage picture;
        // The picture is kept as Base64 text. The clip is 160x120, while the stored picture is
        // 100x60, so its size is that of the row's cover and not that of the video.
        QVERIFY(picture.loadFromData(QByteArray::fromBase64(mediaInfoThumbnail(clip->mMediaInfo).toLatin1())));
        QCOMPARE(picture.size(), QSize(100, 60));
        // The first accepted file is selected without a click.
        QCOMPARE(mPage->listView()->selectedTasks(), QList<SniffTask *>{mMgr->convertingTasks().first()});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(convertListPath()), 5000);
    }

    // The user deletes the first accepted row while the batch goes on: the batch's end does not
    // touch the deleted task.
    void deletingARowBeforeItsBatchEnds()
    {
        // Becomes null by itself when the task is destroyed, which is how the wait below notices
        // the deletion.
        QPointer<SniffTask> first;
        // The second task is created when two.mp4 has its turn. By then one.mp3 is a finished row
        // at index 0, while the batch still has a file to probe.
        TaskCreationWatch second(mMgr.get(), 2, [this, &first] {
            first = mPage->taskModel()->taskAt(0);
            mMgr->removeConvertingTask(first);
        });
        mPage->addFiles({mMedia->path(QStringLiteral("one.mp3")), mMedia->path(QStringLiteral("two.mp4"))});
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 60000);
        // The deletion comes in the middle of the batch, so its end has to be waited for
        // separately before rows are counted.
        QTRY_VERIFY_WITH_TIMEOUT(!mPage->perfilesDialog()->isBusy(), 60000);
        QCOMPARE(mPage->taskModel()->rowCount(), 1);
        QCOMPARE(QFileInfo(mPage->taskModel()->taskAt(0)->mUrl).fileName(), QStringLiteral("two.mp4"));
        // A row deleted by the user is not a failed file.
        QVERIFY(!failedList());
    }

    // A WavPack file without a length and a tracker module have no bit rate: they are listed,
    // what is not known reads "Unknown", and nothing is reported as failed.
    void filesWithUnknownFactsAreListed()
    {
        // Both files are written byte by byte by the test helpers instead of by ffmpeg.
        const QString wavPack = mMedia->path(QStringLiteral("pipe.wv"));
        const QString module = mMedia->path(QStringLiteral("tone.s3m"));
        QVERIFY(writeLengthlessWavPack(wavPack, 2));
        QVERIFY(writeTrackerModule(module));
        mPage->addFiles({wavPack, module});
        QTRY_VERIFY_WITH_TIMEOUT(!mPage->perfilesDialog()->isBusy(), 60000);
        QVERIFY(!failedList());
        QCOMPARE(mPage->taskModel()->rowCount(), 2);

        // Read with value(), so a missing entry gives an empty text and a failed comparison
        // instead of a crash.
        const QStringList facts = mPage->taskModel()->rowData(mMgr->convertingTasks().at(0))->details;
        QCOMPARE(facts.value(0), QStringLiteral("Unknown")); // length
        QCOMPARE(facts.value(2), QStringLiteral("WV"));
        QCOMPARE(facts.value(3), QStringLiteral("Unknown")); // bit rate
        // The module does have a length, so only the facts that are really missing may read
        // "Unknown".
        const QStringList moduleFacts = mPage->taskModel()->rowData(mMgr->convertingTasks().at(1))->details;
        QCOMPARE(moduleFacts.value(0), QStringLiteral("00:00:01"));
        QCOMPARE(moduleFacts.value(2), QStringLiteral("S3M"));
    }

    void probeWithoutStreamsIsListedAsFailed()
    {
        // Has to live until the batch is over, because the original PATH comes back when it is
        // destroyed. The wait below is inside its scope.
        ProbeWithoutStreams fakeProbe;
        mPage->addFiles({mMedia->path(QStringLiteral("one.mp3"))});
        QTRY_VERIFY_WITH_TIMEOUT(failedList(), 60000);
        // The file itself is sound and is accepted in other cases; here the probe's answer alone
        // makes it fail, although the probe exits with 0.
        QCOMPARE(itemsOf(failedList()->listWidget()), QStringList{mMedia->path(QStringLiteral("one.mp3"))});
        QCOMPARE(mPage->taskModel()->rowCount(), 0);
        QVERIFY(mMgr->convertingTasks().isEmpty());
    }

    // "Convert All" and the menu's "Convert" while a conversion runs: it runs on, undisturbed,
    // with one tool run; the idle task is the one queued.
    void convertAllLeavesARunningConversionAlone()
    {
        // Another format than the source's forces an encode, which keeps long.mp3 running during
        // the case. init sets the format back.
        QSettings().setValue(kConvert_AudioFormat, QStringLiteral("M4A"));
        SniffTask *running = probedTask(mMedia->path(QStringLiteral("long.mp3")));
        SniffTask *idle = probedTask(mMedia->path(QStringLiteral("one.mp3")));
        // Connected before the first start, so the count of 1 at the end means that nothing
        // started the task again.
        QSignalSpy startsOfRunning(running, &SniffTask::taskStarted);
        ModalAnswerer answerer;
        // Returns after the format dialog was accepted; the conversion itself starts later and is
        // waited for.
        mPage->onClickPauseResume(running);
        QCOMPARE(answerer.formatDialogs, 1);
        QTRY_COMPARE_WITH_TIMEOUT(running->mStatus, int(Converting), 60000);
        QCOMPARE(statusOf(running), QStringLiteral("Converting..."));

        // Only the running task is selected, so the menu's action has nothing else to convert.
        mPage->listView()->selectionModel()->clear();
        mPage->listView()->selectTask(running);
        QMenu *menu = mPage->buildContextMenu(running);
        const QList<QAction *> actions = menu->actions();
        // The action is found by its tag, not by its place or text in the menu.
        for (QAction *action : actions) {
            if (action->data().value<ContextMenuTag>() == TagConvert)
                action->trigger();
        }
        delete menu;
        mPage->onClickedResumeAll();
        // One dialog came from the button above; the menu and "Convert All" add one each, which
        // makes 3.
        QCOMPARE(answerer.formatDialogs, 3);
        // Any status other than Preprocessed shows that the idle task was taken up. Which one
        // depends on how fast the tool is.
        QTRY_VERIFY_WITH_TIMEOUT(idle->mStatus != Preprocessed, 10000);
        QCOMPARE(startsOfRunning.size(), 1);
        QCOMPARE(running->mStatus, int(Converting));
        QVERIFY(mMgr->runningConversions() <= 2);
    }

    void cancelButtonStopsAndShowsWhy()
    {
        QSettings().setValue(kConvert_AudioFormat, QStringLiteral("M4A"));
        SniffTask *task = probedTask(mMedia->path(QStringLiteral("long.mp3")));
        ModalAnswerer answerer;
        mPage->onClickPauseResume(task);
        QTRY_COMPARE_WITH_TIMEOUT(task->mStatus, int(Converting), 60000);
        QVERIFY(!infoModeOf(task));
        // The same handler is a toggle: the first call started the conversion, this one stops it.
        mPage->onClickPauseResume(task);
        // Checked without waiting: the task has to be Paused as soon as the handler returns, even
        // if the tool needs longer to end.
        QCOMPARE(task->mStatus, int(Paused));
        QVERIFY(infoModeOf(task));
        QVERIFY(statusOf(task).startsWith(QLatin1String("Paused")));
        // The button offers to convert again, so the paused row can be started anew.
        QCOMPARE(mPage->rowPainter()->findInfo(task)->buttonToolTip, QStringLiteral("Convert"));
    }

    void outcomeTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("finished");
        QTest::addColumn<QString>("text");
        QTest::newRow("finished") << int(Finished) << QByteArray(R"({"type":"finished","msg":{"ret_code":0}})")
                                  << QStringLiteral("finished");
        // Exception 2 has its own text, whether it comes as a number or as a string. Another
        // exception gets the general text, which differs only in its ending, so the spaces and
        // dots in these rows matter.
        QTest::newRow("exception 2") << int(Failed) << QByteArray(R"({"type":"finished","msg":{"ret_code":1,"exception":2}})")
                                     << QStringLiteral("Convert failed. ");
        QTest::newRow("exception as text") << int(Failed)
                                           << QByteArray(R"({"type":"finished","msg":{"ret_code":1,"exception":"2"}})")
                                           << QStringLiteral("Convert failed. ");
        QTest::newRow("other exception") << int(Failed)
                                         << QByteArray(R"({"type":"finished","msg":{"ret_code":1,"exception":"Invalid data"}})")
                                         << QStringLiteral("Convert failed..");
        // An HTTP 429 in the exception is recognized by its text and leads to advice for the user
        // instead of a plain failure.
        QTest::newRow("throttled") << int(Failed)
                                   << QByteArray(R"({"type":"finished","msg":{"ret_code":1,"exception":"HTTP Error 429: Too Many"}})")
                                   << QStringLiteral("Failed to download. Play the video on your Chrome or Firefox and try again.");
    }

    void outcomeTexts()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, finished);
        QFETCH(QString, text);
        SniffTask *task = probedTask(mMedia->path(QStringLiteral("one.mp3")));
        // Outcome and status are stored before the signal, because the row's text is worked out
        // from both.
        task->mFinishedInfo = finished;
        task->setStatus(status);
        emit task->taskFinished(task);
        QCOMPARE(statusOf(task), text);
        // The progress bar stays visible for a finished row and is hidden for a failed one.
        QCOMPARE(mPage->taskModel()->rowData(task)->progressVisible, status == Finished);
        // The row is read out with its outcome.
        const QString spoken = mPage->taskModel()->indexOf(task).data(Qt::AccessibleTextRole).toString();
        // For the first data row the spoken text starts with "one.mp3, finished, 00:00:01": name,
        // outcome, then the facts. Only the start is compared.
        QVERIFY2(spoken.startsWith(QStringLiteral("one.mp3, ") + text + QLatin1String(", 00:00:01")), qPrintable(spoken));
    }

    void pausedAndFailedRowsSayWhyInInfoMode_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("paused") << int(Paused) << QStringLiteral("Paused");
        // No outcome line is stored for this task, so the row has no reason to show and falls back
        // to a general text.
        QTest::newRow("failed, no outcome") << int(Failed) << QStringLiteral("Termination status, please restart");
        QTest::newRow("probed") << int(Preprocessed) << QString();
    }

    void pausedAndFailedRowsSayWhyInInfoMode()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        SniffTask *task = probedTask(mMedia->path(QStringLiteral("one.mp3")));
        task->setStatus(status);
        // The same signal is used for all three states. It makes the page refresh the row, and the
        // text then follows from the status, not from the signal.
        emit task->taskPaused(task);
        QVERIFY(infoModeOf(task));
        QCOMPARE(statusOf(task), text);
        QCOMPARE(mPage->rowPainter()->findInfo(task)->buttonName, QStringLiteral("convert"));
    }

    void missingFilesAreReportedInOneMessage()
    {
        // These two are removed below, and tone() makes a file only when it is absent, so the
        // shared files of the other cases stay untouched.
        mMedia->tone(QStringLiteral("gone1.mp3"));
        mMedia->tone(QStringLiteral("gone2.mp3"));
        SniffTask *first = probedTask(mMedia->path(QStringLiteral("gone1.mp3")));
        SniffTask *second = probedTask(mMedia->path(QStringLiteral("gone2.mp3")));
        // The files vanish after their rows were added, so the page can notice it only when the
        // conversion is asked for.
        QFile::remove(first->mUrl);
        QFile::remove(second->mUrl);
        // Adds the second row to the selection. The first is selected already, as the page does
        // with its first row, so the menu's action covers both.
        mPage->listView()->selectTask(second);
        ModalAnswerer answerer;
        QMenu *menu = mPage->buildContextMenu(first);
        menu->actions().first()->trigger();
        delete menu;
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY(answerer.messages.first().startsWith(QLatin1String("File does not exist.")));
        QVERIFY(answerer.messages.first().contains(first->mUrl));
        QVERIFY(answerer.messages.first().contains(second->mUrl));
        // The files are checked before the format is asked for: no dialog opened, and the tasks
        // keep their status.
        QCOMPARE(answerer.formatDialogs, 0);
        QCOMPARE(first->mStatus, int(Preprocessed));
    }

    void convertIsDisabledOnARowThatRuns()
    {
        SniffTask *task = probedTask(mMedia->path(QStringLiteral("one.mp3")));
        // A task that was started but does not convert yet counts as running too.
        task->setStatus(Downloading);
        std::unique_ptr<QMenu> menu(mPage->buildContextMenu(task));
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Convert"));
        QVERIFY(!menu->actions().first()->isEnabled());
        task->setStatus(Paused);
        // The menu is built again because the action's state is settled when the menu is made. The
        // task's new status does not change the old menu.
        menu.reset(mPage->buildContextMenu(task));
        QVERIFY(menu->actions().first()->isEnabled());
    }

    void convertAllWithAnEmptyListAsksNothing()
    {
        ModalAnswerer answerer;
        mPage->onClickedResumeAll();
        // The answerer looks for a dialog every 20 ms, so 60 ms give it about three looks before
        // the count is checked.
        QTest::qWait(60);
        QCOMPARE(answerer.formatDialogs, 0);
    }

    void fileFiltersOfferLowerAndUpperCaseNames_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        // Each name serves as row title and as data. Lower case and upper case names must be
        // offered, but not the mixed "take.Mp4": the patterns list two spellings and are matched
        // by exact case.
        for (const char *name : {"song.mp3", "SONG.MP3", "clip.mov", "CLIP.MOV", "take.Mp4"})
            QTest::newRow(name) << 0 << QString::fromLatin1(name) << (QByteArray(name) != "take.Mp4");
        QTest::newRow("video: movie.mov") << 1 << QStringLiteral("movie.mov") << true;
        QTest::newRow("video: no audio") << 1 << QStringLiteral("tune.flac") << false;
        QTest::newRow("audio: tune.flac") << 2 << QStringLiteral("tune.flac") << true;
        QTest::newRow("audio: webm") << 2 << QStringLiteral("talk.webm") << true;
        // The name ends in MOV but has no dot before it. A pattern such as *MOV would offer it;
        // *.MOV does not.
        QTest::newRow("not a name ending in MOV") << 0 << QStringLiteral("REMOV") << false;
    }

    void fileFiltersOfferLowerAndUpperCaseNames()
    {
        QFETCH(int, group);
        QFETCH(QString, name);
        QFETCH(bool, shown);
        // Group 0 is the one offered first, 1 holds the video and 2 the audio patterns, as the
        // data rows use them.
        QCOMPARE(offered(filterGroup(ConvertingPage::addFilesFilter(), group), name), shown);
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestConvertingPage)
#include "tst_convertingpage.moc"
