#pragma once

#include "ui/main/framelesswindow.h"

#include <QVariantMap>

#include <memory>

class ConvertedPage;
class ConvertingPage;
class DownloadedPage;
class DownloadingPage;
class AppMenu;
class IncomingWork;
class MainWindowForm;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The application's only top-level window: the download and convert areas with their two
// sub-pages each, the toolbars that drive the pages, the application menu, the one automatic
// update check per run and the decision whether the application may quit.
class MainWindow : public CFramelessWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Where work from outside the window comes in: a start's arguments, the desktop, drops.
    IncomingWork *incomingWork() const { return mIncomingWork; }

public slots:
    void slot_refreshTopButtons(bool ps);
    void slot_ItemSelectionChanged(bool bs);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_t_cv_clicked(bool checked);
    void on_t_dl_clicked(bool checked);
    void on_pb_downloading_clicked(bool checked);
    void on_pb_doenloaded_clicked(bool checked);
    void on_pb_converting_clicked(bool checked);
    void on_pb_converted_clicked(bool checked);
    void on_pb_paseeurl_clicked();
    void on_pb_add_clicked();
    void on_pb_close_clicked();
    void on_pb_min_clicked();
    void on_pb_max_clicked();
    void on_pb_set_clicked();
    void on_pb_menu_clicked();

    void onActionAbout();
    void onActionSettings();
    void onActionUpdate();
    void onActionOpenDownloadedFolder();
    void onActionOpenLogFolder();
    void onActionOpenGuideURL();
    void onActionOpenFAQURL();
    void onUpdateTimer();
    void fetchUpdateInfo();
    void onNetworkFinished(QNetworkReply *reply);
    void saveTaskLists();

private:
    void connectForm();
    void createPages();
    void takeDrops();
    void showDownloadingPage();
    void showConvertingPage();
    void buildAppMenu();
    void startEngineUpdates();
    void tellAboutDamagedLists();
    void applyFonts();
    void showDownloadingRow(bool downloading);
    void showConvertingRow(bool converting);
    void reportListCounts();
    void handleFirstLaunch();
    void openUpgradeDialog(const QVariantMap &info = QVariantMap());
    static void openHelpPage(const QString &fileName);

    std::unique_ptr<MainWindowForm> ui;
    DownloadingPage *mDownloadingPage = nullptr;
    DownloadedPage *mDownloadedPage = nullptr;
    ConvertingPage *mConvertingPage = nullptr;
    ConvertedPage *mConvertedPage = nullptr;
    AppMenu *mAppMenu = nullptr;
    IncomingWork *mIncomingWork = nullptr;
    QTimer *mUpdateTimer = nullptr;
    QNetworkAccessManager *mNetworkManager = nullptr;
    bool mManualUpdateCheck = false;
    bool mListsSaved = false;
};
