#include "tests/common/testenvironment.h"
#include "ui/main/framelesswindow.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

Q_DECLARE_METATYPE(FrameHit)

namespace {

// Counts the presses and releases a widget receives.
class PressRecorder : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

// A window like the main window: a caption strip on top with a registered container and a
// button, and a plain contents area below.
struct Fixture
{
    Fixture()
    {
        window.setGeometry(200, 150, 500, 400);
        auto *central = new QWidget(&window);
        auto *layout = new QVBoxLayout(central);
        layout->setContentsMargins(10, 10, 10, 10);
        caption = new QWidget(central);
        caption->setFixedHeight(60);
        container = new PressRecorder(caption);
        container->setGeometry(0, 0, 100, 60);
        button = new QPushButton(QStringLiteral("Go"), caption);
        button->setGeometry(300, 10, 80, 40);
        layout->addWidget(caption);
        layout->addStretch();
        window.setCentralWidget(central);
        window.setCaptionWidget(caption);
        window.addCaptionChild(container);
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    QWindow *handle() const { return window.windowHandle(); }
    // A point of a child in the window's own coordinates, where QWindow events are aimed.
    QPoint at(QWidget *widget, const QPoint &pos) const { return widget->mapTo(&window, pos); }

    CFramelessWindow window;
    QWidget *caption = nullptr;
    PressRecorder *container = nullptr;
    QPushButton *button = nullptr;
};

// Offscreen windows are always moved and resized by hand; on a real window system the window
// manager may take over the pointer instead.
bool movedByHandOnly()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Drags the pointer in window coordinates of the start; as the window follows the pointer,
// every later position is aimed at the same screen point the pointer would reach.
void drag(QWindow *window, const QPoint &from, const QPoint &to)
{
    const QPoint globalFrom = window->mapToGlobal(from);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    const QPoint step = (to - from) / 4;
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(window, window->mapFromGlobal(globalFrom + step * i));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier,
                        window->mapFromGlobal(globalFrom + step * 4));
}

} // namespace

