/*
 * Builds real models, proxies and views in memory and checks them through their public calls, with
 * no pages, manager or network involved. Each case makes its own TaskListModel and parents its
 * SniffTask objects to it, so the tasks go away with the model and no state passes from one case
 * to the next. Search cases read the model through a TaskFilterProxy, while the click case drives
 * a shown TaskListView whose geometry comes from OneButtonPainter. Row numbers and click points in
 * the checks depend on the order in which tasks are added.
 */
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"
#include "ui/widgets/taskfilterproxy.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"
#include "ui/widgets/taskrowpainter.h"

#include <QApplication>
#include <QSignalSpy>

namespace {

QString str(const char *text)
{
    return QString::fromUtf8(text);
}

QStringList strs(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list += str(text);
    return list;
}

// One button at the right of every row.
class OneButtonPainter : public TaskRowPainter
{
public:
    int rowHeight() const override { return 60; }
    void paintRow(QPainter *, const QRect &, const TaskRowData &, const TaskRowState &) const override {}
    // With a row height of 60, a 32 pixel button placed 14 below the top leaves 14 under it as
    // well, since 14 + 32 + 14 = 60. The position follows the row's rectangle, so each row has its
    // button in its own place.
    QVector<TaskRowButton> buttons(const QRect &rect, const TaskRowData &, const TaskRowState &) const override
    {
        TaskRowButton button;
        button.id = 7;
        button.rect = QRect(rect.right() - 40, rect.top() + 14, 32, 32);
        button.toolTip = QStringLiteral("Pause");
        return {button};
    }
};

} // namespace

