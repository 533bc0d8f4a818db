// Renders every common widget and small dialog to PNG files for review:
//   tunavo_render_widgets <output folder>
// Run offscreen (scripts/render_widgets.sh does); QT_SCALE_FACTOR=2 shows them as on a
// high-density screen.
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "ui/main/aboutdlg.h"
#include "ui/main/closeconfirmdlg.h"
#include "ui/main/languagesettings.h"
#include "ui/main/mainwindow.h"
#include "ui/main/preferencesdlg.h"
#include "ui/widgets/deleteconfirmdlg.h"
#include "ui/widgets/imagebutton.h"
#include "ui/widgets/messagebox8.h"
#include "ui/widgets/pixmaphelpers.h"
#include "ui/widgets/progressbar.h"
#include "ui/widgets/rfimageview.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// Folder for the pictures, without a closing slash. main sets it before the first call of save,
// which adds the slash and the file name.
QString gOutput;

// Shows the widget, lets it settle, writes its picture and hides it again. The widget stays alive
// and can be changed and saved again under another name, as the preferences tabs and the window's
// pages are. Two calls with the same name overwrite each other.
void save(QWidget *widget, const QString &name)
{
    widget->show();
    // The offscreen screen is small: windows may not be cut to two thirds of it here.
    widget->resize(widget->size().expandedTo(widget->sizeHint()));
    // One pass may not be enough: handling a show or resize can post further layout and paint
    // events, which the following passes pick up.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString path = gOutput + QLatin1Char('/') + name + QStringLiteral(".png");
    // A picture that cannot be written is reported on stderr and the run goes on with the next
    // one; the exit code of main does not change. Paths that were written go to stdout.
    if (!widget->grab().save(path))
        QTextStream(stderr) << "cannot write " << path << '\n';
    else
        QTextStream(stdout) << path << '\n';
    widget->hide();
}

// A rounded button face in the product's blue, one shade per state, at twice the pixels.
QPixmap buttonFace(const QColor &color)
{
    // 48 x 48 real pixels that count as 24 x 24. The ratio has to be set before the painter is
    // opened, so that the coordinates below are in the 24 x 24 space.
    QPixmap pixmap(QSize(24, 24) * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(130), 1));
    painter.setBrush(color);
    // The half pixel inset keeps the outline whole: a pen 1 wide, centred on a path from 0.5 to
    // 23.5, covers exactly 0 to 24.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 6, 6);
    return pixmap;
}

// Puts the button into one of its four looks: 0 normal, 1 hover, 2 pressed, 3 disabled.
void applyState(ImageButton *button, int state)
{
    // The states build on each other: pressed and disabled buttons get the enter event first, as a
    // real mouse would have to be over a button before pressing it.
    if (state >= 1) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
    }
    if (state == 2) {
        // No release follows, so the button is still held down when its picture is taken.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &press);
    }
    if (state == 3)
        button->setEnabled(false);
}

ImageButton *stateButton(QWidget *parent, const QString &text, int state)
{
    auto *button = new ImageButton(parent);
    button->setFixedSize(110, 34);
    // The margins of 7 mark off the corners that must not be stretched. The corner curve ends at
    // 0.5 + 6 = 6.5, inside the margin, which leaves a middle of 24 - 7 - 7 = 10 to stretch each
    // way.
    button->setImages(buttonFace(QColor(QStringLiteral("#2F93C9"))), buttonFace(QColor(QStringLiteral("#107DBB"))),
                      buttonFace(QColor(QStringLiteral("#2eA3D9"))), buttonFace(QColor(QStringLiteral("#B8C4CC"))),
                      QMargins(7, 7, 7, 7));
    button->setLabelText(text);
    button->textLabel()->setStyleSheet(QStringLiteral("color: white;"));
    // Comes last, so that the events reach a button which already has its images and label.
    applyState(button, state);
    return button;
}

void renderImageButtons()
{
    // The panel is on the stack and is the parent of the buttons, so they are destroyed with it
    // when the function returns.
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("background: white;"));
    auto *layout = new QVBoxLayout(&panel);
    auto *row = new QHBoxLayout;
    const char *const names[] = {"Normal", "Hover", "Pressed", "Disabled"};
    for (int state = 0; state < 4; ++state)
        row->addWidget(stateButton(&panel, QString::fromLatin1(names[state]), state));
    layout->addLayout(row);
    // The same 24 x 24 face stretched to a wide and a tall button keeps its corners.
    auto *stretched = new QHBoxLayout;
    auto *wide = stateButton(&panel, QStringLiteral("Wide button, same image"), 0);
    // Replaces the 110 x 34 that stateButton fixed; the image and its margins stay the same.
    wide->setFixedSize(300, 34);
    auto *tall = stateButton(&panel, QStringLiteral("Tall"), 0);
    tall->setFixedSize(60, 80);
    stretched->addWidget(wide);
    stretched->addWidget(tall);
    stretched->addStretch();
    layout->addLayout(stretched);
    save(&panel, QStringLiteral("imagebutton"));
}

