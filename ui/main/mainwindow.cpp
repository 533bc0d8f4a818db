/*
 * Builds the main window and ties its form, four task pages, menu, engine updater and upgrade
 * check together. The tab and sub-page buttons hold the navigation state: code that wants a page
 * checks a button, and the toggled handlers then move the stacked widgets and swap the button
 * rows. The task lists are held by the SniffMgr singleton, which is asked about running work
 * before closing and told to save at the end. Closing ends the event loop and the save hangs on
 * aboutToQuit, so other ways of quitting save too.
 */
#include "ui/main/mainwindow.h"

#include "analytics/trackevent.h"
#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "app/systemhelpers.h"
#include "engine/lists/tasklistfile.h"
#include "engine/manager/sniffmgr.h"
#include "engine/operators/toolprogram.h"
#include "enginemgr/ytdlpautoupdate.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlpupdater.h"
#include "sdk/log/applog.h"
#include "ui/convert/convertedpage.h"
#include "ui/convert/convertingpage.h"
#include "ui/download/downloadedpage.h"
#include "ui/download/downloadingpage.h"
#include "ui/main/aboutdlg.h"
#include "ui/main/appmenu.h"
#include "ui/main/closeconfirmdlg.h"
#include "ui/main/enginedialogentry.h"
#include "ui/main/enginewiring.h"
#include "ui/main/finishednotifications.h"
#include "ui/main/folderproblemprompt.h"
#include "ui/main/incomingwork.h"
#include "ui/main/languagesettings.h"
#include "ui/main/mainwindowform.h"
#include "ui/main/preferencesentry.h"
#include "ui/main/updateinfo.h"
#include "ui/main/upgradedlg.h"
#include "ui/widgets/dropintake.h"
#include "ui/widgets/messagebox8.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QDesktopServices>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStyleOption>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The family the window's texts ask for, mapped to a CJK-capable family of the system so
// Chinese and Japanese texts render.
const QString kUiFontFamily = QStringLiteral("Microsoft Yahei");

void useUiFontFamily()
{
    // Starts from the current application font, so size and weight are kept and just the family
    // changes.
    QFont font = QApplication::font();
    font.setFamily(kUiFontFamily);
    QApplication::setFont(font);
}

void setPointSize(QWidget *widget, int points, bool bold = false)
{
    // Works on a copy of the widget's own font, so its family is kept. Bold is written on each
    // call: leaving the argument out also takes bold off a widget that had it.
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

// Fills a placeholder of the form with a new page. The container must not have a layout yet, as Qt
// does not install a second one. The page is a child of the container and is deleted with it. Page
// needs a constructor taking a parent widget and an attachManager(), which is called once the page
// has its place in the layout.
template <typename Page>
Page *createPage(QWidget *container)
{
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *page = new Page(container);
    layout->addWidget(page);
    page->attachManager();
    return page;
}

} // namespace

