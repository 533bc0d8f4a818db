/*
 * Builds the main window's widget tree in code and gives each widget the object name that the
 * style sheets select it by. setupUi runs once on a fresh window: it makes the left bar, the title
 * strip and two stacked areas, and each helper stores its widgets in the form's members for the
 * next one to use as parents. Containers therefore have to exist before the helpers that fill
 * them, and retranslateUi comes last because it dereferences nearly all of them. Qt's parent and
 * child ownership deletes the widgets; the form only holds plain pointers to them.
 */
#include "ui/main/mainwindowform.h"

#include "ui/widgets/pixmaphelpers.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by imageButton and pb_max, which is built separately, so the window buttons stay the same
// size.
const QSize kIconButtonSize(32, 32);

// Hands back the pointer with its own type, so creating, naming and storing a widget fit in one
// expression. The name has to match the "#name" selectors below exactly, since a selector that
// matches nothing is ignored without a message.
template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// Installs the layout on the owner, which must not have one yet. The right margin is fixed at 10;
// a caller that wants another value sets the margins again afterwards.
QHBoxLayout *rowLayout(QWidget *owner, int left, int spacing)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(left, 0, 10, 0);
    row->setSpacing(spacing);
    return row;
}

// A button drawn from the four state images ":/tunavo-icon/btn_<image>_0.png" to "_3.png".
QPushButton *imageButton(QWidget *parent, const char *name, const QString &image)
{
    auto *button = named(new QPushButton(parent), name);
    button->setFixedSize(kIconButtonSize);
    button->setCursor(Qt::PointingHandCursor);
    const QString prefix = QStringLiteral(":/tunavo-icon/btn_") + image;
    // The one argument replaces all four markers: "set" gives ":/tunavo-icon/btn_set_0.png" up to
    // "_3.png". The rules have equal weight, so a later one wins; a pressed button is usually
    // hovered as well, and pressed has to stay after hover to show.
    button->setStyleSheet(
        QStringLiteral("QPushButton{border:none;border-image:url(%1_0.png);}"
                       "QPushButton:hover{border-image:url(%1_1.png);}"
                       "QPushButton:pressed{border-image:url(%1_2.png);}"
                       "QPushButton:disabled{border-image:url(%1_3.png);}")
            .arg(prefix));
    return button;
}

// The group is exclusive by default: checking one switch unchecks the other, and a click on the
// checked one leaves it checked.
QPushButton *subPageSwitch(QWidget *parent, const char *name, QButtonGroup *group)
{
    auto *button = named(new QPushButton(parent), name);
    button->setCheckable(true);
    button->setMinimumWidth(110);
    button->setFixedHeight(36);
    group->addButton(button);
    return button;
}

// Pages get their index in the order of these calls, and the first one added becomes the current
// page. Swapping two calls therefore changes both the indexes and the page shown at the start.
QWidget *stackPage(QStackedWidget *stack, const char *name)
{
    auto *page = named(new QWidget(stack), name);
    stack->addWidget(page);
    return page;
}

// Set on centralwidget, so it reaches all its descendants. The checked rules stand after the hover
// rules on purpose of order: with equal weight the later one wins, and the chosen tab keeps its
// white background under the mouse.
const char kWindowStyle[] =
    "#centralwidget{background:#FFFFFF;}"
    "#w_logo,#w_blist{background:#2F93C9;}"
    "#lb_TUNAVO{color:#FFFFFF;}"
    "#w_blist QToolButton{color:#DDEFF8;border:none;padding:8px 6px 8px 18px;text-align:left;}"
    "#w_blist QToolButton:hover{background:#3FA0D3;}"
    "#w_blist QToolButton:checked{background:#FFFFFF;color:#2F93C9;}"
    "#w_title{background:#FFFFFF;border-bottom:1px solid #E3E7EC;}"
    "#pb_downloading,#pb_doenloaded,#pb_converting,#pb_converted{border:none;"
    "border-bottom:2px solid transparent;color:#5A6270;background:transparent;padding:0 12px;}"
    "#pb_downloading:hover,#pb_doenloaded:hover,#pb_converting:hover,#pb_converted:hover{"
    "color:#107DBB;}"
    "#pb_downloading:checked,#pb_doenloaded:checked,#pb_converting:checked,#pb_converted:checked{"
    "border-bottom:2px solid #2F93C9;color:#2F93C9;}"
    "#pb_paseeurl,#pb_convertall,#pb_showfile{color:#FFFFFF;background:#2F93C9;border:none;"
    "border-radius:3px;padding:5px 14px;}"
    "#pb_paseeurl:hover,#pb_convertall:hover,#pb_showfile:hover{background:#107DBB;}"
    "#pb_paseeurl:pressed,#pb_convertall:pressed,#pb_showfile:pressed{background:#2eA3D9;}"
    "#pb_convertall:disabled,#pb_showfile:disabled{background:#A9CFE4;}"
    "#search_lineEdit,#con_lineEdit{border:1px solid #D3D4D6;border-radius:13px;"
    "padding:3px 10px;background:#FFFFFF;}"
    "#search_lineEdit:focus,#con_lineEdit:focus{border:1px solid #3B6FE6;}";

