/*
 * Tests the geometry of a window without a system frame as plain functions: which part of the
 * frame a point hits, which cursor and edges belong to that part, whether a point in the title
 * area may drag the window, and what rectangle a resize gives. No window is shown and no mouse is
 * moved; each table row supplies the numbers and the expected answer. The band and resize tables
 * each work from one fixed rectangle, so their rows can be checked by hand.
 */
#include "tests/common/testenvironment.h"
#include "ui/main/framelesshittest.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

// Lets FrameHit be a column type in the test tables; it has to stand before the first use with
// addColumn() or QFETCH.
Q_DECLARE_METATYPE(FrameHit)

class TestFramelessHitTest : public QObject
{
    Q_OBJECT

private slots:
    // Window at (100, 50), 400 x 300, bands of 5: x in [100, 105) and [495, 500),
    // y in [50, 55) and [345, 350).
    void bands_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("fixedWidth");
        QTest::addColumn<bool>("fixedHeight");
        QTest::addColumn<FrameHit>("expected");

        QTest::newRow("centre") << QPoint(300, 200) << true << false << false << FrameHit::Client;
        QTest::newRow("left edge") << QPoint(100, 200) << true << false << false << FrameHit::Left;
        // The pair around the inner limit: 100 + 5 = 105 is the first x outside the band, so 104
        // still hits the left edge and 105 does not.
        QTest::newRow("left band last pixel") << QPoint(104, 200) << true << false << false << FrameHit::Left;
        QTest::newRow("just inside the left band") << QPoint(105, 200) << true << false << false << FrameHit::Client;
        // The right band starts at 100 + 400 - 5 = 495 and ends at 499. The next row's neighbour,
        // 500, already lies outside the window and must give Client, not Right.
        QTest::newRow("right band first pixel") << QPoint(495, 200) << true << false << false << FrameHit::Right;
        QTest::newRow("right band last pixel") << QPoint(499, 200) << true << false << false << FrameHit::Right;
        QTest::newRow("right of the window") << QPoint(500, 200) << true << false << false << FrameHit::Client;
        QTest::newRow("top") << QPoint(300, 50) << true << false << false << FrameHit::Top;
        QTest::newRow("bottom") << QPoint(300, 349) << true << false << false << FrameHit::Bottom;
        QTest::newRow("below the window") << QPoint(300, 350) << true << false << false << FrameHit::Client;
        // In a corner both bands apply: 102 is within 100 to 104 and 52 within 50 to 54, so the
        // hit is the combination of the two.
        QTest::newRow("top left") << QPoint(102, 52) << true << false << false << FrameHit::TopLeft;
        QTest::newRow("top right") << QPoint(497, 52) << true << false << false << FrameHit::TopRight;
        QTest::newRow("bottom left") << QPoint(102, 347) << true << false << false << FrameHit::BottomLeft;
        QTest::newRow("bottom right") << QPoint(497, 347) << true << false << false << FrameHit::BottomRight;
        // Without resizing the bands vanish altogether, and the same points that hit an edge or a
        // corner above belong to the content.
        QTest::newRow("not resizable: right edge") << QPoint(497, 200) << false << false << false << FrameHit::Client;
        QTest::newRow("not resizable: corner") << QPoint(497, 347) << false << false << false << FrameHit::Client;
        QTest::newRow("fixed width: right edge") << QPoint(497, 200) << true << true << false << FrameHit::Client;
        QTest::newRow("fixed width: bottom") << QPoint(300, 347) << true << true << false << FrameHit::Bottom;
        // A fixed width removes only the left and right bands. The corner at (497, 347) then keeps
        // its vertical half and acts as the bottom edge, so the height can still be changed from
        // there.
        QTest::newRow("fixed width: corner is the bottom") << QPoint(497, 347) << true << true << false << FrameHit::Bottom;
        QTest::newRow("fixed width: top corner is the top") << QPoint(102, 52) << true << true << false << FrameHit::Top;
        // The reverse case: with the height fixed, the same corner keeps its horizontal half, and
        // a point on the top band alone gives Client.
        QTest::newRow("fixed height: corner is the right") << QPoint(497, 347) << true << false << true << FrameHit::Right;
        QTest::newRow("fixed height: top") << QPoint(300, 52) << true << false << true << FrameHit::Client;
        // With both directions fixed nothing of the corner is left, although resizable is still
        // true.
        QTest::newRow("fixed both: corner") << QPoint(497, 347) << true << true << true << FrameHit::Client;
    }

    void bands()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, resizable);
        QFETCH(bool, fixedWidth);
        QFETCH(bool, fixedHeight);
        QFETCH(FrameHit, expected);

        FrameBands bands;
        // QRect takes position and size, so the last pixels inside are x = 499 and y = 349.
        bands.window = QRect(100, 50, 400, 300);
        bands.border = 5;
        bands.resizable = resizable;
        bands.fixedWidth = fixedWidth;
        bands.fixedHeight = fixedHeight;
        QCOMPARE(frameBandHit(bands, pos), expected);
    }

    void cursors_data()
    {
        QTest::addColumn<FrameHit>("hit");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("edges");

        // Neither the content nor the caption resizes anything, so both keep the arrow and have no
        // edges.
        QTest::newRow("client") << FrameHit::Client << int(Qt::ArrowCursor) << 0;
        QTest::newRow("caption") << FrameHit::Caption << int(Qt::ArrowCursor) << 0;
        QTest::newRow("right") << FrameHit::Right << int(Qt::SizeHorCursor) << int(Qt::RightEdge);
        QTest::newRow("left") << FrameHit::Left << int(Qt::SizeHorCursor) << int(Qt::LeftEdge);
        QTest::newRow("top") << FrameHit::Top << int(Qt::SizeVerCursor) << int(Qt::TopEdge);
        QTest::newRow("bottom") << FrameHit::Bottom << int(Qt::SizeVerCursor) << int(Qt::BottomEdge);
        // The two diagonal cursors go by opposite corners: SizeFDiagCursor for top left and bottom
        // right, SizeBDiagCursor for top right and bottom left. Swapping them would show a cursor
        // at right angles to the drag.
        QTest::newRow("bottom right") << FrameHit::BottomRight << int(Qt::SizeFDiagCursor)
                                      << int(Qt::BottomEdge | Qt::RightEdge);
        QTest::newRow("top left") << FrameHit::TopLeft << int(Qt::SizeFDiagCursor)
                                  << int(Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("top right") << FrameHit::TopRight << int(Qt::SizeBDiagCursor)
                                   << int(Qt::TopEdge | Qt::RightEdge);
        QTest::newRow("bottom left") << FrameHit::BottomLeft << int(Qt::SizeBDiagCursor)
                                     << int(Qt::BottomEdge | Qt::LeftEdge);
    }

    void cursors()
    {
        QFETCH(FrameHit, hit);
        QFETCH(int, cursor);
        QFETCH(int, edges);
        // Compared as integers because the table stores cursor and edges in int columns.
        QCOMPARE(int(cursorOf(hit)), cursor);
        QCOMPARE(int(edgesOf(hit)), edges);
    }

    // Caption widget 300 x 40 holding a registered container (0..99) with a label inside
    // it, and a button (200..259) that must keep its clicks.
    void caption_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("withCaption");
        QTest::addColumn<FrameHit>("expected");

        QTest::newRow("empty caption area") << QPoint(150, 20) << true << FrameHit::Caption;
        // At y = 5 the point is above the label, which starts at y = 15, so it meets the
        // registered container itself.
        QTest::newRow("registered child") << QPoint(50, 5) << true << FrameHit::Caption;
        // At (50, 20) the label covers the container. Registration does not pass on to children,
        // so the point counts as content although the container around it is registered.
        QTest::newRow("unregistered grandchild") << QPoint(50, 20) << true << FrameHit::Client;
        QTest::newRow("button") << QPoint(210, 20) << true << FrameHit::Client;
        QTest::newRow("outside the caption") << QPoint(150, 60) << true << FrameHit::Client;
        // Positions are relative to the caption widget, so a negative x lies outside it.
        QTest::newRow("left of the caption") << QPoint(-1, 20) << true << FrameHit::Client;
        // The same point as in the first row, now with a null caption: the function must accept
        // that and answer Client.
        QTest::newRow("no caption widget") << QPoint(150, 20) << false << FrameHit::Client;
    }

    void caption()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, withCaption);
        QFETCH(FrameHit, expected);

        QWidget caption;
        caption.resize(300, 40);
        // The children have the caption as their ancestor and are deleted with it when the test
        // returns.
        auto *container = new QWidget(&caption);
        container->setGeometry(0, 0, 100, 40);
        auto *inner = new QWidget(container);
        // Relative to the container, which sits at the caption's origin: the label covers x 20 to
        // 79 and y 15 to 24.
        inner->setGeometry(20, 15, 60, 10);
        auto *button = new QPushButton(&caption);
        button->setGeometry(200, 0, 60, 40);
        // Only the container is passed as registered; the label and the button are left out on
        // purpose of the cases above.
        QCOMPARE(captionHit(withCaption ? &caption : nullptr, {container}, pos), expected);
    }

    void resizing_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");

        // Start at (100, 100), 400 x 300; minimum 200 x 150, maximum 600 x 500.
        QTest::newRow("right grows") << int(Qt::RightEdge) << QPoint(50, 9) << QRect(100, 100, 450, 300);
        // 400 + 500 would be 900, so the width stops at the maximum of 600. In the row before, the
        // vertical 9 of the movement is ignored because only the right edge is dragged.
        QTest::newRow("right beyond maximum") << int(Qt::RightEdge) << QPoint(500, 0) << QRect(100, 100, 600, 300);
        // Dragging the left edge moves x and changes the width by the same amount: x becomes 150
        // and the width 350, leaving the right side at 500.
        QTest::newRow("left shrinks, right stays") << int(Qt::LeftEdge) << QPoint(50, 0) << QRect(150, 100, 350, 300);
        // 400 - 350 would be 50, below the minimum of 200. The width is limited first and x
        // follows from it, 500 - 200 = 300; adding the movement to x would give 450 and push the
        // right side along.
        QTest::newRow("left below minimum") << int(Qt::LeftEdge) << QPoint(350, 0) << QRect(300, 100, 200, 300);
        // Moving up by 40 takes 40 from y and adds it to the height, so the bottom stays at 400.
        QTest::newRow("top grows upwards") << int(Qt::TopEdge) << QPoint(0, -40) << QRect(100, 60, 400, 340);
        // 300 - 290 leaves 10, raised to the minimum of 150. The top is not being dragged, so y
        // stays at 100.
        QTest::newRow("bottom below minimum") << int(Qt::BottomEdge) << QPoint(0, -290) << QRect(100, 100, 400, 150);
        QTest::newRow("bottom right corner") << int(Qt::BottomEdge | Qt::RightEdge) << QPoint(10, 20)
                                             << QRect(100, 100, 410, 320);
        // Both directions at once: x and y go to 90 and 80, the size grows by 10 and 20, and the
        // bottom right corner stays in place.
        QTest::newRow("top left corner") << int(Qt::TopEdge | Qt::LeftEdge) << QPoint(-10, -20)
                                         << QRect(90, 80, 410, 320);
    }

    void resizing()
    {
        QFETCH(int, edges);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        // The movement is applied to the rectangle passed in, followed by the minimum and then the
        // maximum size. The table holds the edges as int, hence the conversion back to Qt::Edges.
        QCOMPARE(resizedGeometry(QRect(100, 100, 400, 300), Qt::Edges(edges), delta,
                                 QSize(200, 150), QSize(600, 500)),
                 expected);
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestFramelessHitTest)
#include "tst_framelesshittest.moc"
