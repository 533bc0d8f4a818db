/*
 * Drives a ConvertedPage over four finished conversions and compares the page, its model and the
 * manager after the actions. Before each case a list file is written, a new manager reads it and a
 * page is attached; afterwards both are taken down, the page first. The delete question is
 * answered by a subclass from fields a case sets beforehand, and a message box by ModalAnswerer.
 * The page's shownTasks holds what the search lets through, while its taskModel and the manager's
 * convertedTasks hold the whole list, so the cases check them separately.
 */
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"
#include "tests/ui/convert/convertedtasks.h"
#include "tests/ui/convert/modalanswerer.h"
#include "ui/convert/convertedpage.h"
#include "ui/convert/convertedsearchproxy.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>

namespace {

// The page with its delete question answered by the test.
class AnsweredConvertedPage : public ConvertedPage
{
public:
    using ConvertedPage::ConvertedPage;
    // The answers confirmDelete gives. A case sets them before it triggers a deletion; init makes
    // a new page, so they start from these values in each case.
    bool confirm = true;
    bool withFiles = false;
    QStringList questions;

protected:
    // Stands in for the question to the user: it notes the text, fills in the choice about the
    // files and returns at once. The choice is written even when the answer is no, so the page has
    // to look at the return value first.
    bool confirmDelete(const QString &text, bool *deleteFiles) override
    {
        questions << text;
        *deleteFiles = withFiles;
        return confirm;
    }
};

// The source names of the rows the search lets through, in the page's order. They come from mUrl,
// so "Live Set.mp4" is listed under that name although its converted file is an MP3.
QStringList shownNames(const ConvertedPage &page)
{
    QStringList names;
    const QList<SniffTask *> tasks = page.shownTasks();
    for (const SniffTask *task : tasks)
        names << QFileInfo(task->mUrl).fileName();
    return names;
}

} // namespace

