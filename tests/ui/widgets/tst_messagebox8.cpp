/*
 * Checks what MessageBox8 and askUser() return for clicks, keys and closing, and how the box is
 * set up. A modal call blocks the test, so whenBoxAppears() must be called beforehand: its timer
 * fires inside the box's own event loop and acts on the box from there. Results count buttons from
 * 1, and 0 stands for a box that was dismissed or is modeless.
 */
#include "tests/common/testenvironment.h"
#include "ui/widgets/messagebox8.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Waits for the modal message box to appear, then acts on it as the user would.
void whenBoxAppears(std::function<void(MessageBox8 *)> act)
{
    // Allocated on the heap because this function returns before the box exists; the timer deletes
    // itself once it has found the box.
    auto *poll = new QTimer;
    poll->setInterval(20);
    // Captured by value, as both parameters are gone by the time the timer fires.
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto *box = qobject_cast<MessageBox8 *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before acting, since the action may run the event loop and would otherwise be
        // started again by the next tick. Deletion is deferred because the timer is still emitting
        // its signal.
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start();
}

QList<QPushButton *> buttonsOf(MessageBox8 *box)
{
    QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
    // Sorted by position to get the order the user sees. The box must already be laid out, which
    // holds for the visible box passed in by whenBoxAppears().
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    return buttons;
}

} // namespace

class TestMessageBox8 : public QObject
{
    Q_OBJECT

private slots:
    void result_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("defaultIndex");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");

        const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
        const QStringList three{QStringLiteral("Cancel"), QStringLiteral("Download playlist"),
                                QStringLiteral("Download clip")};
        QTest::newRow("click first") << ab << -1 << "click 1" << 1;
        QTest::newRow("click second") << ab << -1 << "click 2" << 2;
        QTest::newRow("click third of three") << three << -1 << "click 3" << 3;
        QTest::newRow("close button") << ab << -1 << "close" << 0;
        QTest::newRow("escape") << ab << -1 << "escape" << 0;
        // An index of -1 means no explicit default, and Enter then takes the last button, here
        // number 2 of 2.
        QTest::newRow("enter takes the last button by default") << ab << -1 << "enter" << 2;
        // The default index counts from 0 while the result counts from 1, so index 0 gives 1.
        QTest::newRow("enter takes the given default") << three << 0 << "enter" << 1;
        QTest::newRow("single button") << QStringList{QStringLiteral("OK")} << -1 << "click 1" << 1;
    }

    void result()
    {
        QFETCH(QStringList, buttons);
        QFETCH(int, defaultIndex);
        QFETCH(QString, action);
        QFETCH(int, expected);

        QStringList seenTexts;
        // Capturing locals by reference works because the modal showMessage() below returns only
        // after this callback has closed the box.
        whenBoxAppears([&](MessageBox8 *box) {
            for (QPushButton *button : buttonsOf(box))
                seenTexts << button->text();
            // For "click 3", mid(6) gives "3", which becomes list index 2.
            if (action.startsWith(QLatin1String("click")))
                QTest::mouseClick(buttonsOf(box).at(action.mid(6).toInt() - 1), Qt::LeftButton);
            else if (action == QLatin1String("close"))
                box->close();
            else if (action == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (action == QLatin1String("enter"))
                QTest::keyClick(box, Qt::Key_Return);
        });
        MessageBox8 box;
        QCOMPARE(box.showMessage(QStringLiteral("Question?"), buttons, defaultIndex, true), expected);
        QCOMPARE(seenTexts, buttons); // in list order, left to right
    }

    void askUserRunsStayOnTopBox()
    {
        int minimumWidth = 0;
        Qt::WindowFlags flags;
        QString text;
        whenBoxAppears([&](MessageBox8 *box) {
            // askUser() creates the box itself and hands back just a number, so its properties are
            // copied while it is still open.
            minimumWidth = box->minimumWidth();
            flags = box->windowFlags();
            text = box->messageLabel()->text();
            QTest::mouseClick(buttonsOf(box).first(), Qt::LeftButton);
        });
        const int result = askUser(QStringLiteral("File does not exist."),
                                   {QStringLiteral("Cancel"), QStringLiteral("OK")}, -1, 420);
        QCOMPARE(result, 1);
        QCOMPARE(text, QStringLiteral("File does not exist."));
        QCOMPARE(minimumWidth, 420);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    }

    void modelessBoxReturnsAtOnce()
    {
        MessageBox8 box;
        // With the last argument false the call returns 0 without waiting, and the box stays open.
        QCOMPARE(box.showMessage(QStringLiteral("Working"), {QStringLiteral("OK")}, -1, false), 0);
        QVERIFY(box.isVisible());
        QCOMPARE(box.layout()->sizeConstraint(), QLayout::SetFixedSize);
    }

    // Half a second after it appears the box keeps its size.
    void sizeFixedAfterAppearing()
    {
        MessageBox8 box;
        box.setLabelWidth(390);
        QCOMPARE(box.messageLabel()->width(), 390);
        box.show();
        // Checked before the event loop gets time to run the delayed step, so the box must still
        // be resizable here; the next line then waits until both limits agree.
        QVERIFY(box.minimumSize() != box.maximumSize());
        QTRY_COMPARE_WITH_TIMEOUT(box.minimumSize(), box.maximumSize(), 10000);
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestMessageBox8)
#include "tst_messagebox8.moc"
