/*
 * Checks how nineSlicePieces() cuts an image into pieces and how ImageButton picks, paints and
 * reports its states. The painting tests give the button generated pixmaps with known colours,
 * draw it into an image with render() and compare single pixels, so a colour tells which image or
 * part of it was used. Hover and press are produced by events sent straight to the button, and
 * their order matters because the painted state depends on what came before.
 */
#include "tests/common/testenvironment.h"
#include "ui/widgets/imagebutton.h"
#include "ui/widgets/nineslice.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

// QTest keeps column values by metatype, so these types must be declared before addColumn() and
// QFETCH use them.
Q_DECLARE_METATYPE(QVector<QRect>)
Q_DECLARE_METATYPE(QMargins)

namespace {

// A 10 x 10 image: a 2-pixel red frame around a green centre, so corners, edges and centre
// can be told apart after painting.
QPixmap framedImage(qreal ratio = 1.0)
{
    // At ratio 2 the image has 20 x 20 pixels with a frame 4 pixels wide, but the device pixel
    // ratio set below makes it count as 10 x 10 with a frame of 2.
    QImage image(QSize(10, 10) * ratio, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.fillRect(QRectF(QPointF(2, 2) * ratio, QSizeF(6, 6) * ratio), Qt::green);
    // Painting has to end before the image is converted, as the painter is still active on it
    // until then.
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap solid(const QColor &color)
{
    // One flat colour survives slicing and stretching unchanged, so a single pixel identifies the
    // image painted.
    QPixmap pixmap(8, 8);
    pixmap.fill(color);
    return pixmap;
}

QImage render(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents. Clearing it makes a pixel the widget leaves unpainted
    // read as fully transparent.
    image.fill(Qt::transparent);
    // Without the DrawWindowBackground flag the widget's background is not filled in, which would
    // otherwise hide that nothing was painted.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestImageButton : public QObject
{
    Q_OBJECT

private slots:
    void nineSliceGeometry_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QRect>("target");
        QTest::addColumn<QVector<QRect>>("sources");
        QTest::addColumn<QVector<QRect>>("targets");

        QTest::newRow("no margins: one stretched piece")
            << QSize(10, 10) << QMargins() << QRect(0, 0, 40, 20)
            << QVector<QRect>{{0, 0, 10, 10}} << QVector<QRect>{{0, 0, 40, 20}};
        // The left and right margins need 3 + 3 = 6 pixels but the target is 5 wide, so slicing is
        // given up in both directions, even though the height of 20 would suffice.
        QTest::newRow("target narrower than the margins: one stretched piece")
            << QSize(10, 10) << QMargins(3, 3, 3, 3) << QRect(0, 0, 5, 20)
            << QVector<QRect>{{0, 0, 10, 10}} << QVector<QRect>{{0, 0, 5, 20}};
        // Pieces come row by row, left to right. The middle source band is 10 - 2 - 2 = 6 pixels;
        // it stretches to 40 - 2 - 2 = 36 across and 20 - 2 - 2 = 16 down.
        QTest::newRow("nine pieces, corners unscaled")
            << QSize(10, 10) << QMargins(2, 2, 2, 2) << QRect(0, 0, 40, 20)
            << QVector<QRect>{{0, 0, 2, 2}, {2, 0, 6, 2}, {8, 0, 2, 2},
                              {0, 2, 2, 6}, {2, 2, 6, 6}, {8, 2, 2, 6},
                              {0, 8, 2, 2}, {2, 8, 6, 2}, {8, 8, 2, 2}}
            << QVector<QRect>{{0, 0, 2, 2}, {2, 0, 36, 2}, {38, 0, 2, 2},
                              {0, 2, 2, 16}, {2, 2, 36, 16}, {38, 2, 2, 16},
                              {0, 18, 2, 2}, {2, 18, 36, 2}, {38, 18, 2, 2}};
        // Margins that just fit still give nine pieces. The middle band would be 4 - 2 - 2 = 0
        // wide and is raised to 1, so the last column starts at 5 + 2 + 1 = 8. The target's offset
        // of 5 is carried into the pieces.
        QTest::newRow("target exactly the margins: middle bands keep one pixel")
            << QSize(10, 10) << QMargins(2, 2, 2, 2) << QRect(5, 5, 4, 4)
            << QVector<QRect>{{0, 0, 2, 2}, {2, 0, 6, 2}, {8, 0, 2, 2},
                              {0, 2, 2, 6}, {2, 2, 6, 6}, {8, 2, 2, 6},
                              {0, 8, 2, 2}, {2, 8, 6, 2}, {8, 8, 2, 2}}
            << QVector<QRect>{{5, 5, 2, 2}, {7, 5, 1, 2}, {8, 5, 2, 2},
                              {5, 7, 2, 1}, {7, 7, 1, 1}, {8, 7, 2, 1},
                              {5, 8, 2, 2}, {7, 8, 1, 2}, {8, 8, 2, 2}};
        // Bands of zero width or height yield no piece: with no right, top or bottom margin one
        // row of two remains, with 10 - 3 = 7 source pixels stretched to 30 - 3 = 27.
        QTest::newRow("left margin only: two columns")
            << QSize(10, 10) << QMargins(3, 0, 0, 0) << QRect(0, 0, 30, 10)
            << QVector<QRect>{{0, 0, 3, 10}, {3, 0, 7, 10}}
            << QVector<QRect>{{0, 0, 3, 10}, {3, 0, 27, 10}};
    }

    void nineSliceGeometry()
    {
        QFETCH(QSize, image);
        QFETCH(QMargins, margins);
        QFETCH(QRect, target);
        QFETCH(QVector<QRect>, sources);
        QFETCH(QVector<QRect>, targets);

        const auto pieces = nineSlicePieces(image, margins, target);
        QVector<QRect> actualSources, actualTargets;
        for (const NineSlicePiece &piece : pieces) {
            actualSources << piece.source;
            actualTargets << piece.target;
        }
        // The vectors are compared in order, so a change in the order of the pieces fails here
        // even if the geometry is the same.
        QCOMPARE(actualSources, sources);
        QCOMPARE(actualTargets, targets);
    }

    // The frame stays 2 pixels wide however large the button, at either pixel density.
    void paintsSharpFrame_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }

    void paintsSharpFrame()
    {
        QFETCH(qreal, ratio);
        ImageButton button;
        button.resize(60, 30);
        button.setImages(framedImage(ratio), QPixmap(), QPixmap(), QPixmap(), QMargins(2, 2, 2, 2));
        const QImage image = render(&button);
        // The red probes lie within the outer 2 pixels, the last at 58 of 0 to 59 and 28 of 0 to
        // 29. The green ones start at (3, 3): stretching the whole image would make the left frame
        // 2 * 60 / 10 = 12 pixels wide and turn that pixel red.
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(1, 15)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(58, 28)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(3, 3)), QColor(Qt::green));
        QCOMPARE(QColor(image.pixel(30, 15)), QColor(Qt::green));
        QCOMPARE(QColor(image.pixel(56, 26)), QColor(Qt::green));
    }

