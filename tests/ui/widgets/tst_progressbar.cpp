/*
 * Exercises the progress bar's two faces, the busy animation and the ordinary bar, together with
 * the ProgressTimer that feeds frames to the busy ones. The cases reach the inner widgets with
 * findChild and compare their visibility, pixmaps and sizes with the public state. The timer is a
 * single instance that outlives each bar, so a case may meet a clock still ticking from an earlier
 * one and has to wait for it to stop.
 */
#include "tests/common/testenvironment.h"
#include "ui/widgets/progressbar.h"
#include "ui/widgets/progresstickv2.h"
#include "ui/widgets/progresstimer.h"

#include <QApplication>
#include <QProgressBar>

namespace {

ProgressTickV2 *tickOf(ProgressBar *bar)
{
    return bar->findChild<ProgressTickV2 *>();
}

QProgressBar *innerOf(ProgressBar *bar)
{
    return bar->findChild<QProgressBar *>();
}

// The x positions where row 2 of a frame turns from background to bar colour.
QList<int> barStarts(const QImage &image)
{
    QList<int> starts;
    const QRgb bar = QColor(QStringLiteral("#2E90C8")).rgb();
    // Starting outside a bar makes a bar cut off by the left edge count as a start at 0. The
    // colour match is exact, so a blended edge pixel would count as background.
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool isBar = image.pixel(x, 2) == bar;
        if (isBar && !inBar)
            starts << x;
        inBar = isBar;
    }
    return starts;
}

} // namespace

class TestProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void busyAndProgressSwitching_data()
    {
        QTest::addColumn<bool>("busyFirst");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("busyAfter");

        // Value 0 is the only row that leaves the busy state on: it says that nothing has been
        // measured yet, while 1 is already enough to switch to the bar.
        QTest::newRow("busy, value 0 keeps busy") << true << 0 << true;
        QTest::newRow("busy, value 1 shows the bar") << true << 1 << false;
        QTest::newRow("busy, full value shows the bar") << true << 10000 << false;
        QTest::newRow("bar, value 0 stays a bar") << false << 0 << false;
    }

    void busyAndProgressSwitching()
    {
        QFETCH(bool, busyFirst);
        QFETCH(int, value);
        QFETCH(bool, busyAfter);

        ProgressBar bar;
        bar.setRange(0, 10000);
        bar.resize(200, 5);
        // isVisible is true for a child only when its parents are shown too, so the visibility
        // checks below depend on this call.
        bar.show();
        if (busyFirst)
            bar.showBusy();
        bar.setValue(value);
        QCOMPARE(bar.isBusy(), busyAfter);
        QCOMPARE(tickOf(&bar)->isVisible(), busyAfter);
        QCOMPARE(innerOf(&bar)->isVisible(), !busyAfter);
        QCOMPARE(bar.value(), value);
        QCOMPARE(bar.maximum(), 10000);
    }

    // The shared clock ticks while any bar is busy and every busy bar shows its frames.
    void sharedTimerDrivesBusyBars()
    {
        ProgressBar first, second;
        for (ProgressBar *bar : {&first, &second}) {
            bar->resize(120, 5);
            bar->show();
        }
        ProgressTimer *timer = ProgressTimer::instance();
        // Bars of earlier cases are gone: the clock stops at its next tick.
        QCOMPARE(timer->listenerCount(), 0);
        QTRY_VERIFY(!timer->isTicking());

        first.showBusy();
        first.showBusy(); // a second call must not double the connection
        second.showBusy();
        QCOMPARE(timer->listenerCount(), 2);
        QVERIFY(timer->isTicking());
        {
            QSignalSpy ticks(timer, &ProgressTimer::timeout);
            QTRY_VERIFY(ticks.count() >= 3);
            // The spy starts at whatever frame the clock has reached, so only the step between
            // neighbours is checked. The numbers wrap: after 11 comes (11 + 1) % 12 = 0.
            for (int i = 1; i < ticks.count(); ++i)
                QCOMPARE(ticks.at(i).at(0).toInt(), (ticks.at(i - 1).at(0).toInt() + 1) % 12);
        }
        QVERIFY(!tickOf(&first)->pixmap(Qt::ReturnByValue).isNull());

        first.showProgress();
        // The two bars leave the busy state by different routes, a direct call and a value above
        // 0, and both must give up their place as listeners.
        second.setValue(5);
        QCOMPARE(timer->listenerCount(), 0);
        QTRY_VERIFY(!timer->isTicking()); // no busy bar, no wake-ups
    }

    // Twelve frames; showing them in order moves every bar right by one pixel.
    void framesMoveOnePixelEach()
    {
        const int width = 60;
        QList<int> previous;
        for (int i = 0; i < ProgressTimer::kFrameCount; ++i) {
            const QImage frame = ProgressTimer::makeFrame(i, width, 5, 1.0).toImage();
            QCOMPARE(frame.size(), QSize(width, 5));
            const QString edge = QColor(frame.pixel(width - 1, 0)).name();
            QVERIFY2(edge == QLatin1String("#e1ffff") || edge == QLatin1String("#2e90c8"),
                     qPrintable(edge));
            const QList<int> starts = barStarts(frame);
            QVERIFY(!starts.isEmpty());
            // A bar coming in at the left edge starts at 0 and shifts the indexes of the others,
            // so such pairs of frames are skipped. A compared pair looks like 5, 17, 29 followed
            // by 6, 18, 30.
            if (i > 0 && starts.first() > 0 && previous.first() > 0) {
                // The last bar can slide out on the right between two frames, so the lists may
                // differ in length and only the common part is compared.
                for (int k = 0; k < qMin(starts.size(), previous.size()); ++k)
                    QCOMPARE(starts.at(k), previous.at(k) + 1);
            }
            previous = starts;
        }
        // Bars every 12 pixels.
        const QList<int> starts = barStarts(ProgressTimer::makeFrame(5, width, 5, 1.0).toImage());
        // Twelve frames of one pixel each add up to this spacing, so going from the last frame
        // back to the first continues the motion without a jump.
        for (int k = 1; k < starts.size(); ++k)
            QCOMPARE(starts.at(k) - starts.at(k - 1), 12);
    }

    void resizingRegeneratesFrames()
    {
        ProgressBar bar;
        bar.resize(333, 16);
        bar.show();
        bar.showBusy();
        QTRY_COMPARE(ProgressTimer::instance()->frameWidth(), 333);
        // Frames are measured in device pixels: at ratio 1.5 a width of 333 gives 499.5, which
        // rounds to 500.
        QCOMPARE(ProgressTimer::instance()->frame(0).width(),
                 qRound(333 * ProgressTimer::instance()->frame(0).devicePixelRatio()));
        // Valid frame numbers run from 0 to 11; the ones just outside must give a null pixmap.
        QVERIFY(ProgressTimer::instance()->frame(12).isNull());
        QVERIFY(ProgressTimer::instance()->frame(-1).isNull());
        // Bars made later start at the size of the last one laid out.
        ProgressBar later;
        // This bar is neither resized nor shown, so the size of its child can only come from what
        // the earlier bar left behind.
        QCOMPARE(later.findChild<QWidget *>()->size(), QSize(333, 16));
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestProgressBar)
#include "tst_progressbar.moc"