// The Converted page: search by source name, new conversions, deleting with or without the
// files, and what screen readers hear of a row.
class TestConvertedPage : public QObject
{
    Q_OBJECT

private:
    // The page works on the manager, so it is declared after it: members are destroyed in reverse
    // order, and the page goes first here as in cleanup.
    std::unique_ptr<SniffMgr> mMgr;
    std::unique_ptr<AnsweredConvertedPage> mPage;
    QString mOutput;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<SniffTask *>();
        mOutput = QDir::homePath() + QLatin1String("/converted");
        QDir().mkpath(mOutput);
    }

    void init()
    {
        mMgr = std::make_unique<SniffMgr>();
        // Owns the tasks only until the end of this method. That is enough, because they just
        // serve to write the list file; the cases get their tasks from the manager.
        QObject holder;
        QList<SniffTask *> tasks;
        for (const char *name : {"Live Set.mp4", "Demo.mp3", "live at home.flac", "Other.wav"})
            tasks << convertedTask(&holder, QLatin1String(name), mOutput);
        loadConverted(mMgr.get(), tasks);
        mPage = std::make_unique<AnsweredConvertedPage>(nullptr, mMgr.get());
        mPage->resize(800, 500);
        mPage->attachManager();
    }

    void cleanup()
    {
        // The page holds a pointer to the manager and has to go before it.
        mPage.reset();
        mMgr.reset();
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{QStringLiteral("Live Set.mp4"), QStringLiteral("Demo.mp3"),
                              QStringLiteral("live at home.flac"), QStringLiteral("Other.wav")};
        QTest::newRow("two words") << QStringLiteral("live set") << QStringList{QStringLiteral("Live Set.mp4")};
        QTest::newRow("any case") << QStringLiteral("LIVE")
                                  << QStringList{QStringLiteral("Live Set.mp4"), QStringLiteral("live at home.flac")};
        QTest::newRow("blanks around") << QStringLiteral(" live  ")
                                       << QStringList{QStringLiteral("Live Set.mp4"), QStringLiteral("live at home.flac")};
        QTest::newRow("the source's extension") << QStringLiteral(".mp4") << QStringList{QStringLiteral("Live Set.mp4")};
        // Both words occur in the list but in no single name in this order: the text is matched as
        // a whole, not word by word.
        QTest::newRow("no match") << QStringLiteral("demo live") << QStringList();
        QTest::newRow("empty") << QString() << all;
    }

    // A search filters the rows shown; it builds no row widget and keeps every task listed.
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        // The number of child widgets before the search, compared again afterwards to show that
        // filtering creates and removes none.
        const int widgets = mPage->findChildren<QWidget *>().size();
        mPage->onSearchTextChanged(text);
        QCOMPARE(shownNames(*mPage), shown);
        QCOMPARE(mPage->taskModel()->rowCount(), 4);
        QCOMPARE(mPage->findChildren<QWidget *>().size(), widgets);
        mPage->onSearchTextChanged(QString());
        QCOMPARE(shownNames(*mPage).size(), 4);
    }

    void aNewConversionIsShownWhenItMatches_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("shown");
        QTest::newRow("matching") << QStringLiteral("Live Again.mp3") << true;
        QTest::newRow("not matching") << QStringLiteral("Studio.mp3") << false;
    }

    void aNewConversionIsShownWhenItMatches()
    {
        QFETCH(QString, source);
        QFETCH(bool, shown);
        mPage->onSearchTextChanged(QStringLiteral("live"));
        // The manager becomes the parent, so the task outlives the page, which cleanup destroys
        // first.
        SniffTask *task = convertedTask(mMgr.get(), source, mOutput);
        emit mMgr->mgrAddDownloadedTask_c(task);
        QCOMPARE(mPage->shownTasks().contains(task), shown);
        // The new task takes row 0 of the model even when the search hides it, which is why it
        // comes first once the search is cleared.
        QCOMPARE(mPage->taskModel()->rowOf(task), 0);
        mPage->onSearchTextChanged(QString());
        QCOMPARE(mPage->shownTasks().first(), task);
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("withFiles");
        // The file choice is true here although the question is declined: neither the entry nor
        // the file may go.
        QTest::newRow("cancelled") << false << true;
        QTest::newRow("entry only") << true << false;
        QTest::newRow("with the file") << true << true;
    }

    void deleting()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, withFiles);
        SniffTask *task = mMgr->convertedTasks().at(1);
        const QString file = ConvertedPage::convertedFile(task);
        // Creates an empty file at the converted path, since the list file only names it. Without
        // it the check for a deleted file would prove nothing.
        QFile(file).open(QIODevice::WriteOnly);
        // Drops whatever the page has selected by itself, so that the deletion concerns this one
        // task.
        mPage->listView()->selectionModel()->clear();
        mPage->listView()->selectTask(task);
        mPage->confirm = confirm;
        mPage->withFiles = withFiles;
        mPage->onClickedDelete();

        QCOMPARE(mPage->questions, QStringList{QStringLiteral("Are you sure to delete the items which you select?")});
        QCOMPARE(mMgr->convertedTasks().contains(task), !confirm);
        // Of the four rows one is gone after a yes, so 3 are left.
        QCOMPARE(mPage->taskModel()->rowCount(), confirm ? 3 : 4);
        // The file goes only when both answers are yes: of the three data rows, just "with the
        // file" removes it.
        QCOMPARE(QFile::exists(file), !(confirm && withFiles));
        // Clears away the file where the case left it, so the next data row starts without one.
        QFile::remove(file);
    }

    void deleteAllFromTheMenu()
    {
        mPage->listView()->selectTask(mMgr->convertedTasks().first());
        std::unique_ptr<QMenu> menu(mPage->buildContextMenu(mMgr->convertedTasks().first()));
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        // The empty text in the middle is the separator. The order matters to the cases, which
        // take Delete All as the last action.
        QCOMPARE(texts, (QStringList{QStringLiteral("Show the File"), QStringLiteral("Play"), QString(),
                                     QStringLiteral("Delete"), QStringLiteral("Delete All")}));
        menu->actions().last()->trigger();
        QCOMPARE(mPage->questions, QStringList{QStringLiteral("Are you sure to delete all the items?")});
        QVERIFY(mMgr->convertedTasks().isEmpty());
        QCOMPARE(mPage->taskModel()->rowCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(convertDoneListPath()), 5000);
    }

    void deleteAllDeletesTheShownRowsOnly_data()
    {
        QTest::addColumn<bool>("withFiles");
        QTest::newRow("entries only") << false;
        QTest::newRow("with the files") << true;
    }

    // Delete All acts on what the search shows: hidden tasks and their files stay.
    void deleteAllDeletesTheShownRowsOnly()
    {
        QFETCH(bool, withFiles);
        // A copy of the list, taken before the deletion changes the manager's own.
        const QList<SniffTask *> all = mMgr->convertedTasks();
        for (const SniffTask *task : all)
            QVERIFY(QFile(ConvertedPage::convertedFile(task)).open(QIODevice::WriteOnly));
        mPage->onSearchTextChanged(QStringLiteral("live"));
        const QList<SniffTask *> shown = mPage->shownTasks();
        QCOMPARE(shown.size(), 2);
        QStringList shownFiles;
        QStringList hiddenFiles;
        QList<SniffTask *> hidden;
        // Paths and hidden tasks are sorted out before the deletion, because the shown tasks may
        // not be read once they are removed. Two of the four names contain "live", so each group
        // has two files.
        for (SniffTask *task : all) {
            (shown.contains(task) ? shownFiles : hiddenFiles) << ConvertedPage::convertedFile(task);
            if (!shown.contains(task))
                hidden << task;
        }
        mPage->withFiles = withFiles;
        mPage->listView()->selectTask(shown.first());
        std::unique_ptr<QMenu> menu(mPage->buildContextMenu(shown.first()));
        menu->actions().last()->trigger();

        // Comparing whole lists checks that the hidden tasks remain and also that their order is
        // kept.
        QCOMPARE(mMgr->convertedTasks(), hidden);
        QVERIFY(mPage->shownTasks().isEmpty());
        QCOMPARE(mPage->taskModel()->tasks(), hidden);
        for (const QString &file : qAsConst(hiddenFiles))
            QVERIFY2(QFile::exists(file), qPrintable(file));
        for (const QString &file : qAsConst(shownFiles))
            QCOMPARE(QFile::exists(file), !withFiles);
        // Clearing the search must bring back the hidden rows and none of the deleted ones.
        mPage->onSearchTextChanged(QString());
        QCOMPARE(mPage->shownTasks(), hidden);
        for (const QString &file : hiddenFiles + shownFiles)
            QFile::remove(file);
    }

    void playingAMissingFileSaysSo()
    {
        // The message box blocks the call that opens it, so the answerer has to exist before; its
        // timer fires inside the box's own event loop. No converted file was created in this case.
        ModalAnswerer answerer;
        mPage->onDoubleClickedItem(mMgr->convertedTasks().first());
        QCOMPARE(answerer.messages, QStringList{QStringLiteral("File does not exist.")});
    }

    void rowsAreReadWithTheirFacts()
    {
        // The expected text follows from convertedTask with index 0: 215 seconds are 3 * 60 + 35,
        // read as 03:35, and 2097152 bytes are 2 * 1024 * 1024, read as 2.0MB. The name is that of
        // the converted file, not of the source.
        const SniffTask *task = mMgr->convertedTasks().first();
        QCOMPARE(mPage->taskModel()->indexOf(task).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Live Set.mp3, 03:35, 2.0MB, mp3, 320Kb/s"));
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestConvertedPage)
#include "tst_convertedpage.moc"
