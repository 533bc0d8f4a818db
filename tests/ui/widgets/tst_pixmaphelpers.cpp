/*
 * Builds small images with known colours, passes them through tintPixmap, setLabelPixmap or
 * coverPixmap, and reads sizes, ratios and pixels back. The tint check is table-driven: its _data
 * slot fills rows that QFETCH reads by column name, while the other slots make their own input. No
 * state is shared between the slots, so their order does not matter.
 */
#include "tests/common/testenvironment.h"
#include "ui/widgets/desktophelpers.h"
#include "ui/widgets/pixmaphelpers.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

class TestPixmapHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Every pixel takes the colour and keeps its own alpha.
    void tintKeepsAlpha_data()
    {
        QTest::addColumn<QColor>("source");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("opaque black to grey") << QColor(0, 0, 0) << QColor(0xAA, 0xAA, 0xAA)
                                              << QColor(0xAA, 0xAA, 0xAA);
        QTest::newRow("opaque red to white") << QColor(255, 0, 0) << QColor(Qt::white)
                                             << QColor(Qt::white);
        QTest::newRow("transparent stays transparent") << QColor(255, 0, 0, 0) << QColor(Qt::white)
                                                       << QColor(0, 0, 0, 0);
        // The source's 10, 20, 30 must be replaced by white outright, not blended with it, while
        // alpha 128 passes through unchanged.
        QTest::newRow("half alpha keeps half alpha") << QColor(10, 20, 30, 128) << QColor(Qt::white)
                                                     << QColor(255, 255, 255, 128);
    }

    void tintKeepsAlpha()
    {
        QFETCH(QColor, source);
        QFETCH(QColor, tint);
        QFETCH(QColor, expected);

        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(source);
        const QImage tinted = tintPixmap(QPixmap::fromImage(image), tint).toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        const QColor pixel = tinted.pixelColor(2, 2);
        QCOMPARE(pixel.alpha(), expected.alpha());
        // At alpha 0 the colour channels show nothing and premultiplied storage loses them, so
        // only alpha is compared. Otherwise each channel may be off by 1, the rounding left when a
        // colour is multiplied by alpha and divided back.
        if (expected.alpha() > 0) {
            QVERIFY2(qAbs(pixel.red() - expected.red()) <= 1, qPrintable(pixel.name()));
            QVERIFY2(qAbs(pixel.green() - expected.green()) <= 1, qPrintable(pixel.name()));
            QVERIFY2(qAbs(pixel.blue() - expected.blue()) <= 1, qPrintable(pixel.name()));
        }
    }

    void tintLeavesSourceAndShapeAlone()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The temporary painter is destroyed at the end of this statement, so painting is over
        // before the image becomes a pixmap. Columns 0 to 3 turn black and 4 to 7 stay
        // transparent, hence the samples at x = 1 and x = 6.
        QPainter(&image).fillRect(0, 0, 4, 8, Qt::black);
        const QPixmap source = QPixmap::fromImage(image);
        const QImage tinted = tintPixmap(source, Qt::red).toImage();
        QCOMPARE(tinted.size(), QSize(8, 8));
        QCOMPARE(QColor(tinted.pixel(1, 1)), QColor(Qt::red));
        QCOMPARE(qAlpha(tinted.pixel(6, 1)), 0);
        QCOMPARE(QColor(source.toImage().pixel(1, 1)), QColor(Qt::black));
        QVERIFY(tintPixmap(QPixmap(), Qt::red).isNull());
    }

    void setLabelPixmapFixesSize()
    {
        setLabelPixmap(nullptr, QSize(60, 60), QPixmap(10, 10)); // no label: nothing happens

        QPixmap source(120, 80);
        source.fill(Qt::blue);
        QLabel label;
        setLabelPixmap(&label, QSize(60, 60), source);
        QCOMPARE(label.size(), QSize(60, 60));
        QCOMPARE(label.minimumSize(), QSize(60, 60));
        QCOMPARE(label.maximumSize(), QSize(60, 60));
        QVERIFY(label.hasScaledContents());
        const QPixmap shown = label.pixmap(Qt::ReturnByValue);
        // The picture is sized in device pixels: at a screen scale of 2, the 60 by 60 label holds
        // 120 by 120 pixels marked with ratio 2.
        QCOMPARE(shown.size(), QSize(60, 60) * screenScale());
        QCOMPARE(shown.devicePixelRatio(), screenScale());
    }

    // Covers fill their box without distortion: the longer side is cut evenly.
    void coverPixmapCropsCentre()
    {
        QImage wide(200, 100, QImage::Format_RGB32);
        wide.fill(Qt::red);
        QPainter(&wide).fillRect(50, 0, 100, 100, Qt::green);
        // A 50 by 50 box at ratio 2.0 needs 100 by 100 pixels, the full height of the source. The
        // centred square spans columns 50 to 149, just the green part, so a crop shifted to either
        // side would show red at column 0 or 99.
        const QPixmap cover = coverPixmap(QPixmap::fromImage(wide), QSize(50, 50), 2.0);
        QCOMPARE(cover.size(), QSize(100, 100));
        QCOMPARE(cover.devicePixelRatio(), 2.0);
        const QImage image = cover.toImage();
        QCOMPARE(QColor(image.pixel(0, 50)), QColor(Qt::green));
        QCOMPARE(QColor(image.pixel(99, 50)), QColor(Qt::green));
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestPixmapHelpers)
#include "tst_pixmaphelpers.moc"
