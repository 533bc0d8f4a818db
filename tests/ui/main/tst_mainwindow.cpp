/*
 * Drives a real MainWindow through its child widgets, found by object name, and checks the
 * results: current pages and visible toolbar buttons, settings, opened URLs, recorded analytics
 * hits and saved task lists. Each test builds its own windows, but the SniffMgr lists, the
 * settings and the hit recorder are shared by the whole run. initTestCase therefore prepares the
 * settings before any window exists, init forgets the "don't ask again" choice, and cleanup
 * empties the two working lists. firstAndSecondLaunch has to stay first, because it needs settings
 * that no earlier window has touched.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/taskstatus.h"
#include "tests/analytics/hitrecorder.h"
#include "tests/common/testenvironment.h"
#include "tests/ui/main/modalwatcher.h"
#include "tests/ui/main/urlcatcher.h"
#include "ui/main/appmenu.h"
#include "ui/main/closeconfirmdlg.h"
#include "ui/main/languagesettings.h"
#include "ui/main/mainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QDialog>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>

// Puts every text of the window's context in brackets, so a re-translation shows.
class MarkingTranslator : public QTranslator
{
public:
    // A null string makes Qt ask the next translator, so texts of other contexts keep their usual
    // translation. In the MainWindow context "Help" becomes "[Help]".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
    // A QTranslator that has loaded no file counts as empty, and installing an empty one sends no
    // language-change event, so the window would never re-translate.
    bool isEmpty() const override { return false; }
};

// Qt Test calls only the private slots, so the helpers above them are not run as tests.
class TestMainWindow : public QObject
{
    Q_OBJECT

    template <typename T>
    static T *child(QWidget *window, const char *name)
    {
        // The search covers all levels below the window. A missing name aborts the whole run and
        // prints the name, so callers may use the result without a null check.
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }

    // isHidden is true only for a widget hidden itself, not for one whose parent is not showing.
    // The answer is therefore right in a window that was never shown and for toolbars on a page
    // that is not current, where isVisible would be false.
    static bool shown(QWidget *window, const char *name)
    {
        return !child<QWidget>(window, name)->isHidden();
    }

    // Puts a task into the manager's working list and gives it a working status by hand. Kind 0
    // goes to the downloads as Downloading, and any other kind goes to the conversions as
    // Converting.
    SniffTask *workingTask(int kind)
    {
        SniffMgr *mgr = SniffMgr::instance();
        SniffTask *task = mgr->createTask(QStringLiteral("https://example.org/a"), {}, kind);
        if (kind == 0)
            mgr->addDownloadTask(task);
        else
            mgr->addConvertTask(task);
        task->setStatus(kind == 0 ? Downloading : Converting);
        return task;
    }

    // Collects the labels of the matching hits in the order they were recorded. An empty list
    // means that no such hit came, and comparing the whole list also catches a hit sent twice.
    QStringList eventLabels(const char *category, const char *action) const
    {
        QStringList labels;
        for (const HitRecorder::Request &request : mRecorder->requests) {
            if (request.param(QStringLiteral("ec")) == QLatin1String(category)
                && request.param(QStringLiteral("ea")) == QLatin1String(action))
                labels << request.param(QStringLiteral("el"));
        }
        return labels;
    }

    // Empty when the variable is not set; the help page check then looks in /help at the root of
    // the disk.
    static QString binDir() { return qEnvironmentVariable("TUNAVO_BIN_DIR"); }

    // Created in initTestCase, because the settings need its address, and kept until the test
    // object goes, so that late hits still have a receiver.
    std::unique_ptr<HitRecorder> mRecorder;

private slots:
    void initTestCase()
    {
        // The defaults come first, so that the values set below are the ones that stand when the
        // first window reads them.
        initSettingsDefaults();
        mRecorder = std::make_unique<HitRecorder>();
        QSettings settings;
        settings.setValue(kAnalytics_TrackingId, QStringLiteral("UA-TEST-1"));
        settings.setValue(kAnalytics_Url, mRecorder->collectUrl());
        // Nothing listens there: the window's one-time JavaScript runtime install fails at once.
        settings.setValue(kEngine_JsRuntimeReleaseUrl, QStringLiteral("http://127.0.0.1:9/latest.json"));
        // A window with no managed yt-dlp would ask yt-dlp's release server at once.
        settings.setValue(kEngine_AutoUpdate, false);
    }

    // Runs before each test and each data row. Without it the row that ticks "don't ask again"
    // would silence the question in any close test run after it.
    void init() { QSettings().remove(kPopCloseWindowsConfirm); }

    // The first start opens the welcome page and reports no counts; later starts report the
    // four list sizes and open nothing.
    void firstAndSecondLaunch()
    {
        // Lives across both windows, so a page opened by the second one would raise the count
        // above 1.
        UrlCatcher catcher;
        {
            MainWindow first;
            QVERIFY(QSettings().value(kFirstLaunch).toBool());
            QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 1, 3000);
            QCOMPARE(catcher.urls.first(), QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/help/welcome.html")));
        }
        QTest::qWait(2500); // the first start's hits, if there were any, would be out now
        QCOMPARE(eventLabels("Download", "DownloadingCount"), QStringList());
        // This one task is why DownloadingCount is expected to be 1 while the other three labels
        // are 0.
        workingTask(0);
        SniffMgr::instance()->saveDownloadLists(); // the pages load the lists the window counts
        {
            MainWindow second;
            QTest::qWait(1500);
            QCOMPARE(catcher.urls.size(), 1);
        }
        // Only this check waits, for up to 15 seconds; the three after it expect their hits to be
        // in by then.
        QTRY_COMPARE_WITH_TIMEOUT(eventLabels("Download", "DownloadedCount"), strings({"0"}), 15000);
        QCOMPARE(eventLabels("Download", "DownloadingCount"), strings({"1"}));
        QCOMPARE(eventLabels("Convert", "ConvertedCount"), strings({"0"}));
        QCOMPARE(eventLabels("Convert", "ConvertingCount"), strings({"0"}));
    }

    // Runs after each test and each data row, also after a failed check. Tasks are paused before
    // the lists are emptied, so none is removed while it has a working status. A task left behind
    // could make the next window ask before it closes.
    void cleanup()
    {
        SniffMgr *mgr = SniffMgr::instance();
        for (SniffTask *task : mgr->downloadingTasks())
            task->setStatus(Paused);
        for (SniffTask *task : mgr->convertingTasks())
            task->setStatus(Paused);
        mgr->removeAllDownloading();
        mgr->removeAllConverting();
    }

    // The window is never shown here, so the checks see the state its constructor leaves. The
    // conversion toolbar must be set up as well, although the download area is the current one.
    void startsOnDownloadingWithItsToolbar()
    {
        MainWindow window;
        QCOMPARE(window.size(), QSize(1100, 690));
        QCOMPARE(window.minimumSize(), QSize(660, 500));
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget")->currentIndex(), 0);
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget_tit")->currentIndex(), 0);
        QCOMPARE(child<QStackedWidget>(&window, "swdown")->currentIndex(), 0);
        QVERIFY(shown(&window, "pb_ResumeAll") && shown(&window, "pb_PauseAll") && shown(&window, "pb_DeleteAll"));
        QVERIFY(!shown(&window, "search_lineEdit") && !shown(&window, "pb_DeleteAlled"));
        QVERIFY(shown(&window, "pb_convertall") && !shown(&window, "con_lineEdit"));
        // The timer must be running but not due: it fires once, 60000 ms or one minute after its
        // start, long after this test has ended.
        const auto timer = window.findChild<QTimer *>(QStringLiteral("mUpdateTimer"));
        QVERIFY(timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), 60000);
        // Each page sits in its own container.
        QCOMPARE(child<QWidget>(&window, "page_downing")->findChildren<QWidget *>().size() > 0, true);
    }

    // Each pair of rows swaps its visible and hidden lists, except for pb_paseeurl and pb_add,
    // which stay visible on both sub-pages of their area.
    void switchesPagesAndToolbars_data()
    {
        QTest::addColumn<QByteArray>("tab");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("stack");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        const auto list = [](std::initializer_list<const char *> names) { return strings(names); };
        QTest::newRow("Downloaded") << QByteArray("t_cv") << QByteArray("pb_doenloaded") << QByteArray("swdown") << 1
                                    << list({"search_lineEdit", "pb_DeleteAlled", "pb_paseeurl"})
                                    << list({"pb_ResumeAll", "pb_PauseAll", "pb_DeleteAll"});
        QTest::newRow("Downloading") << QByteArray("t_cv") << QByteArray("pb_downloading") << QByteArray("swdown") << 0
                                     << list({"pb_ResumeAll", "pb_PauseAll", "pb_DeleteAll", "pb_paseeurl"})
                                     << list({"search_lineEdit", "pb_DeleteAlled"});
        QTest::newRow("Converted") << QByteArray("t_dl") << QByteArray("pb_converted") << QByteArray("swcon") << 1
                                   << list({"pb_delete_coned", "con_lineEdit", "pb_add"})
                                   << list({"pb_delete_conall", "pb_showfile", "pb_convertall"});
        QTest::newRow("Converting") << QByteArray("t_dl") << QByteArray("pb_converting") << QByteArray("swcon") << 0
                                    << list({"pb_delete_conall", "pb_showfile", "pb_convertall", "pb_add"})
                                    << list({"pb_delete_coned", "con_lineEdit"});
    }

    // Moves to the opposite sub-page, selects the area, then clicks the button under test. For the
    // row "Downloaded", with index 1 in swdown, pb_downloading is clicked first, so the later
    // click on pb_doenloaded really moves the stack from 0 to 1.
    void switchesPagesAndToolbars()
    {
        QFETCH(QByteArray, tab);
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, stack);
        QFETCH(int, index);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Start from the other sub-page so every switch is a real change.
        child<QPushButton>(&window, index == 0 ? (stack == "swdown" ? "pb_doenloaded" : "pb_converted")
                                               : (stack == "swdown" ? "pb_downloading" : "pb_converting"))
            ->click();
        child<QToolButton>(&window, tab.constData())->click();
        // t_cv belongs to area 0 and t_dl to area 1. The contents stack and the toolbar stack must
        // both follow the tab, or a page would show under the other area's toolbar.
        const int area = tab == "t_cv" ? 0 : 1;
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget")->currentIndex(), area);
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget_tit")->currentIndex(), area);
        child<QPushButton>(&window, button.constData())->click();
        QCOMPARE(child<QStackedWidget>(&window, stack.constData())->currentIndex(), index);
        for (const QString &name : visible)
            QVERIFY2(shown(&window, name.toLatin1().constData()), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(!shown(&window, name.toLatin1().constData()), qPrintable(name));
    }

    // A screen reader toggles a checkable button instead of clicking it.
    void aToggleSwitchesAsAClickDoes()
    {
        MainWindow window;
        // toggle() emits toggled but not clicked, so a window that listened to clicked alone would
        // stay on the old page.
        child<QPushButton>(&window, "pb_doenloaded")->toggle();
        QCOMPARE(child<QStackedWidget>(&window, "swdown")->currentIndex(), 1);
        QVERIFY(shown(&window, "search_lineEdit") && !shown(&window, "pb_ResumeAll"));
        child<QToolButton>(&window, "t_dl")->toggle();
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget")->currentIndex(), 1);
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget_tit")->currentIndex(), 1);
        child<QPushButton>(&window, "pb_converted")->toggle();
        QCOMPARE(child<QStackedWidget>(&window, "swcon")->currentIndex(), 1);
    }

    void pasteAndAddBringTheirSubPageFirst()
    {
        MainWindow window;
        // The pages then handle the clicks: an empty clipboard is reported, a file dialog opens.
        ModalWatcher<QDialog> closer([](QDialog *dialog) { dialog->reject(); });
        // Leaves the downloading page first; otherwise index 0 below would hold even if the paste
        // button switched nothing.
        child<QPushButton>(&window, "pb_doenloaded")->click();
        // A modal dialog keeps click() from returning until it is closed, so the watcher above has
        // to exist before this click.
        child<QPushButton>(&window, "pb_paseeurl")->click();
        QCOMPARE(child<QStackedWidget>(&window, "swdown")->currentIndex(), 0);
        // The page changes here without a click on its own button, so the checked mark has to move
        // along with the stack.
        QVERIFY(child<QPushButton>(&window, "pb_downloading")->isChecked());
        QVERIFY(shown(&window, "pb_ResumeAll") && !shown(&window, "search_lineEdit"));

        child<QToolButton>(&window, "t_dl")->click();
        child<QPushButton>(&window, "pb_converted")->click();
        child<QPushButton>(&window, "pb_add")->click();
        QCOMPARE(child<QStackedWidget>(&window, "swcon")->currentIndex(), 0);
        QVERIFY(child<QPushButton>(&window, "pb_converting")->isChecked());
        QVERIFY(shown(&window, "pb_convertall") && !shown(&window, "con_lineEdit"));
    }

    // Calls the window's slots directly, so no tasks are needed. Both values are tried, because a
    // button that is enabled from the start would pass the true case without the slot doing
    // anything.
    void pageSignalsDriveTheToolbarButtons()
    {
        MainWindow window;
        window.slot_refreshTopButtons(false);
        for (const char *name : {"pb_ResumeAll", "pb_PauseAll", "pb_DeleteAll"})
            QVERIFY(!child<QPushButton>(&window, name)->isEnabled());
        window.slot_refreshTopButtons(true);
        for (const char *name : {"pb_ResumeAll", "pb_PauseAll", "pb_DeleteAll"})
            QVERIFY(child<QPushButton>(&window, name)->isEnabled());
        window.slot_ItemSelectionChanged(false);
        QVERIFY(!child<QPushButton>(&window, "pb_DeleteAlled")->isEnabled());
        window.slot_ItemSelectionChanged(true);
        QVERIFY(child<QPushButton>(&window, "pb_DeleteAlled")->isEnabled());
    }

    void buttonsAreNamedForScreenReaders()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The second texts are source texts and must match the form exactly, including the space
        // at the end of "Delete Selected ", because translations are looked up by the whole
        // string.
        const QList<QPair<const char *, const char *>> expected = {
            {"pb_set", "Preferences"}, {"pb_menu", "Menu"}, {"pb_ResumeAll", "Retry"},
            {"pb_PauseAll", "Pause"}, {"pb_DeleteAll", "Delete All"}, {"pb_add", "Add"},
            {"pb_DeleteAlled", "Delete Selected "}, {"t_cv", "Download"}, {"pb_doenloaded", "Downloaded"}};
        for (const auto &pair : expected) {
            // The interface belongs to Qt's accessibility cache and must not be deleted here.
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child<QWidget>(&window, pair.first));
            QVERIFY(face);
            // The names the window shows: its texts through the loaded (English) translation.
            QCOMPARE(face->text(QAccessible::Name), QCoreApplication::translate("MainWindow", pair.second));
        }
    }

    void menuHoldsItsEntriesAndMarksTheLanguage()
    {
        MainWindow window;
        auto *menu = window.findChild<AppMenu *>();
        QVERIFY(menu);
        QStringList titles;
        // A submenu appears in its parent as an action with the submenu's title, so Languages,
        // File and Help are listed among the plain entries.
        for (QAction *action : menu->actions())
            titles << action->text();
        QCOMPARE(titles, strings({"About", "Preferences", "Check for updates", "Download engine...", "Languages", "File",
                                  "Help", "&Quit"}));
        // The position in this list is the language index that gets saved: triggering entry 4
        // stores 4. The icon is the mark of the current language, so exactly the old and the new
        // entry are compared around the switch.
        const QList<QAction *> languages = menu->languageActions();
        QCOMPARE(languages.size(), 9);
        QVERIFY(!languages.at(0)->icon().isNull());
        QVERIFY(languages.at(4)->icon().isNull());

        languages.at(4)->trigger(); // German
        QVERIFY(languages.at(0)->icon().isNull());
        QVERIFY(!languages.at(4)->icon().isNull());
        QCOMPARE(QSettings().value(kLanguage).toInt(), 4);
        // Chinese texts ask for the window's family, which the system maps to a CJK family.
        QCOMPARE(QApplication::font().family(), QStringLiteral("Microsoft Yahei"));
        // QFont gives the family that was asked for and QFontInfo the one really used, so this
        // check needs that font on the machine that runs the test.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Noto Sans CJK SC"));
        // Returns to English before the marking starts, both for the plain "Preferences" expected
        // at the end and for the tests that follow.
        languages.at(0)->trigger();

        // A language change re-translates the form and every menu title and action.
        MarkingTranslator marking;
        // Qt asks the translator installed last first, so this one overrides the loaded language
        // for the window's context.
        QCoreApplication::installTranslator(&marking);
        // Entries are looked up by their source text, which still works while the menu shows
        // another text. Only this check waits, as the change arrives through the event loop.
        QTRY_COMPARE(menu->action(QStringLiteral("Preferences"))->text(), QStringLiteral("[Preferences]"));
        QCOMPARE(menu->menu(QStringLiteral("Help"))->title(), QStringLiteral("[Help]"));
        QCOMPARE(menu->action(QStringLiteral("&Quit"))->text(), QStringLiteral("[&Quit]"));
        QCOMPARE(child<QPushButton>(&window, "pb_paseeurl")->text(), QStringLiteral("[Paste URL]"));
        QCOMPARE(child<QPushButton>(&window, "pb_ResumeAll")->accessibleName(), QStringLiteral("[Retry]"));
        // Removing a translator sends a language-change event too, which brings the plain texts
        // back.
        QCoreApplication::removeTranslator(&marking);
        QTRY_COMPARE(menu->action(QStringLiteral("Preferences"))->text(), QStringLiteral("Preferences"));
    }

    void menuOpensFoldersAndHelpFromDisk()
    {
        UrlCatcher catcher;
        MainWindow window;
        auto *menu = window.findChild<AppMenu *>();
        const QString downloads = QDir::homePath() + QStringLiteral("/Music/Tunavo/Download");
        // Written after the window is built, so the menu has to read the folder when the entry is
        // triggered and not keep an earlier value.
        QSettings().setValue(kLocation_DownloadDir, downloads);
        menu->action(QStringLiteral("Open Downloaded Folder"))->trigger();
        menu->action(QStringLiteral("Guide"))->trigger();
        menu->action(QStringLiteral("FAQ"))->trigger();
        menu->action(QStringLiteral("Open Log Folder"))->trigger();
        // There is no wait, so each trigger must open its URL before it returns. The list keeps
        // the order of the triggers above.
        QCOMPARE(catcher.urls.size(), 4);
        QCOMPARE(catcher.urls.at(0), QUrl::fromLocalFile(downloads));
        // The expected URL follows the directory of the running test program. Whether the pages
        // exist is checked separately below, in the directory named by TUNAVO_BIN_DIR.
        QCOMPARE(catcher.urls.at(1), QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/help/guide.html")));
        QCOMPARE(catcher.urls.at(2), QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/help/faq.html")));
        // Installed beside the application.
        for (const char *page : {"guide.html", "faq.html", "welcome.html"})
            QVERIFY(QFile::exists(binDir() + QLatin1String("/help/") + QLatin1String(page)));
        QVERIFY(catcher.urls.at(3).toLocalFile().endsWith(QLatin1String("/Tunavo/Log")));
    }

    // Kind -1 creates no task, 0 a download and 1 a conversion, as workingTask takes them. The
    // confirm and dontAsk columns say how the dialog is answered.
    void closeAsksOnlyWhileTasksWork_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("dontAsk");
        QTest::newRow("nothing working") << -1 << false << false;
        QTest::newRow("download, cancelled") << 0 << false << false;
        QTest::newRow("conversion, confirmed") << 1 << true << false;
        QTest::newRow("download, confirmed, don't ask again") << 0 << true << true;
    }

    void closeAsksOnlyWhileTasksWork()
    {
        QFETCH(int, kind);
        QFETCH(bool, confirm);
        QFETCH(bool, dontAsk);
        MainWindow window; // its pages load the lists first
        if (kind >= 0)
            workingTask(kind);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString message;
        // Set up before close(), because the dialog is answered while that call is still running.
        // The box is ticked first, as the click on a button ends the dialog.
        ModalWatcher<CloseConfirmDlg> watcher([&](CloseConfirmDlg *dialog) {
            message = dialog->messageLabel()->text();
            dialog->dontAskCheckBox()->setChecked(dontAsk);
            (confirm ? dialog->okButton() : dialog->cancelButton())->click();
        });
        // close() returns false when the window refuses the close event. With a download and a
        // cancelled dialog, closed is false and the window stays visible; with nothing working it
        // is true and no dialog is counted.
        const bool closed = window.close();
        QCOMPARE(watcher.count(), kind >= 0 ? 1 : 0);
        QCOMPARE(closed, kind < 0 || confirm);
        QCOMPARE(window.isVisible(), !closed);
        if (kind >= 0)
            QCOMPARE(message, QCoreApplication::translate("MainWindow", "Some tasks are in progress, are you sure you want to quit?"));
        QCOMPARE(QSettings().value(kPopCloseWindowsConfirm).toBool(), dontAsk);
        if (dontAsk) {
            // With the choice stored, a further window must close without a question. The watcher
            // is still active, so another dialog would raise its count to 2.
            MainWindow again;
            again.show();
            QVERIFY(again.close());
            QCOMPARE(watcher.count(), 1);
        }
    }

    // Both ways out end the event loop; the lists are written once it ends.
    void closeAndQuitEndTheLoopAndSaveTheLists()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             + QStringLiteral("/Tunavo/");
        // Old copies are removed, so a file found afterwards was written by this run.
        for (const char *file : {"task_list.dat", "done_list.dat", "convert_list.dat", "convertdone_list.dat"})
            QFile::remove(data + QLatin1String(file));
        {
            MainWindow window;
            window.show();
            // A timer of 0 ms fires once the event loop runs. Closing the window before exec()
            // would come too early, since there would be no loop to end yet.
            QTimer::singleShot(0, &window, &QWidget::close);
            QCOMPARE(QApplication::exec(), 0);
        }
        // All four files are expected, whether or not a list holds tasks.
        for (const char *file : {"task_list.dat", "done_list.dat", "convert_list.dat", "convertdone_list.dat"})
            QVERIFY2(QFile::exists(data + QLatin1String(file)), file);
        {
            MainWindow window;
            window.show();
            // The same wait as above, but this time the loop is ended by the menu entry; exec()
            // has to return 0 here too.
            QAction *quit = window.findChild<AppMenu *>()->action(QStringLiteral("&Quit"));
            QTimer::singleShot(0, quit, &QAction::trigger);
            QCOMPARE(QApplication::exec(), 0);
        }
    }

};

TUNAVO_TEST_MAIN_WIDGETS(TestMainWindow)
#include "tst_mainwindow.moc"
