#pragma once

#include <QCoreApplication>
#include <QString>

class QLineEdit;
class QLabel;
class QMainWindow;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

// The main window's widgets under the object names the window, its style sheets and the
// accessibility tools find them by. Built in code; texts come from the window's context.
class MainWindowForm
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

    QWidget *centralwidget = nullptr;
    QWidget *w_logo = nullptr;
    QLabel *lb_TUNAVO = nullptr;
    QWidget *w_blist = nullptr;
    QToolButton *t_cv = nullptr;
    QToolButton *t_dl = nullptr;
    QWidget *w_title = nullptr;
    QWidget *widget = nullptr;
    QPushButton *pb_set = nullptr;
    QPushButton *pb_menu = nullptr;
    QPushButton *pb_min = nullptr;
    QPushButton *pb_max = nullptr;
    QPushButton *pb_close = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_download = nullptr;
    QWidget *page_convert = nullptr;
    QPushButton *pb_downloading = nullptr;
    QPushButton *pb_doenloaded = nullptr;
    QStackedWidget *swdown = nullptr;
    QWidget *page_downing = nullptr;
    QWidget *page_downed = nullptr;
    QPushButton *pb_converting = nullptr;
    QPushButton *pb_converted = nullptr;
    QStackedWidget *swcon = nullptr;
    QWidget *page_coning = nullptr;
    QWidget *page_coned = nullptr;
    QStackedWidget *stackedWidget_tit = nullptr;
    QWidget *page_download2 = nullptr;
    QWidget *page_convert2 = nullptr;
    QPushButton *pb_paseeurl = nullptr;
    QPushButton *pb_DeleteAlled = nullptr;
    QPushButton *pb_ResumeAll = nullptr;
    QPushButton *pb_PauseAll = nullptr;
    QPushButton *pb_DeleteAll = nullptr;
    QLineEdit *search_lineEdit = nullptr;
    QPushButton *pb_add = nullptr;
    QPushButton *pb_convertall = nullptr;
    QPushButton *pb_showfile = nullptr;
    QPushButton *pb_delete_coned = nullptr;
    QPushButton *pb_delete_conall = nullptr;
    QLineEdit *con_lineEdit = nullptr;

private:
    void setupLeftBar(QWidget *parent);
    void setupTitleStrip(QWidget *parent);
    void setupDownloadToolbar();
    void setupConvertToolbar();
    void setupDownloadArea();
    void setupConvertArea();
};

// The look of the maximise button with the given image (restore or maximise symbol).
QString maximizeButtonStyle(const QString &image);