const char kWindowButtonStyle[] =
    "QPushButton{border:1px solid #FFFFFF;background:#FFFFFF;image:url(%1);}"
    "QPushButton:hover{background:#DDDDDDDD;border:1px solid #000000;}"
    "QPushButton:pressed{border:3px solid #888888;}";

} // namespace

// Returns a complete style sheet, so changing the symbol means setting the whole text on the
// button again, not adding to it.
QString maximizeButtonStyle(const QString &image)
{
    return QString::fromLatin1(kWindowButtonStyle).arg(image);
}

// Call it once, before anything reads the members: until then they are all null.
void MainWindowForm::setupUi(QMainWindow *window)
{
    window->resize(1100, 690);
    window->setMinimumSize(660, 500);
    centralwidget = named(new QWidget(window), "centralwidget");
    centralwidget->setStyleSheet(QLatin1String(kWindowStyle));
    auto *columns = new QHBoxLayout(centralwidget);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    auto *leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(0);
    setupLeftBar(centralwidget);
    leftColumn->addWidget(w_logo);
    // The stretch gives the bar the height left under the logo. The logo block and the title strip
    // are both 56 high, so their lower edges line up across the two columns.
    leftColumn->addWidget(w_blist, 1);
    columns->addLayout(leftColumn);

    auto *rightColumn = new QVBoxLayout;
    rightColumn->setSpacing(0);
    setupTitleStrip(centralwidget);
    rightColumn->addWidget(w_title);
    stackedWidget = named(new QStackedWidget(centralwidget), "stackedWidget");
    // Both pages must exist before setupDownloadArea and setupConvertArea, which use them as
    // parents. Download gets index 0 and is current at first, in agreement with the tab that
    // setupLeftBar checks.
    page_download = stackPage(stackedWidget, "page_download");
    page_convert = stackPage(stackedWidget, "page_convert");
    setupDownloadArea();
    setupConvertArea();
    rightColumn->addWidget(stackedWidget, 1);
    columns->addLayout(rightColumn, 1);

    window->setCentralWidget(centralwidget);
    // Has to follow all the setup calls, as it writes to the widgets they create.
    retranslateUi(window);
}

void MainWindowForm::setupLeftBar(QWidget *parent)
{
    w_logo = named(new QWidget(parent), "w_logo");
    // A bare QWidget paints nothing of its own; with this attribute the style draws its
    // background, which is where the blue of the style sheet comes in.
    w_logo->setAttribute(Qt::WA_StyledBackground);
    w_logo->setFixedSize(160, 56);
    lb_TUNAVO = named(new QLabel(w_logo), "lb_TUNAVO");
    lb_TUNAVO->setAlignment(Qt::AlignCenter);
    auto *logoRow = new QHBoxLayout(w_logo);
    logoRow->addWidget(lb_TUNAVO);

    w_blist = named(new QWidget(parent), "w_blist");
    w_blist->setAttribute(Qt::WA_StyledBackground);
    w_blist->setFixedWidth(160);
    auto *tabs = new QVBoxLayout(w_blist);
    tabs->setContentsMargins(0, 10, 0, 0);
    tabs->setSpacing(2);
    // The group only keeps the tabs exclusive; their placement comes from the layout, so makeTab
    // has to add each tab to both.
    auto *group = new QButtonGroup(w_blist);
    const auto makeTab = [&](const char *name, const char *icon) {
        auto *tab = named(new QToolButton(w_blist), name);
        tab->setCheckable(true);
        tab->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // White on the blue bar, blue on the white of the chosen tab.
        const QPixmap image{QLatin1String(icon)};
        QIcon states;
        states.addPixmap(image, QIcon::Normal, QIcon::Off);
        // The On pixmap is used while the tab is checked. Its colour is the #2F93C9 of the style
        // sheet written as three bytes, so a change of the blue has to be made in both places.
        states.addPixmap(tintPixmap(image, QColor(0x2F, 0x93, 0xC9)), QIcon::Normal, QIcon::On);
        tab->setIcon(states);
        tab->setIconSize(QSize(22, 22));
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tab->setFixedHeight(46);
        tab->setCursor(Qt::PointingHandCursor);
        group->addButton(tab);
        tabs->addWidget(tab);
        return tab;
    };
    // t_cv is the Download tab and t_dl the Convert tab, as the icons here and the labels in
    // retranslateUi show.
    t_cv = makeTab("t_cv", ":/tunavo-icon/tab_downloading.png");
    t_dl = makeTab("t_dl", ":/tunavo-icon/tab_convert.png");
    // setChecked does not emit clicked, so no click handler runs for this first choice; it has to
    // agree with the first page of the stacks by itself.
    t_cv->setChecked(true);
    tabs->addStretch();
}