// The steps depend on their order: setupUi makes the widgets that later steps connect and fill,
// and createPages makes the pages whose signals startEngineUpdates connects. connectForm has to
// stay ahead of createPages, because Qt calls the slots of a signal in the order they were
// connected.
MainWindow::MainWindow(QWidget *parent)
    : CFramelessWindow(parent)
    , ui(std::make_unique<MainWindowForm>())
{
    connectEngineToApplication();
    ui->setupUi(this);
    QFont::insertSubstitutions(kUiFontFamily, {QStringLiteral("Noto Sans CJK SC"),
                                               QStringLiteral("Noto Sans CJK JP")});
    // Connected before the saved language is applied, because setLanguage emits languageChanged
    // during that call and the font family is set from there. When the translation does not load,
    // no signal comes and the application font stays as it was.
    connect(LanguageSettings::instance(), &LanguageSettings::languageChanged, this,
            &useUiFontFamily);
    LanguageSettings::instance()->applySavedLanguage();

    setCaptionWidget(ui->centralwidget);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget *child : {ui->w_logo, static_cast<QWidget *>(ui->lb_TUNAVO), ui->w_title,
                           static_cast<QWidget *>(ui->stackedWidget_tit), ui->page_download2,
                           ui->page_convert2, ui->widget, ui->w_blist})
        addCaptionChild(child);

    buildAppMenu();
    connectForm();
    createPages();
    FinishedNotifications::install(this);

    // Single-shot, so the timer makes one automatic check, 60000 ms (one minute) after it is
    // started here.
    mUpdateTimer = new QTimer(this);
    mUpdateTimer->setObjectName(QStringLiteral("mUpdateTimer"));
    mUpdateTimer->setSingleShot(true);
    mUpdateTimer->setInterval(60000);
    connect(mUpdateTimer, &QTimer::timeout, this, &MainWindow::onUpdateTimer);
    mUpdateTimer->start();
    startEngineUpdates();

    // Index 0 is the download side in the outer stack and the unfinished tasks in swdown and
    // swcon, so the window opens on the downloading page.
    ui->stackedWidget->setCurrentIndex(0);
    ui->swdown->setCurrentIndex(0);
    ui->swcon->setCurrentIndex(0);
    ui->stackedWidget_tit->setCurrentIndex(0);
    ui->con_lineEdit->hide();
    showConvertingRow(true);

    // Has to come before handleFirstLaunch, which writes the key: on the very first start it is
    // still missing here and no counts are reported.
    if (QSettings().contains(kFirstLaunch))
        reportListCounts();
    applyFonts();
    handleFirstLaunch();

    FolderProblemPrompt::install();
    // Runs a second later from the event loop, so a prompt does not block construction. The
    // convert folder is checked only when checkDownloadDir returned true; damaged lists are
    // reported in either case. With this as the context, the call is dropped if the window is gone
    // by then.
    QTimer::singleShot(1000, this, [this] {
        if (checkDownloadDir())
            checkConvertDir();
        tellAboutDamagedLists();
    });
    // Every way of quitting (the window, the menu, a termination signal) ends the event loop.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::saveTaskLists);
}

// Defaulted here, where MainWindowForm is a complete type, because the unique_ptr that holds the
// form can delete only a complete type.
MainWindow::~MainWindow() = default;

// The first six slots are named after clicks but hang on toggled, so they also run when code calls
// setChecked. showDownloadingPage and showConvertingPage rely on that to change pages.
void MainWindow::connectForm()
{
    // Tabs and sub-page switches follow their checked state, so a screen reader's toggle
    // action switches the page as a click does.
    connect(ui->t_cv, &QToolButton::toggled, this, &MainWindow::on_t_cv_clicked);
    connect(ui->t_dl, &QToolButton::toggled, this, &MainWindow::on_t_dl_clicked);
    connect(ui->pb_downloading, &QPushButton::toggled, this, &MainWindow::on_pb_downloading_clicked);
    connect(ui->pb_doenloaded, &QPushButton::toggled, this, &MainWindow::on_pb_doenloaded_clicked);
    connect(ui->pb_converting, &QPushButton::toggled, this, &MainWindow::on_pb_converting_clicked);
    connect(ui->pb_converted, &QPushButton::toggled, this, &MainWindow::on_pb_converted_clicked);
    // Connected before the pages' own handlers, so the right sub-page is in front first.
    connect(ui->pb_paseeurl, &QPushButton::clicked, this, &MainWindow::on_pb_paseeurl_clicked);
    connect(ui->pb_add, &QPushButton::clicked, this, &MainWindow::on_pb_add_clicked);
    connect(ui->pb_close, &QPushButton::clicked, this, &MainWindow::on_pb_close_clicked);
    connect(ui->pb_min, &QPushButton::clicked, this, &MainWindow::on_pb_min_clicked);
    connect(ui->pb_max, &QPushButton::clicked, this, &MainWindow::on_pb_max_clicked);
    connect(ui->pb_set, &QPushButton::clicked, this, &MainWindow::on_pb_set_clicked);
    connect(ui->pb_menu, &QPushButton::clicked, this, &MainWindow::on_pb_menu_clicked);
}