// The compiled-in state images of every button name, one row per state, when the build has them.
void renderResourceButtons()
{
    const char *const names[] = {"add", "cancel", "close", "convert", "delete", "deleteall",
                                 "deleteselected", "folder", "menu", "min", "pause", "pauseall",
                                 "resume", "resumeall", "retry", "set"};
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("background: white;"));
    auto *grid = new QVBoxLayout(&panel);
    for (int state = 0; state < 4; ++state) {
        auto *row = new QHBoxLayout;
        for (const char *name : names) {
            // Looks at the first image of a name only. The answer is the same for each of the four
            // rows, so a missing name leaves no gap and the columns stay aligned. With no images
            // at all the panel is still saved, just without buttons.
            if (!QFile::exists(QStringLiteral(":/tunavo-icon/btn_%1_0.png").arg(QLatin1String(name))))
                continue;
            auto *button = new ImageButton(&panel);
            button->setFixedSize(32, 32);
            button->setImagesByName(QLatin1String(name));
            button->setToolTip(QLatin1String(name));
            applyState(button, state);
            row->addWidget(button);
        }
        row->addStretch();
        grid->addLayout(row);
    }
    save(&panel, QStringLiteral("imagebutton_resources"));
}

void renderProgressBars()
{
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("background: white;"));
    auto *layout = new QVBoxLayout(&panel);
    panel.resize(420, 120);
    // The two ends and a point between them, on a scale of 10000. The label divides by 100, so
    // 4000 reads "40 %".
    const int values[] = {0, 4000, 10000};
    for (int value : values) {
        auto *bar = new ProgressBar(&panel);
        bar->setFixedHeight(10);
        bar->setRange(0, 10000);
        bar->setValue(value);
        layout->addWidget(new QLabel(QStringLiteral("%1 %").arg(value / 100), &panel));
        layout->addWidget(bar);
    }
    auto *busy = new ProgressBar(&panel);
    busy->setFixedHeight(10);
    busy->showBusy();
    layout->addWidget(new QLabel(QStringLiteral("busy"), &panel));
    layout->addWidget(busy);
    save(&panel, QStringLiteral("progressbar"));
}

// 320 x 180 is exactly 16:9, while the view it is put into is 100 x 60, which is 5:3. At full
// width the picture would be 56.25 high, so the render shows how the view deals with a shape that
// does not match its own.
QPixmap sampleCover()
{
    QPixmap pixmap(320, 180);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 320, 180);
    gradient.setColorAt(0, QColor(QStringLiteral("#0765b6")));
    gradient.setColorAt(1, QColor(QStringLiteral("#33beef")));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QString(), 40, QFont::Bold));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("16:9"));
    return pixmap;
}

void renderCoverAndIcons()
{
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("background: white;"));
    auto *layout = new QHBoxLayout(&panel);
    auto *cover = new RFImageView(&panel);
    cover->setFixedSize(100, 60);
    cover->setStyleSheet(QStringLiteral("RFImageView{border:1px solid #D7D7D7}"));
    layout->addWidget(cover);
    QPixmap icon(QSize(16, 16) * 2);
    icon.setDevicePixelRatio(2);
    icon.fill(Qt::transparent);
    {
        // The braces end this painter before the icon is read for tinting; a pixmap should not be
        // copied or used while a painter is still active on it.
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.5));
        // The circle runs from 1.5 to 14.5 and its pen reaches 0.75 further, to 15.25, so nothing
        // is cut off at the edge of the 16 x 16 icon.
        painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        painter.drawLine(QPointF(8, 8), QPointF(8, 4));
        painter.drawLine(QPointF(8, 8), QPointF(11, 8));
    }
    // One icon drawn in black serves for all three colours, black itself included.
    for (const char *color : {"#000000", "#AAAAAA", "#2F93C9"}) {
        auto *label = new QLabel(&panel);
        setLabelPixmap(label, QSize(16, 16), tintPixmap(icon, QColor(QLatin1String(color))));
        layout->addWidget(label);
    }
    layout->addStretch();
    panel.resize(260, 80);
    // Shown and laid out before the picture is set, so the cover already has its place and size by
    // then. The later save shows the panel again, which changes nothing.
    panel.show();
    QApplication::processEvents();
    cover->setPixmap(sampleCover());
    save(&panel, QStringLiteral("rfimageview_tint"));
}