void MainWindowForm::setupTitleStrip(QWidget *parent)
{
    w_title = named(new QWidget(parent), "w_title");
    w_title->setAttribute(Qt::WA_StyledBackground);
    w_title->setFixedHeight(56);
    auto *row = rowLayout(w_title, 0, 0);
    // Removes the right margin of 10 that rowLayout sets, because the row of window buttons at the
    // right end brings its own.
    row->setContentsMargins(0, 0, 0, 0);

    // A second stack beside the one for the areas, with download at 0 and convert at 1 in both.
    // Nothing here links them, so code that changes the area has to change the toolbar page too.
    stackedWidget_tit = named(new QStackedWidget(w_title), "stackedWidget_tit");
    page_download2 = stackPage(stackedWidget_tit, "page_download2");
    page_convert2 = stackPage(stackedWidget_tit, "page_convert2");
    setupDownloadToolbar();
    setupConvertToolbar();
    row->addWidget(stackedWidget_tit, 1);

    widget = named(new QWidget(w_title), "widget");
    auto *buttons = rowLayout(widget, 6, 4);
    pb_set = imageButton(widget, "pb_set", QStringLiteral("set"));
    pb_menu = imageButton(widget, "pb_menu", QStringLiteral("menu"));
    pb_min = imageButton(widget, "pb_min", QStringLiteral("min"));
    // Not made by imageButton: its sheet takes a single image and colours the states itself, so
    // the symbol can be exchanged through maximizeButtonStyle.
    pb_max = named(new QPushButton(widget), "pb_max");
    pb_max->setFixedSize(kIconButtonSize);
    pb_max->setStyleSheet(maximizeButtonStyle(QStringLiteral(":/tunavo-icon/l_0.png")));
    pb_close = imageButton(widget, "pb_close", QStringLiteral("close"));
    // The list order is the order from left to right. Without focus, a click on one of these
    // buttons leaves the keyboard focus where it was, for example in a search field.
    for (QPushButton *button : {pb_set, pb_menu, pb_min, pb_max, pb_close}) {
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    row->addWidget(widget, 0, Qt::AlignTop | Qt::AlignRight);
}

void MainWindowForm::setupDownloadToolbar()
{
    auto *row = rowLayout(page_download2, 16, 10);
    pb_paseeurl = named(new QPushButton(page_download2), "pb_paseeurl");
    pb_paseeurl->setCursor(Qt::PointingHandCursor);
    pb_ResumeAll = imageButton(page_download2, "pb_ResumeAll", QStringLiteral("resumeall"));
    pb_PauseAll = imageButton(page_download2, "pb_PauseAll", QStringLiteral("pauseall"));
    pb_DeleteAll = imageButton(page_download2, "pb_DeleteAll", QStringLiteral("deleteall"));
    search_lineEdit = named(new QLineEdit(page_download2), "search_lineEdit");
    search_lineEdit->setFixedWidth(220);
    search_lineEdit->setClearButtonEnabled(true);
    pb_DeleteAlled = imageButton(page_download2, "pb_DeleteAlled", QStringLiteral("deleteselected"));
    row->addWidget(pb_paseeurl);
    row->addWidget(pb_ResumeAll);
    row->addWidget(pb_PauseAll);
    row->addWidget(pb_DeleteAll);
    row->addWidget(search_lineEdit);
    row->addWidget(pb_DeleteAlled);
    // The stretch takes the spare width, so the controls stay together at the left when the window
    // grows.
    row->addStretch();
}

void MainWindowForm::setupConvertToolbar()
{
    auto *row = rowLayout(page_convert2, 16, 10);
    pb_add = imageButton(page_convert2, "pb_add", QStringLiteral("add"));
    pb_convertall = named(new QPushButton(page_convert2), "pb_convertall");
    pb_convertall->setIcon(QIcon(QStringLiteral(":/tunavo-icon/convert_all.png")));
    pb_showfile = named(new QPushButton(page_convert2), "pb_showfile");
    pb_delete_coned = imageButton(page_convert2, "pb_delete_coned", QStringLiteral("deleteselected"));
    pb_delete_conall = imageButton(page_convert2, "pb_delete_conall", QStringLiteral("deleteall"));
    con_lineEdit = named(new QLineEdit(page_convert2), "con_lineEdit");
    con_lineEdit->setFixedWidth(220);
    con_lineEdit->setClearButtonEnabled(true);
    // The casts give the list one element type; buttons and a line edit together would leave the
    // loop's braced list without a type to deduce. The list order is the order on screen.
    for (QWidget *item : {static_cast<QWidget *>(pb_add), static_cast<QWidget *>(pb_convertall),
                          static_cast<QWidget *>(pb_showfile), static_cast<QWidget *>(pb_delete_coned),
                          static_cast<QWidget *>(pb_delete_conall), static_cast<QWidget *>(con_lineEdit)})
        row->addWidget(item);
    row->addStretch();
}

void MainWindowForm::setupDownloadArea()
{
    auto *layout = new QVBoxLayout(page_download);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *switches = new QHBoxLayout;
    switches->setContentsMargins(16, 4, 16, 0);
    auto *group = new QButtonGroup(page_download);
    pb_downloading = subPageSwitch(page_download, "pb_downloading", group);
    pb_doenloaded = subPageSwitch(page_download, "pb_doenloaded", group);
    // Agrees with page_downing, which is added to swdown first and is therefore its current page.
    pb_downloading->setChecked(true);
    switches->addWidget(pb_downloading);
    switches->addWidget(pb_doenloaded);
    switches->addStretch();
    layout->addLayout(switches);
    swdown = named(new QStackedWidget(page_download), "swdown");
    // Both pages stay empty here and serve as containers for the list pages.
    page_downing = stackPage(swdown, "page_downing");
    page_downed = stackPage(swdown, "page_downed");
    layout->addWidget(swdown, 1);
}

// Mirrors setupDownloadArea with its own group, so choosing a convert page leaves the choice in
// the download area alone.
void MainWindowForm::setupConvertArea()
{
    auto *layout = new QVBoxLayout(page_convert);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *switches = new QHBoxLayout;
    switches->setContentsMargins(16, 4, 16, 0);
    auto *group = new QButtonGroup(page_convert);
    pb_converting = subPageSwitch(page_convert, "pb_converting", group);
    pb_converted = subPageSwitch(page_convert, "pb_converted", group);
    pb_converting->setChecked(true);
    switches->addWidget(pb_converting);
    switches->addWidget(pb_converted);
    switches->addStretch();
    layout->addLayout(switches);
    swcon = named(new QStackedWidget(page_convert), "swcon");
    page_coning = stackPage(swcon, "page_coning");
    page_coned = stackPage(swcon, "page_coned");
    layout->addWidget(swcon, 1);
}

namespace {

// Tooltips double as the names screen readers announce.
void setButtonName(QAbstractButton *button, const QString &text)
{
    button->setToolTip(text);
    button->setAccessibleName(text);
}

} // namespace

// Only replaces texts, so it can run again after a language change without rebuilding anything. It
// needs the widgets of setupUi.
void MainWindowForm::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(tr("Tunavo"));
    lb_TUNAVO->setText(QStringLiteral("TUNAVO"));
    t_cv->setText(tr("Download"));
    t_dl->setText(tr("Convert"));
    setButtonName(pb_set, tr("Preferences"));
    setButtonName(pb_menu, tr("Menu"));
    setButtonName(pb_min, tr("Minimize"));
    setButtonName(pb_max, tr("Maximize"));
    setButtonName(pb_close, tr("Close"));
    pb_downloading->setText(tr("Downloading"));
    pb_doenloaded->setText(tr("Downloaded"));
    pb_converting->setText(tr("Converting"));
    pb_converted->setText(tr("Converted"));
    pb_paseeurl->setText(tr("Paste URL"));
    // The trailing space belongs to the source text by which the translation is looked up; without
    // it the existing translations would no longer be found.
    setButtonName(pb_DeleteAlled, tr("Delete Selected "));
    setButtonName(pb_ResumeAll, tr("Retry"));
    setButtonName(pb_PauseAll, tr("Pause"));
    setButtonName(pb_DeleteAll, tr("Delete All"));
    search_lineEdit->setPlaceholderText(tr("Search"));
    // The placeholder disappears once something is typed, so the field gets a lasting name for
    // screen readers as well.
    search_lineEdit->setAccessibleName(tr("Search"));
    setButtonName(pb_add, tr("Add"));
    pb_convertall->setText(tr("Convert All"));
    setButtonName(pb_convertall, tr("Convert All"));
    pb_showfile->setText(tr("Show the File"));
    setButtonName(pb_showfile, tr("Show the File"));
    setButtonName(pb_delete_coned, tr("Delete Selected "));
    setButtonName(pb_delete_conall, tr("Delete All"));
    con_lineEdit->setPlaceholderText(tr("Search"));
    con_lineEdit->setAccessibleName(tr("Search"));
}
