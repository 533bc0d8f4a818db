/*
 * Checks the pictures, animations and one style sheet compiled into the program by opening them
 * through their resource paths. Table-driven tests take their rows from the _data function of the
 * same name, and one list of button names feeds two of those tables. Two further tests approach
 * the pictures from opposite ends: one walks the resource tree and decodes what it finds, the
 * other starts from the source folder and looks each file up in the resources. No test relies on
 * state left by another.
 */
#include "tests/common/testenvironment.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>

// The compiled-in pictures: present under the names the interface loads, decodable, and
// rendered at twice their display size so that they stay sharp at a device pixel ratio of 2.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void availableWithoutInitialisation();
    void pictureAtTwiceItsDisplaySize_data();
    void pictureAtTwiceItsDisplaySize();
    void stateImagesDiffer_data();
    void stateImagesDiffer();
    void everyCompiledPictureLoads();
    void everyRenderedFileIsCompiledIn();
    void animationLoopsOnTransparentFrames_data();
    void animationLoopsOnTransparentFrames();
    void retryButtonStyleSheetApplies();
};

void TestResources::availableWithoutInitialisation()
{
    // Linking the resource library is enough: no Q_INIT_RESOURCE anywhere in this test.
    QVERIFY(QFile::exists(QStringLiteral(":/tunavo-icon/appIcon.png")));
}

namespace {
// Each name stands for four files, so "pause" means btn_pause_0.png to btn_pause_3.png. Both the
// size table and the difference table read this list, so a name added here needs all four pictures
// at 64 by 64 pixels, no two alike.
QStringList stateButtonNames()
{
    return {
        QStringLiteral("pause"), QStringLiteral("resume"), QStringLiteral("retry"),
        QStringLiteral("cancel"), QStringLiteral("convert"), QStringLiteral("folder"),
        QStringLiteral("delete"), QStringLiteral("add"), QStringLiteral("pauseall"),
        QStringLiteral("resumeall"), QStringLiteral("deleteall"), QStringLiteral("deleteselected"),
        QStringLiteral("set"), QStringLiteral("menu"), QStringLiteral("min"), QStringLiteral("close"),
    };
}
}

void TestResources::pictureAtTwiceItsDisplaySize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("displaySize");

    const auto add = [](const QString &name, QSize size) {
        QTest::newRow(qPrintable(name)) << (QStringLiteral(":/tunavo-icon/") + name) << size;
    };
    // Buttons drawn from four state pictures: normal, hover, pressed, disabled.
    for (const QString &button : stateButtonNames()) {
        for (int state = 0; state < 4; ++state)
            add(QStringLiteral("btn_%1_%2.png").arg(button).arg(state), QSize(32, 32));
    }
    add(QStringLiteral("bigplay.png"), QSize(40, 36));
    add(QStringLiteral("bigplay_1.png"), QSize(40, 36));
    add(QStringLiteral("bigplay_2.png"), QSize(40, 36));
    add(QStringLiteral("l_0.png"), QSize(32, 32));
    add(QStringLiteral("windows_0.png"), QSize(32, 32));
    add(QStringLiteral("appIcon.png"), QSize(128, 128));
    add(QStringLiteral("default_cover.jpg"), QSize(100, 60));
    for (const char *info : {"time", "size", "file", "bitrate"})
        add(QLatin1String(info) + QLatin1String(".png"), QSize(16, 16));
    for (const char *format : {"mp3", "m4a", "wav"})
        add(QLatin1String(format) + QLatin1String(".png"), QSize(100, 100));
    add(QStringLiteral("tab_downloading.png"), QSize(32, 32));
    add(QStringLiteral("tab_convert.png"), QSize(32, 32));
    add(QStringLiteral("convert_all.png"), QSize(20, 20));
    add(QStringLiteral("gou_20.png"), QSize(20, 20));
    add(QStringLiteral("bdown.png"), QSize(12, 12));
    add(QStringLiteral("bluedown.png"), QSize(12, 12));
    add(QStringLiteral("error.png"), QSize(40, 40));
}

void TestResources::pictureAtTwiceItsDisplaySize()
{
    QFETCH(QString, name);
    QFETCH(QSize, displaySize);

    const QPixmap pixmap(name);
    QVERIFY2(!pixmap.isNull(), qPrintable(name));
    // The size of a QPixmap counts real pixels, so a 40 by 36 picture must be stored as 80 by 72.
    // The comparison is exact, and a larger picture fails too.
    QCOMPARE(pixmap.size(), displaySize * 2);
}

void TestResources::stateImagesDiffer_data()
{
    QTest::addColumn<QString>("button");
    for (const QString &button : stateButtonNames())
        QTest::newRow(qPrintable(button)) << button;
    QTest::newRow("bigplay") << QStringLiteral("bigplay");
}