// Makes the four pages and connects the button rows to them. pb_paseeurl and pb_add get their
// second slot here, the one that does the work after the window's own slot has brought the
// sub-page forward.
void MainWindow::createPages()
{
    mDownloadingPage = createPage<DownloadingPage>(ui->page_downing);
    mDownloadedPage = createPage<DownloadedPage>(ui->page_downed);
    mConvertingPage = createPage<ConvertingPage>(ui->page_coning);
    mConvertedPage = createPage<ConvertedPage>(ui->page_coned);

    connect(ui->pb_paseeurl, &QPushButton::clicked, mDownloadingPage, &DownloadingPage::onClickedPasteURL);
    connect(ui->pb_ResumeAll, &QPushButton::clicked, mDownloadingPage, &DownloadingPage::onClickedResumeAll);
    connect(ui->pb_PauseAll, &QPushButton::clicked, mDownloadingPage, &DownloadingPage::onClickedPauseAll);
    connect(ui->pb_DeleteAll, &QPushButton::clicked, mDownloadingPage, &DownloadingPage::onClickedDeleteAll);
    connect(mDownloadingPage, &DownloadingPage::sig_refreshTopButtons, this, &MainWindow::slot_refreshTopButtons);
    connect(ui->search_lineEdit, &QLineEdit::textChanged, mDownloadedPage, &DownloadedPage::onSearchTextChanged);
    connect(ui->pb_DeleteAlled, &QPushButton::clicked, mDownloadedPage, &DownloadedPage::onClickedDelete);
    connect(mDownloadedPage, &DownloadedPage::sig_ItemSelectionChanged, this, &MainWindow::slot_ItemSelectionChanged);
    connect(ui->pb_add, &QPushButton::clicked, mConvertingPage, &ConvertingPage::onClickedAdd);
    connect(ui->pb_delete_conall, &QPushButton::clicked, mConvertingPage, &ConvertingPage::onClickedDeleteAll);
    connect(ui->pb_convertall, &QPushButton::clicked, mConvertingPage, &ConvertingPage::onClickedResumeAll);
    connect(ui->pb_showfile, &QPushButton::clicked, mConvertingPage, &ConvertingPage::showfiles);
    connect(ui->con_lineEdit, &QLineEdit::textChanged, mConvertedPage, &ConvertedPage::onSearchTextChanged);
    connect(ui->pb_delete_coned, &QPushButton::clicked, mConvertedPage, &ConvertedPage::onClickedDelete);

    // The downloading sub-page starts in front, so the search field and delete button of the
    // downloaded list are hidden to match.
    ui->swdown->setCurrentIndex(0);
    ui->search_lineEdit->hide();
    ui->pb_DeleteAlled->hide();
    // Comes last because IncomingWork and the drop intakes are given the page pointers, which must
    // be set by now.
    takeDrops();
}

void MainWindow::takeDrops()
{
    // The two callbacks let IncomingWork bring a page forward without knowing the form. It is made
    // during construction because main fetches it right after the window is built.
    mIncomingWork = new IncomingWork({this, mDownloadingPage, mConvertingPage, [this] { showDownloadingPage(); },
                                      [this] { showConvertingPage(); }},
                                     this);
    // The finished list takes drops as well as the unfinished one. A link dropped on the
    // downloaded page goes through takeAddresses, which switches to the downloading page, so the
    // user sees where it landed.
    for (QWidget *page : {static_cast<QWidget *>(mDownloadingPage), static_cast<QWidget *>(mDownloadedPage)})
        connect(new DropIntake(page), &DropIntake::dropped, mIncomingWork, &IncomingWork::takeDropOnDownloadPages);
    for (QWidget *page : {static_cast<QWidget *>(mConvertingPage), static_cast<QWidget *>(mConvertedPage)})
        connect(new DropIntake(page), &DropIntake::dropped, mIncomingWork, &IncomingWork::takeDropOnConvertPages);
}