class TestFramelessWindow : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CFramelessWindow window;
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(window.isResizeEnabled());
        QCOMPARE(window.resizeBorderWidth(), 5);
        window.setResizeBorderWidth(0);
        QCOMPARE(window.resizeBorderWidth(), 1);
        window.setResizeEnabled(false);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!window.isVisible());

        auto *caption = new QWidget(&window);
        window.setCaptionWidget(caption);
        window.addCaptionChild(caption);
        window.addCaptionChild(caption);
        window.addCaptionChild(nullptr);
        QCOMPARE(window.captionChildren().size(), 1);
        delete caption;
        QCOMPARE(window.captionWidget(), nullptr);
    }

    void resizeCursors_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("cursor");

        QTest::newRow("right edge") << QPoint(497, 200) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom right corner") << QPoint(497, 397) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top edge") << QPoint(250, 2) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom left corner") << QPoint(2, 397) << int(Qt::SizeBDiagCursor);
        QTest::newRow("contents") << QPoint(250, 200) << int(Qt::ArrowCursor);
    }

    void resizeCursors()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, cursor);
        Fixture f;
        QVERIFY(f.show());
        QTest::mouseMove(f.handle(), pos);
        QTRY_COMPARE(int(f.window.cursor().shape()), cursor);
        // Back inside, the window's own cursor returns.
        QTest::mouseMove(f.handle(), QPoint(250, 200));
        QTRY_COMPARE(int(f.window.cursor().shape()), int(Qt::ArrowCursor));
    }

    void hitTestFollowsCaptionRules_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<FrameHit>("expected");
        QTest::newRow("empty caption") << "caption" << FrameHit::Caption;
        QTest::newRow("registered child") << "container" << FrameHit::Caption;
        QTest::newRow("button in the caption") << "button" << FrameHit::Client;
        QTest::newRow("contents") << "contents" << FrameHit::Client;
        QTest::newRow("right band") << "right" << FrameHit::Right;
    }

    void hitTestFollowsCaptionRules()
    {
        QFETCH(QString, where);
        QFETCH(FrameHit, expected);
        Fixture f;
        QVERIFY(f.show());
        QPoint local;
        if (where == QLatin1String("caption"))
            local = f.at(f.caption, QPoint(200, 30));
        else if (where == QLatin1String("container"))
            local = f.at(f.container, QPoint(50, 30));
        else if (where == QLatin1String("button"))
            local = f.at(f.button, QPoint(40, 20));
        else if (where == QLatin1String("contents"))
            local = QPoint(250, 300);
        else
            local = QPoint(498, 300);
        QCOMPARE(f.window.hitTest(f.window.mapToGlobal(local)), expected);
    }

    // Dragging the caption moves the window; the widget that took the press hears the
    // release even when the system takes over the pointer.
    void dragCaptionMovesWindow_data()
    {
        QTest::addColumn<bool>("onContainer");
        QTest::newRow("empty caption area") << false;
        QTest::newRow("registered child") << true;
    }

    void dragCaptionMovesWindow()
    {
        QFETCH(bool, onContainer);
        Fixture f;
        QVERIFY(f.show());
        const QPoint start = f.window.pos();
        const QPoint from = onContainer ? f.at(f.container, QPoint(50, 30)) : f.at(f.caption, QPoint(200, 30));
        drag(f.handle(), from, from + QPoint(40, 24));
        if (onContainer) {
            QCOMPARE(f.container->presses, 1);
            QCOMPARE(f.container->releases, 1);
        }
        if (movedByHandOnly()) {
            QTRY_COMPARE(f.window.pos(), start + QPoint(40, 24));
        } else {
            // Either by hand (no window manager) or by the window manager, which follows the
            // real pointer that this test does not move.
            QVERIFY2(f.window.pos() == start || f.window.pos() == start + QPoint(40, 24),
                     qPrintable(QStringLiteral("%1,%2").arg(f.window.x()).arg(f.window.y())));
        }
    }

    void buttonInCaptionStillClicks()
    {
        Fixture f;
        QVERIFY(f.show());
        QSignalSpy clicked(f.button, &QPushButton::clicked);
        const QPoint start = f.window.pos();
        const QPoint at = f.at(f.button, QPoint(40, 20));
        QTest::mouseClick(f.handle(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(f.window.pos(), start);
    }

    void dragEdgeResizes_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("fixedWidth");
        QTest::addColumn<QRect>("expected"); // relative to the starting geometry (200, 150, 500, 400)

        QTest::newRow("right edge") << QPoint(498, 200) << QPoint(40, 20) << false << QRect(0, 0, 540, 400);
        QTest::newRow("bottom right corner") << QPoint(498, 398) << QPoint(40, 20) << false << QRect(0, 0, 540, 420);
        QTest::newRow("left edge") << QPoint(1, 200) << QPoint(-40, 0) << false << QRect(-40, 0, 540, 400);
        QTest::newRow("fixed width: right edge does nothing") << QPoint(498, 200) << QPoint(40, 0) << true << QRect(0, 0, 500, 400);
        QTest::newRow("fixed width: bottom still resizes") << QPoint(250, 398) << QPoint(0, 20) << true << QRect(0, 0, 500, 420);
    }

    void dragEdgeResizes()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, delta);
        QFETCH(bool, fixedWidth);
        QFETCH(QRect, expected);
        Fixture f;
        if (fixedWidth)
            f.window.setFixedWidth(500);
        QVERIFY(f.show());
        if (!movedByHandOnly())
            QSKIP("a window manager resizes with the real pointer");
        const QRect start = f.window.geometry();
        drag(f.handle(), from, from + delta);
        const QRect wanted(start.topLeft() + expected.topLeft(), expected.size());
        QTRY_COMPARE(f.window.geometry(), wanted);
    }

    void doubleClickCaptionMaximisesAndRestores()
    {
        Fixture f;
        QVERIFY(f.show());
        const QPoint at = f.at(f.caption, QPoint(200, 30));
        const QRect normal = f.window.geometry();
        QTest::mouseDClick(f.handle(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(f.window.isMaximized());
        // The state changes at the request; a window manager applies it later. A restore asked
        // before that would be overtaken by the maximising.
        QTRY_VERIFY(f.window.geometry() != normal);
        QTest::mouseDClick(f.handle(), Qt::LeftButton, Qt::NoModifier, f.at(f.caption, QPoint(200, 30)));
        QTRY_VERIFY(!f.window.isMaximized());

        // Not on a button, and not when resizing is off.
        QTest::mouseDClick(f.handle(), Qt::LeftButton, Qt::NoModifier, f.at(f.button, QPoint(40, 20)));
        f.window.setResizeEnabled(false);
        QTest::mouseDClick(f.handle(), Qt::LeftButton, Qt::NoModifier, f.at(f.caption, QPoint(200, 30)));
        QVERIFY(!f.window.isMaximized()); // the handler answers the event at once

    }

    void marginsSurviveMaximiseAndRestore()
    {
        Fixture f;
        f.window.setContentsMargins(3, 4, 5, 6);
        QVERIFY(f.show());
        f.window.showMaximized();
        QTRY_VERIFY(f.window.isMaximized());
        // Frames the system may add while maximised never leak into what the owner sees.
        QCOMPARE(f.window.contentsMargins(), QMargins(3, 4, 5, 6));
        f.window.applyMaximizedFrames(QMargins(8, 8, 8, 8));
        QCOMPARE(f.window.contentsMargins(), QMargins(3, 4, 5, 6));
        int l = 0, t = 0, r = 0, b = 0;
        f.window.getContentsMargins(&l, &t, &r, &b);
        QCOMPARE(QMargins(l, t, r, b), QMargins(3, 4, 5, 6));
        f.window.showNormal();
        f.window.clearMaximizedFrames();
        QTRY_VERIFY(!f.window.isMaximized());
        QCOMPARE(f.window.contentsMargins(), QMargins(3, 4, 5, 6));
        QCOMPARE(f.window.QMainWindow::contentsMargins(), QMargins(3, 4, 5, 6));

        // Full screen from maximised drops the frames at once.
        f.window.showMaximized();
        QTRY_VERIFY(f.window.isMaximized());
        f.window.applyMaximizedFrames(QMargins(8, 8, 8, 8));
        f.window.showFullScreen();
        QCOMPARE(f.window.QMainWindow::contentsMargins(), QMargins(3, 4, 5, 6));
        QVERIFY(!f.window.isJustMaximized());
    }

    void maximisedWindowHasNoResizeBands()
    {
        Fixture f;
        QVERIFY(f.show());
        f.window.showMaximized();
        QTRY_VERIFY(f.window.isMaximized());
        const QRect g = f.window.frameGeometry();
        QCOMPARE(f.window.hitTest(QPoint(g.right(), g.center().y())), FrameHit::Client);
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestFramelessWindow)
#include "tst_framelesswindow.moc"