void TestResources::stateImagesDiffer()
{
    // Each state has its own look: normal, hover, pressed and (for the buttons) disabled.
    QFETCH(QString, button);
    QStringList names;
    // The big play picture has no number on its normal state and no disabled state, so the btn_
    // pattern below cannot produce its names.
    if (button == QLatin1String("bigplay")) {
        names = QStringList{QStringLiteral("bigplay.png"), QStringLiteral("bigplay_1.png"),
                            QStringLiteral("bigplay_2.png")};
    } else {
        for (int state = 0; state < 4; ++state)
            names << QStringLiteral("btn_%1_%2.png").arg(button).arg(state);
    }
    QList<QImage> images;
    for (const QString &name : qAsConst(names))
        images << QImage(QStringLiteral(":/tunavo-icon/") + name);
    // Compares each pair once: four pictures give six comparisons, three give three. A null b
    // counts as different from a loaded a, but it still fails when the outer loop reaches it,
    // which is why that loop runs to the last picture although nothing is left to pair it with.
    for (int a = 0; a < images.size(); ++a) {
        QVERIFY2(!images.at(a).isNull(), qPrintable(names.at(a)));
        for (int b = a + 1; b < images.size(); ++b)
            QVERIFY2(images.at(a) != images.at(b), qPrintable(names.at(a) + QLatin1String(" = ") + names.at(b)));
    }
}

void TestResources::everyCompiledPictureLoads()
{
    int pictures = 0;
    for (const QString &root : {QStringLiteral(":/tunavo-icon"), QStringLiteral(":/res")}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // QPixmap would decode only the first frame, so animations go through QMovie, and a
            // GIF with a single frame fails. Any other file under the two roots has to load as a
            // picture.
            if (path.endsWith(QLatin1String(".gif"))) {
                QMovie movie(path);
                QVERIFY2(movie.isValid() && movie.frameCount() > 1, qPrintable(path));
            } else {
                QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
            }
            ++pictures;
        }
    }
    QVERIFY(pictures >= 80);  // guards against an empty resource tree
}

void TestResources::everyRenderedFileIsCompiledIn()
{
    // A picture rendered but left out of the resource list would be missing at run time.
    const QString source = qEnvironmentVariable("TUNAVO_SOURCE_DIR");
    if (source.isEmpty())
        QSKIP("TUNAVO_SOURCE_DIR is not set");
    // Lists just the top level of the folder, without subfolders. A wrong path gives an empty list
    // rather than an error, and the loop would then pass without checking anything.
    const QStringList images = QDir(source + QLatin1String("/res/images")).entryList(QDir::Files);
    QVERIFY(!images.isEmpty());
    for (const QString &name : images)
        QVERIFY2(QFile::exists(QStringLiteral(":/tunavo-icon/") + name), qPrintable(name));
    QVERIFY(QFile::exists(QStringLiteral(":/res/loading.gif")));
    QVERIFY(QFile::exists(QStringLiteral(":/res/loading_black.gif")));
    QVERIFY(QFile::exists(QStringLiteral(":/tunavo-icon/loading.gif")));
}

void TestResources::animationLoopsOnTransparentFrames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("displaySize");

    QTest::newRow("playlist loading") << QStringLiteral(":/tunavo-icon/loading.gif") << QSize(300, 225);
    QTest::newRow("update check") << QStringLiteral(":/res/loading.gif") << QSize(120, 120);
    QTest::newRow("update check, dark") << QStringLiteral(":/res/loading_black.gif") << QSize(120, 120);
}

void TestResources::animationLoopsOnTransparentFrames()
{
    QFETCH(QString, name);
    QFETCH(QSize, displaySize);

    QMovie movie(name);
    QVERIFY(movie.isValid());
    // QMovie reports -1 for an animation that repeats without end.
    QCOMPARE(movie.loopCount(), -1);
    QVERIFY(movie.frameCount() >= 12);

    // Every frame keeps the transparent background, so no earlier frame shows through and
    // the animation sits on light and dark dialogs alike; and the picture really moves.
    QImage first;
    bool moved = false;
    for (int frame = 0; frame < movie.frameCount(); ++frame) {
        QVERIFY(movie.jumpToFrame(frame));
        const QImage image = movie.currentImage();
        QCOMPARE(image.size(), displaySize * 2);
        // Two opposite corners stand for the background. Pixel indexes start at 0, so the last
        // pixel of a 240 by 240 frame is at 239, 239.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        if (frame == 0)
            first = image;
        else if (image != first)
            moved = true;
    }
    QVERIFY(moved);
}

namespace {
QStringList styleSheetWarnings;

// Keeps each message whatever its type, so anything Qt prints while this handler is installed
// makes the test fail. A message handler is a plain function pointer that cannot capture, hence
// the list outside the function.
void collectStyleSheetWarnings(QtMsgType, const QMessageLogContext &, const QString &message)
{
    styleSheetWarnings << message;
}
}

void TestResources::retryButtonStyleSheetApplies()
{
    QFile file(QStringLiteral(":/ovik/qss/reg_btn.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString styleSheet = QString::fromUtf8(file.readAll());
    QVERIFY(!styleSheet.trimmed().isEmpty());

    styleSheetWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectStyleSheetWarnings);
    QPushButton button(QStringLiteral("Retry"));
    button.setStyleSheet(styleSheet);
    // Qt normally polishes a widget when it is first shown. This one never is, so the style
    // sheet's colours reach the palette only through this call.
    button.ensurePolished();
    // Put back before the first check, because a failing QVERIFY2 returns from the function at
    // once and would leave the collecting handler installed for the rest of the run.
    qInstallMessageHandler(previous);

    QVERIFY2(styleSheetWarnings.isEmpty(), qPrintable(styleSheetWarnings.join(QLatin1Char('\n'))));
    QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(0xF5, 0x9A, 0x23));
}

TUNAVO_TEST_MAIN_WIDGETS(TestResources)

#include "tst_resources.moc"