// The tab and sub-page switches carry the page change, as when the user clicks them.
void MainWindow::showDownloadingPage()
{
    // t_cv is the tab of index 0, the download side. A button that is already checked emits no
    // toggled, and none is needed then, as its page is already selected.
    ui->t_cv->setChecked(true);
    ui->pb_downloading->setChecked(true);
}

void MainWindow::showConvertingPage()
{
    // t_dl is the tab of index 1, the convert side.
    ui->t_dl->setChecked(true);
    ui->pb_converting->setChecked(true);
}

void MainWindow::applyFonts()
{
    setPointSize(ui->lb_TUNAVO, 20, true);
    for (QWidget *button : {ui->pb_downloading, ui->pb_doenloaded, ui->pb_converting, ui->pb_converted})
        setPointSize(button, 9);
    for (QWidget *widget : {static_cast<QWidget *>(ui->pb_paseeurl), static_cast<QWidget *>(ui->search_lineEdit),
                            static_cast<QWidget *>(ui->pb_convertall), static_cast<QWidget *>(ui->pb_showfile),
                            static_cast<QWidget *>(ui->con_lineEdit)})
        setPointSize(widget, 10);
    setPointSize(ui->t_cv, 11);
    setPointSize(ui->t_dl, 11);
    // This attribute matters on macOS alone, where it turns off the system's focus ring around the
    // field.
    ui->search_lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->con_lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void MainWindow::reportListCounts()
{
    // The counts come from the manager, not from the pages, and are sent as text: three converting
    // tasks go out as "3". Nothing about the single tasks is included.
    SniffMgr *mgr = SniffMgr::instance();
    trackEvent(QStringLiteral("Convert"), QStringLiteral("ConvertingCount"),
               QString::number(mgr->convertingTasks().size()));
    trackEvent(QStringLiteral("Convert"), QStringLiteral("ConvertedCount"),
               QString::number(mgr->convertedTasks().size()));
    trackEvent(QStringLiteral("Download"), QStringLiteral("DownloadingCount"),
               QString::number(mgr->downloadingTasks().size()));
    trackEvent(QStringLiteral("Download"), QStringLiteral("DownloadedCount"),
               QString::number(mgr->doneTasks().size()));
}

void MainWindow::handleFirstLaunch()
{
    // What counts is that the key exists, not its value. It is written before the page is opened,
    // so the welcome page is scheduled once even if opening it fails.
    QSettings settings;
    if (settings.contains(kFirstLaunch))
        return;
    settings.setValue(kFirstLaunch, true);
    QTimer::singleShot(1000, this, [] { openHelpPage(QStringLiteral("welcome.html")); });
}

// The downloading page sends one flag for its row, so resume, pause and delete are enabled or
// disabled together.
void MainWindow::slot_refreshTopButtons(bool ps)
{
    ui->pb_ResumeAll->setEnabled(ps);
    ui->pb_PauseAll->setEnabled(ps);
    ui->pb_DeleteAll->setEnabled(ps);
}

void MainWindow::slot_ItemSelectionChanged(bool bs)
{
    // This decides whether the button can be pressed; whether it is seen is up to
    // showDownloadingRow.
    ui->pb_DeleteAlled->setEnabled(bs);
}

// Each control belongs to one of two sets, and exactly one set is switched on. With true, resume,
// pause and delete-all show, while the search field and the downloaded list's delete button hide;
// false does the reverse.
void MainWindow::showDownloadingRow(bool downloading)
{
    ui->pb_ResumeAll->setVisible(downloading);
    ui->pb_PauseAll->setVisible(downloading);
    ui->pb_DeleteAll->setVisible(downloading);
    ui->search_lineEdit->setVisible(!downloading);
    ui->pb_DeleteAlled->setVisible(!downloading);
}

// Works as showDownloadingRow does, for the convert side: three controls for unfinished
// conversions against the delete button and search field of the converted list.
void MainWindow::showConvertingRow(bool converting)
{
    ui->pb_delete_conall->setVisible(converting);
    ui->pb_showfile->setVisible(converting);
    ui->pb_convertall->setVisible(converting);
    ui->pb_delete_coned->setVisible(!converting);
    ui->con_lineEdit->setVisible(!converting);
}

// toggled also fires for a button that loses its check. That call is ignored, so the newly checked
// button alone moves the stacks. Both stacks must get the same index, or the title row would
// belong to the other side.
void MainWindow::on_t_cv_clicked(bool checked)
{
    if (!checked)
        return;
    ui->stackedWidget->setCurrentIndex(0);
    ui->stackedWidget_tit->setCurrentIndex(0);
}

void MainWindow::on_t_dl_clicked(bool checked)
{
    if (!checked)
        return;
    ui->stackedWidget->setCurrentIndex(1);
    ui->stackedWidget_tit->setCurrentIndex(1);
}

void MainWindow::on_pb_downloading_clicked(bool checked)
{
    if (!checked)
        return;
    // The row is switched along with the sub-page, so the visible buttons act on the list in view.
    ui->swdown->setCurrentIndex(0);
    showDownloadingRow(true);
}

void MainWindow::on_pb_doenloaded_clicked(bool checked)
{
    if (!checked)
        return;
    ui->swdown->setCurrentIndex(1);
    showDownloadingRow(false);
}

void MainWindow::on_pb_converting_clicked(bool checked)
{
    if (!checked)
        return;
    ui->swcon->setCurrentIndex(0);
    showConvertingRow(true);
}

void MainWindow::on_pb_converted_clicked(bool checked)
{
    if (!checked)
        return;
    ui->swcon->setCurrentIndex(1);
    showConvertingRow(false);
}

void MainWindow::on_pb_paseeurl_clicked()
{
    // setChecked emits nothing when the button is already checked, so the sub-page and row are
    // also set directly. The outer tab is left alone.
    ui->pb_downloading->setChecked(true);
    ui->swdown->setCurrentWidget(ui->page_downing);
    showDownloadingRow(true);
}

void MainWindow::on_pb_add_clicked()
{
    // Sets the sub-page directly for the same reason as pasting does. ConvertingPage::onClickedAdd
    // then runs on the same click, with the converting sub-page already in front.
    ui->pb_converting->setChecked(true);
    ui->swcon->setCurrentWidget(ui->page_coning);
    showConvertingRow(true);
}

void MainWindow::on_pb_close_clicked()
{
    // close() leads to closeEvent, so this button asks the same question as other ways of closing
    // the window.
    close();
}

void MainWindow::on_pb_min_clicked()
{
    showMinimized();
}

void MainWindow::on_pb_max_clicked()
{
    // Asks the window for its state instead of keeping a flag, so a window maximised by a double
    // click on the caption is restored by this button.
    if (isMaximized()) {
        ui->pb_max->setStyleSheet(maximizeButtonStyle(QStringLiteral(":/tunavo-icon/l_0.png")));
        showNormal();
    } else {
        ui->pb_max->setStyleSheet(maximizeButtonStyle(QStringLiteral(":/tunavo-icon/windows_0.png")));
        showMaximized();
    }
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A style sheet's background and border for a QWidget subclass with its own paintEvent are
    // drawn through this primitive; without it they would not appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A missing key reads as false, so the question is asked until the user turns it off, and then
    // only while a download or conversion is active.
    const bool dontAsk = QSettings().value(kPopCloseWindowsConfirm).toBool();
    SniffMgr *mgr = SniffMgr::instance();
    if (!dontAsk && (mgr->hasActiveDownload() || mgr->hasActiveConversion())) {
        CloseConfirmDlg dialog(this);
        dialog.setMessage(tr("Some tasks are in progress, are you sure you want to quit?"));
        // A refusal returns before the box is looked at, so ticking it and then cancelling does
        // not silence later questions.
        if (dialog.exec() != QDialog::Accepted) {
            event->ignore();
            return;
        }
        if (dialog.isDontAskChecked())
            QSettings().setValue(kPopCloseWindowsConfirm, true);
    }
    trackEvent(QStringLiteral("Lifecycle"), QStringLiteral("Quit"), QString());
    event->accept();
    // The lists are saved once the loop ends, whichever way it was asked to end. A window
    // closed while no loop runs has no loop to end (and must not stop the next one).
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

// Called from aboutToQuit, which Qt emits before exec() returns, so the window still exists. The
// flag makes a repeated call return at once. The wait follows both save calls so that it covers
// the two of them.
void MainWindow::saveTaskLists()
{
    if (mListsSaved)
        return;
    mListsSaved = true;
    SniffMgr::instance()->saveDownloadLists();
    SniffMgr::instance()->saveConvertLists();
    SniffMgr::instance()->waitForSaves();
}

void MainWindow::changeEvent(QEvent *event)
{
    // setLanguage posts this event, so the texts change when the event loop reaches it and not
    // during that call. The base class still gets the event afterwards.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
    }
    CFramelessWindow::changeEvent(event);
}

// A list file that could not be read whole was set aside while the tasks before the damage
// loaded: the user hears of it once, with where the file is kept.
void MainWindow::tellAboutDamagedLists()
{
    const QStringList damaged = takeDamagedListFiles();
    if (damaged.isEmpty())
        return;
    // The log gets the names on one line and the message gets one per line: a and b become "a, b"
    // here and two lines below. The names are filled in after translation, so a translated text
    // must keep its %1.
    appLog(QStringLiteral("DamagedTaskList"), damaged.join(QLatin1String(", ")));
    askUser(tr("A task list could not be read completely. The tasks before the damaged part were "
               "loaded, and the damaged file was kept as:\n%1")
                .arg(damaged.join(QLatin1Char('\n'))),
            {tr("OK")});
}

// Keeps yt-dlp current in the background, never while a download runs.
void MainWindow::startEngineUpdates()
{
    auto *engine = new YtDlpAutoUpdate(this);
    connect(engine, &YtDlpAutoUpdate::told, this,
            [](const QString &line) { appLog(QStringLiteral("EngineUpdate"), line); });
    SniffMgr *mgr = SniffMgr::instance();
    // A function is passed rather than a number, so the running downloads are counted afresh at
    // each call: 0 gives false, 1 or more gives true.
    engine->start([mgr] { return mgr->runningDownloads() > 0; });
    connectUpdaterToDownloads(engine->updater(), mgr);
    updateEngineWhenDownloadsNeedIt(engine, mgr);
    // What a failed download's cause calls for.
    connect(mDownloadingPage, &DownloadingPage::cookiesRequested, this, &showCookiePreferences);
    connect(mDownloadingPage, &DownloadingPage::jsRuntimeRequested, this, [this] { showEngineDialog(this); });
    // YtDlpChoice is read when the request arrives, not when the connection is made, so a choice
    // changed in the meantime counts.
    connect(mDownloadingPage, &DownloadingPage::engineUpdateRequested, this, [this, engine] {
        // A yt-dlp the user set is theirs to update: the dialog says which one is in use.
        if (YtDlpChoice::current().isUserSet())
            showEngineDialog(this);
        else
            engine->updater()->update();
    });
}

void MainWindow::buildAppMenu()
{
    // The menu is built once and shown again on each click of the menu button. Its entries arrive
    // as signals, and the window carries them out.
    mAppMenu = new AppMenu(this);
    connect(mAppMenu, &AppMenu::aboutRequested, this, &MainWindow::onActionAbout);
    connect(mAppMenu, &AppMenu::preferencesRequested, this, &MainWindow::onActionSettings);
    connect(mAppMenu, &AppMenu::updateCheckRequested, this, &MainWindow::onActionUpdate);
    connect(mAppMenu, &AppMenu::engineRequested, this, [this] { showEngineDialog(this); });
    connect(mAppMenu, &AppMenu::downloadedFolderRequested, this, &MainWindow::onActionOpenDownloadedFolder);
    connect(mAppMenu, &AppMenu::guideRequested, this, &MainWindow::onActionOpenGuideURL);
    connect(mAppMenu, &AppMenu::faqRequested, this, &MainWindow::onActionOpenFAQURL);
    connect(mAppMenu, &AppMenu::logFolderRequested, this, &MainWindow::onActionOpenLogFolder);
}

void MainWindow::on_pb_menu_clicked()
{
    // Opens one pixel above the button's lower edge: for a button 30 pixels high the menu starts
    // at y 29, the button's last row, which leaves no gap.
    mAppMenu->popup(ui->pb_menu->mapToGlobal(QPoint(0, ui->pb_menu->height() - 1)));
}

void MainWindow::on_pb_set_clicked()
{
    showPreferencesDialog();
}

void MainWindow::onActionSettings()
{
    showPreferencesDialog();
}

void MainWindow::onActionAbout()
{
    // The dialog has no parent and deletes itself on close, so the pointer must not be used after
    // exec() returns.
    auto *dialog = new AboutDlg;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    // The size has to be settled before centring, which reads the dialog's rect. In an area of
    // 1920 by 1040 at the origin, a 400 by 300 dialog goes to (959, 519) minus (199, 149), which
    // is (760, 370).
    dialog->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        dialog->move(area.center() - dialog->rect().center());
    }
    dialog->exec();
}