// The list pieces shared by the task pages: rows found by task, search on cached titles,
// clicks on painted buttons.
class TestTaskList : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreFoundAfterInsertsAndRemovals()
    {
        TaskListModel model;
        QList<SniffTask *> tasks;
        for (int i = 0; i < 5; ++i)
            tasks += new SniffTask(&model);
        // Starts with a middle slice so that the next two calls have to add at both ends and shift
        // rows that are already known.
        model.setTasks(tasks.mid(1, 3));        // 1 2 3
        model.insertTask(0, tasks.at(0));       // 0 1 2 3
        model.appendTask(tasks.at(4));          // 0 1 2 3 4
        model.removeTask(tasks.at(2));          // 0 1 3 4
        model.insertTask(0, tasks.at(0));       // already there: unchanged
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.rowOf(tasks.at(0)), 0);
        // Task 3 stood in row 3 and moved up when task 2 went, so a row number remembered from
        // before the removal would fail here.
        QCOMPARE(model.rowOf(tasks.at(3)), 2);
        QCOMPARE(model.rowOf(tasks.at(4)), 3);
        // A task that is no longer listed gives -1, not its former row.
        QCOMPARE(model.rowOf(tasks.at(2)), -1);
        QCOMPARE(model.tasks(), (QList<SniffTask *>{tasks.at(0), tasks.at(1), tasks.at(3), tasks.at(4)}));
    }

    // The titles are set on the rows, or read from the tasks' records when first needed.
    void searchMatchesEveryWordInAnyCase_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("readFromTasks");
        for (bool read : {false, true}) {
            const char *way = read ? " (read from the tasks)" : "";
            auto row = [way](const char *name) -> QTestData & { return QTest::newRow(qPrintable(str(name) + str(way))); };
            row("empty") << QString() << strs({"Live Mix 2020", "mix of the night", "<b>LIVE</b> and mixed"}) << read;
            // The second title, "mix of the night", has one of the two words and drops out, while
            // "mixed" counts as a match for "mix": words match inside longer ones.
            row("two words") << str("live mix") << strs({"Live Mix 2020", "<b>LIVE</b> and mixed"}) << read;
            row("two blanks") << str("live  mix") << strs({"Live Mix 2020", "<b>LIVE</b> and mixed"}) << read;
            row("upper case") << str("NIGHT") << strs({"mix of the night"}) << read;
            row("none") << str("jazz") << QStringList() << read;
        }
    }

    void searchMatchesEveryWordInAnyCase()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        QFETCH(bool, readFromTasks);
        TaskListModel model;
        // The reader goes in before the first task is appended, and in this mode setTitle is never
        // called, so the record is the one source of the title.
        if (readFromTasks)
            model.setTitleReader([](const SniffTask *task) { return task->title(); });
        TaskFilterProxy proxy;
        proxy.setTaskModel(&model);
        const QStringList titles = strs({"Live Mix 2020", "mix of the night", "<b>LIVE</b> and mixed"});
        for (const QString &title : titles) {
            auto *task = new SniffTask(&model);
            // The title is pasted into the JSON without escaping, so test titles must not hold
            // quotes or backslashes.
            task->mSniffInfo = "{\"type\":\"sniff\",\"msg\":{\"title\":\"" + title.toUtf8() + "\"}}";
            model.appendTask(task);
            if (!readFromTasks)
                model.setTitle(task, title);
        }
        proxy.setSearchText(search);
        // Collecting the titles in proxy order checks two things at once: which rows pass, and
        // that they keep the model's order.
        QStringList result;
        for (int row = 0; row < proxy.rowCount(); ++row)
            result += proxy.index(row, 0).data().toString();
        QCOMPARE(result, shown);
    }

    void aTitleArrivingLaterIsFilteredToo()
    {
        TaskListModel model;
        TaskFilterProxy proxy;
        proxy.setTaskModel(&model);
        auto *task = new SniffTask(&model);
        model.appendTask(task);
        proxy.setSearchTextLater(QStringLiteral("night"));
        QCOMPARE(proxy.rowCount(), 1); // not yet: typing may go on
        // The task has no title yet, so "night" hides it once the delayed search takes effect.
        QTRY_COMPARE(proxy.rowCount(), 0);
        model.setTitle(task, QStringLiteral("Night Radio"));
        // Compared at once, without waiting: a title change has to refilter the row immediately,
        // unlike typed text.
        QCOMPARE(proxy.rowCount(), 1);
    }

    void aPressAndReleaseOnAPaintedButtonClicksIt()
    {
        TaskListModel model;
        auto *first = new SniffTask(&model);
        auto *second = new SniffTask(&model);
        model.setTasks({first, second});
        TaskListView view;
        view.setTaskModel(&model);
        view.setRowPainter(std::make_unique<OneButtonPainter>());
        view.resize(500, 300);
        view.show();
        // The button rectangle and mouse positions below rely on a window that has been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy clicks(&view, &TaskListView::buttonClicked);

        // 7 is the id that OneButtonPainter gives its button; the same id has to come back in the
        // signal.
        const QRect button = view.buttonRect(second, 7);
        QVERIFY(!button.isEmpty());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, button.center());
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).value<SniffTask *>(), second);
        QCOMPARE(clicks.at(0).at(1).toInt(), 7);
        QVERIFY(!view.hasSelection()); // a button click does not select its row

        // Released elsewhere: no click.
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, button.center());
        // The point (5, 5) lies in the first row, far left of its button, which starts 40 pixels
        // before the right edge.
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // Still the one click from before, as the spy counts from the start of the test.
        QCOMPARE(clicks.size(), 1);

        // A click on the row itself selects it.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(view.selectedTasks(), QList<SniffTask *>{first});
    }

    void theRowReadsAsTitleAndStatus()
    {
        TaskListModel model;
        auto *task = new SniffTask(&model);
        model.appendTask(task);
        model.setTitle(task, QStringLiteral("Night Radio"));
        model.setStatusText(task, QStringLiteral("Paused"));
        QCOMPARE(model.index(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Night Radio, Paused"));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is declared in a .cpp file.
TUNAVO_TEST_MAIN_WIDGETS(TestTaskList)
#include "tst_tasklist.moc"