    void paintedState_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("painted");

        QTest::newRow("normal") << false << true << false << false << QColor(Qt::red);
        QTest::newRow("hovered") << false << true << true << false << QColor(Qt::green);
        QTest::newRow("hovered and pressed") << false << true << true << true << QColor(Qt::blue);
        // A held button shows the pressed image only while hovered; after a leave it falls back to
        // normal.
        QTest::newRow("pressed after leaving") << false << true << false << true << QColor(Qt::red);
        QTest::newRow("disabled") << false << false << true << false << QColor(Qt::gray);
        // A checked button uses the pressed image, blue here, and does so even when disabled.
        QTest::newRow("checked wins over disabled") << true << false << false << false << QColor(Qt::blue);
    }

    void paintedState()
    {
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        QFETCH(bool, hovered);
        QFETCH(bool, pressed);
        QFETCH(QColor, painted);

        ImageButton button;
        button.resize(20, 20);
        button.setCheckable(true);
        button.setImages(solid(Qt::red), solid(Qt::green), solid(Qt::blue), solid(Qt::gray),
                         QMargins(1, 1, 1, 1));
        // Away from the pointer, so that only this case's events hover the button.
        QCursor::setPos(0, 0);
        button.move(200, 200);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.setChecked(checked);
        // Sent in both cases, so the hover state is set explicitly and does not depend on where
        // the pointer is.
        QEvent crossing(hovered ? QEvent::Enter : QEvent::Leave);
        QApplication::sendEvent(&button, &crossing);
        if (pressed)
            QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // Disabling comes last, so the "disabled" row covers a button that was already hovered
        // when it was disabled.
        button.setEnabled(enabled);
        QCOMPARE(QColor(render(&button).pixel(10, 10)), painted);
    }

    void missingStateImageFallsBackToColour()
    {
        ImageButton button;
        button.resize(20, 20);
        button.setImages(solid(Qt::red), QPixmap(), QPixmap(), QPixmap(), QMargins(1, 1, 1, 1));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
        // The state is Hover even without an image for it; the red normal image is not used as a
        // substitute.
        QCOMPARE(button.paintedState(), ImageButton::Hover);
        // No hover image and no hover colour: nothing is painted.
        QCOMPARE(render(&button).pixel(10, 10), qRgba(0, 0, 0, 0));

        // Colours follow the same order as the images, so the second one is for hovering.
        button.setColors(QColor(), QColor(Qt::yellow), QColor(), QColor());
        QCOMPARE(QColor(render(&button).pixel(10, 10)), QColor(Qt::yellow));
    }

    void hoverAndPressSignals()
    {
        ImageButton button;
        button.resize(40, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy moveIn(&button, &ImageButton::mouseMoveIn);
        QSignalSpy moveOut(&button, &ImageButton::mouseMoveOut);
        QSignalSpy down(&button, &ImageButton::mousePressDown);
        QSignalSpy up(&button, &ImageButton::mousePressUp);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);

        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(moveIn.count(), 1);
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(down.count(), 1);
        // Mouse tracking is on while the button is held and off again after the release below.
        QVERIFY(button.hasMouseTracking());
        QCOMPARE(button.paintedState(), ImageButton::Pressed);

        // Dragging out of the button while pressed shows it as no longer hovered.
        QMouseEvent outside(QEvent::MouseMove, QPointF(60, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // (60, 60) lies outside the 40 x 40 button. The event names no button as its cause but
        // keeps the left one held, as a real drag does.
        QApplication::sendEvent(&button, &outside);
        QCOMPARE(moveOut.count(), 1);
        QCOMPARE(button.paintedState(), ImageButton::Normal);
        QMouseEvent back(QEvent::MouseMove, QPointF(20, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &back);
        // Coming back counts as entering again, so the signal is emitted a second time without an
        // Enter event.
        QCOMPARE(moveIn.count(), 2);

        QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(up.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!button.hasMouseTracking());
        // The release happened inside the button, so it returns to Hover and not to Normal.
        QCOMPARE(button.paintedState(), ImageButton::Hover);
    }

    void uncheckingClearsPressed()
    {
        ImageButton button;
        button.setCheckable(true);
        button.resize(20, 20);
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(button.isPressedDown());
        // The press is never released, so the pressed flag is still set. The button must be
        // checked first, because setChecked(false) on an unchecked button changes nothing and
        // emits no toggled().
        button.setChecked(true);
        button.setChecked(false);
        QVERIFY(!button.isPressedDown());
    }

    void toolTipReachesIconLabel()
    {
        ImageButton button;
        button.setToolTip(QStringLiteral("Resume"));
        QCOMPARE(button.toolTip(), QStringLiteral("Resume"));
        // The icon label is a widget of its own, so the text has to be set on it too.
        QCOMPARE(button.iconLabel()->toolTip(), QStringLiteral("Resume"));
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestImageButton)
#include "tst_imagebutton.moc"