// Each dialog lives in its own block and is gone before the next is built, so a call after a
// language switch starts with new dialogs. The suffix keeps the languages apart on disk; English
// uses none.
void renderDialogs(const QString &suffix)
{
    {
        MessageBox8 box;
        box.setLabelWidth(390);
        box.showMessage(QStringLiteral("This video is part of the playlist. Do you want to download the clip only or download all playlist?"),
                        {QStringLiteral("Cancel"), QStringLiteral("Download playlist"), QStringLiteral("Download clip")},
                        -1, false);
        save(&box, QStringLiteral("messagebox8_three") + suffix);
    }
    {
        MessageBox8 box;
        box.showMessage(QStringLiteral("No URL in clipboard.Please copy URL first."), {QStringLiteral("OK")}, -1, false);
        save(&box, QStringLiteral("messagebox8_ok") + suffix);
    }
    {
        AboutDlg dialog;
        save(&dialog, QStringLiteral("about") + suffix);
    }
    {
        CloseConfirmDlg dialog;
        // The text is looked up in the MainWindow context, with the English sentence as the key.
        // It must match the source text there letter for letter, or the English is shown in all
        // languages.
        dialog.setMessage(QCoreApplication::translate("MainWindow", "Some tasks are in progress, are you sure you want to quit?"));
        save(&dialog, QStringLiteral("closeconfirm") + suffix);
    }
    {
        DeleteConfirmDlg dialog;
        dialog.setMessage(QStringLiteral("Are you sure you want to delete the selected entries?"));
        dialog.setMinimumWidth(400);
        save(&dialog, QStringLiteral("deleteconfirm") + suffix);
    }
    {
        // Every tab, each in its own picture.
        PreferencesDlg dialog;
        // Found by type, since no object name is needed for it. Files count from 1 while tabs
        // count from 0, so the first tab becomes preferences_tab1.
        auto *tabs = dialog.findChild<QTabWidget *>();
        for (int index = 0; index < tabs->count(); ++index) {
            tabs->setCurrentIndex(index);
            save(&dialog, QStringLiteral("preferences_tab%1").arg(index + 1) + suffix);
        }
    }
}

// The window at its start size on each of its four empty pages, and a search that finds
// nothing: the hints an empty list paints.
void renderEmptyPages(const QString &suffix)
{
    MainWindow window;
    window.resize(1100, 690);
    // Object name of the button to click, then the name of the picture. The object names must be
    // spelled as the window has them, pb_doenloaded included, because a name that is not found
    // gives a null pointer.
    const QPair<const char *, const char *> pages[] = {{"pb_downloading", "empty_downloading"},
                                                       {"pb_doenloaded", "empty_downloaded"},
                                                       {"pb_converting", "empty_converting"},
                                                       {"pb_converted", "empty_converted"}};
    for (const auto &page : pages) {
        auto *button = window.findChild<QPushButton *>(QLatin1String(page.first));
        // The window starts with the two download pages, so the switch to the convert side is
        // needed only from the third entry on. In this window t_dl leads to the convert pages and
        // t_cv back to the download pages. Setting the property by name works without knowing the
        // button's class.
        if (QLatin1String(page.first).startsWith(QLatin1String("pb_conv")))
            window.findChild<QWidget *>(QStringLiteral("t_dl"))->setProperty("checked", true);
        button->click();
        save(&window, QLatin1String(page.second) + suffix);
    }
    // The loop ended on the convert side, so the download side has to be chosen again before its
    // page and the search are used.
    window.findChild<QWidget *>(QStringLiteral("t_cv"))->setProperty("checked", true);
    window.findChild<QPushButton *>(QStringLiteral("pb_doenloaded"))->click();
    window.findChild<QLineEdit *>(QStringLiteral("search_lineEdit"))->setText(QStringLiteral("Moonlight"));
    save(&window, QStringLiteral("empty_search") + suffix);
}

} // namespace

int main(int argc, char *argv[])
{
    // Settings go to a scratch folder, never the user's.
    QTemporaryDir home;
    // Set before the first QSettings object exists, as Qt takes its settings folder from this
    // variable on Linux. The scratch folder is removed when main returns.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    // A platform chosen by the caller is kept, so the same program can be watched on a real
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt requires this attribute before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    initSettingsDefaults();
    // A window with no managed yt-dlp would ask yt-dlp's release server at once.
    QSettings().setValue(kEngine_AutoUpdate, false);
    gOutput = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("widget-renders");
    QDir().mkpath(gOutput);

    // Chosen before any widget is built, so the first set of pictures does not depend on the
    // system's language.
    LanguageSettings::instance()->setLanguage(LanguageSettings::English);
    renderImageButtons();
    renderResourceButtons();
    renderProgressBars();
    renderCoverAndIcons();
    renderDialogs(QString());
    {
        // This window is destroyed at the closing brace, before the language changes. 640 x 400 is
        // a request: save enlarges it when the size hint is bigger.
        MainWindow window;
        window.resize(640, 400);
        save(&window, QStringLiteral("mainwindow"));
    }
    // The switch at work: the same dialogs in two other languages.
    for (int language : {int(LanguageSettings::German), int(LanguageSettings::Japanese)}) {
        LanguageSettings::instance()->setLanguage(language);
        // Lets events queued by the language switch be handled before new dialogs are built.
        QApplication::processEvents();
        renderDialogs(QStringLiteral("_%1").arg(language == LanguageSettings::German ? QStringLiteral("de") : QStringLiteral("ja")));
    }
    // English is set again here, as the loop before it ended in Japanese.
    for (int language : {int(LanguageSettings::English), int(LanguageSettings::German), int(LanguageSettings::Japanese)}) {
        LanguageSettings::instance()->setLanguage(language);
        QApplication::processEvents();
        renderEmptyPages(language == LanguageSettings::English  ? QString()
                         : language == LanguageSettings::German ? QStringLiteral("_de")
                                                                : QStringLiteral("_ja"));
    }
    return 0;
}