void MainWindow::onActionOpenDownloadedFolder()
{
    // The folder itself, so the file manager shows what was downloaded.
    const QString folder = QSettings().value(kLocation_DownloadDir).toString();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void MainWindow::onActionOpenLogFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(logDir()));
}

void MainWindow::onActionOpenGuideURL()
{
    openHelpPage(QStringLiteral("guide.html"));
}

void MainWindow::onActionOpenFAQURL()
{
    openHelpPage(QStringLiteral("faq.html"));
}

// fileName is appended to the help folder as it stands, so it has to be a plain name such as
// faq.html.
void MainWindow::openHelpPage(const QString &fileName)
{
    // Shipped beside the application, so help needs no network.
    QDesktopServices::openUrl(QUrl::fromLocalFile(dataFilesDir() + QLatin1String("/help/") + fileName));
}

void MainWindow::onActionUpdate()
{
    // Set before the call, because openUpgradeDialog compares the flag with the info it gets. It
    // is not cleared after the dialog, so a later automatic result stays unshown.
    mManualUpdateCheck = true;
    openUpgradeDialog();
}

void MainWindow::onUpdateTimer()
{
    fetchUpdateInfo();
}

void MainWindow::fetchUpdateInfo()
{
    // Each fetch uses a new manager. The old one is disconnected first because deleteLater waits
    // for the event loop, and until then a late reply could still reach onNetworkFinished.
    if (mNetworkManager) {
        mNetworkManager->disconnect(this);
        mNetworkManager->deleteLater(); // an unfinished reply goes with it, unheard
    }
    mNetworkManager = new QNetworkAccessManager(this);
    connect(mNetworkManager, &QNetworkAccessManager::finished, this, &MainWindow::onNetworkFinished);
    UpdateInfo::fetch(mNetworkManager);
}

void MainWindow::onNetworkFinished(QNetworkReply *reply)
{
    // The deletion waits for the event loop, so the reply can still be read on the next line. The
    // dialog works from the map and not from the reply.
    reply->deleteLater();
    const QVariantMap info = UpdateInfo::read(reply);
    if (UpdateInfo::isNewer(info))
        openUpgradeDialog(info);
}

// Serves both checks and tells them apart by info. The user's check comes with an empty map and
// the flag set: true equals true, so the dialog shows. An automatic result has a filled map and
// normally a clear flag: false equals false, and it shows too. After a check by the user the
// automatic result compares false with true and returns.
void MainWindow::openUpgradeDialog(const QVariantMap &info)
{
    // The automatic result stays unshown once the user asked for a check of their own.
    if (info.isEmpty() != mManualUpdateCheck)
        return;
    UpgradeDlg dialog(info);
    // geometry() is in screen coordinates and the dialog's rect starts at (0, 0), so the
    // difference is the top left corner that centres the dialog over this window.
    dialog.move(geometry().center() - dialog.rect().center());
    dialog.exec();
}
