// Renders the download pages with rows in their states, and the playlist dialog, to PNG files
// in the folder given as the argument, for a look by eye.

#include "app/settingsdefaults.h"
#include "engine/manager/sniffmgr.h"
#include "engine/operators/toolprogram.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"
#include "ui/download/downloadedpage.h"
#include "ui/download/downloadingpage.h"
#include "ui/download/failuredetailsdlg.h"
#include "ui/download/playlistconfirmdlg.h"
#include "ui/widgets/tasklistmodel.h"
#include "ui/widgets/tasklistview.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Wraps a message in the record form that the tasks keep: "converting" with {"progress":"0.7"}
// gives {"type":"converting","msg":{"progress":"0.7"}}. Nothing is escaped, so msg must already be
// valid JSON.
QByteArray line(const char *type, const QByteArray &msg)
{
    return QByteArray("{\"type\":\"") + type + "\",\"msg\":" + msg + "}";
}

// Shows the widget and handles pending events first, so that layout and updates are done before
// the grab. The widget stays visible afterwards. The folder must exist, as saving a pixmap does
// not create it.
void save(QWidget *widget, const QString &folder, const char *name)
{
    widget->show();
    QApplication::processEvents();
    widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QLatin1String(".png"));
}

} // namespace

// Builds each page or dialog, fills it with made-up data and saves a picture at each stage. The
// event loop is never started; events are handled only inside save() and by the direct sendEvent
// calls.
int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    initSettingsDefaults();
    // Set before any task exists, so that adding the addresses below cannot start a real download.
    setToolProgram(QStringLiteral("/nonexistent/tool")); // nothing runs

    // Declared before the pages that point to it, so it is destroyed after them.
    SniffMgr manager;
    DownloadingPage downloading(nullptr, &manager);
    downloading.attachManager();
    downloading.resize(760, 760);
    QStringList urls;
    for (int i = 0; i < 7; ++i)
        urls += QStringLiteral("https://www.example.com/watch?v=clip%1").arg(i);
    downloading.addUrls(urls, {});
    // The code below picks tasks by position, so it relies on all seven being listed in the order
    // they were added.
    const QList<SniffTask *> tasks = manager.downloadingTasks();
    // 0 waits without a title; 1 is analysed; 2 downloads; 3 is paused part way; 4 converts;
    // 5 was throttled; 6 failed, as the site wants a signed-in browser.
    for (int i = 1; i < 7; ++i)
        tasks.at(i)->mSniffInfo = line("sniff", QByteArray("{\"title\":\"<b>Song</b> number ") + QByteArray::number(i) + " &amp; a rather long title that will not fit in the row at all\"}");
    tasks.at(1)->setStatus(Downloading);
    // No tool runs to report progress, so the signal is emitted by hand to tell the page about the
    // change.
    emit tasks.at(1)->taskStarted(tasks.at(1));
    // The record is filled in before the status changes, so whatever reacts to the change finds
    // the data in place. Progress is a fraction written as text, and the size is 5 * 1024 * 1024
    // bytes.
    tasks.at(2)->mDownloadingInfo = line("downloading", R"({"filesize":"5242880","progress":"0.42","speed":"1.2MiB/s","eta":"75"})");
    tasks.at(2)->setStatus(Downloading);
    emit tasks.at(2)->taskSniffed(tasks.at(2));
    tasks.at(3)->mDownloadingInfo = tasks.at(2)->mDownloadingInfo;
    // Passes through Downloading before Paused, as a task stopped part way would, with the
    // progress record copied from task 2.
    tasks.at(3)->setStatus(Downloading);
    tasks.at(3)->setStatus(Paused);
    tasks.at(4)->mConvertingInfo = line("converting", R"({"progress":"0.7"})");
    tasks.at(4)->setStatus(Converting);
    tasks.at(5)->mFinishedInfo = line("finished", R"({"exception":"HTTP Error 429"})");
    // Tasks 5 and 6 have the same status; only the exception text in their records tells the two
    // failures apart.
    tasks.at(5)->setStatus(Failed);
    tasks.at(6)->mFinishedInfo = line("finished", R"({"exception":"[youtube] clip6: Sign in to confirm you're not a bot. Use --cookies-from-browser or --cookies for the authentication."})");
    tasks.at(6)->setStatus(Failed);
    TaskListView *view = downloading.listView();
    save(&downloading, folder, "downloading");
    // Hover over the second row's button.
    const QRect button = view->buttonRect(tasks.at(2), 1);
    // Item views take mouse events on their viewport, so the move is sent there, in its
    // coordinates. Sending it directly needs no real pointer.
    QMouseEvent move(QEvent::MouseMove, button.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    save(&downloading, folder, "downloading_hover");
    // Must return without waiting for the dialog to close, because the dialog is then looked up
    // among the page's children and saved.
    downloading.showFailureDetails(tasks.at(6));
    if (auto *details = downloading.findChild<FailureDetailsDlg *>())
        save(details, folder, "failure_details");

    DownloadedPage downloaded(nullptr, &manager);
    // Attached before the finished tasks are announced, since the page learns of them through the
    // manager's signal.
    downloaded.attachManager();
    downloaded.resize(760, 520);
    for (int i = 0; i < 5; ++i) {
        SniffTask *task = manager.createTask(QStringLiteral("https://www.example.com/done%1").arg(i), {}, 0);
        // Sets the field directly instead of calling setStatus, so the task simply starts out as
        // finished.
        task->mStatus = Finished;
        task->mSniffInfo = line("sniff", QByteArray("{\"title\":\"Finished <i>song</i> ") + QByteArray::number(i) + "\"}");
        task->mFinishedInfo = line("finished", R"({"duration":"215","filetype":"mp3","quality":"128K","filesize":"3456789"})");
        // Emitted last, once status and both records are filled in, so the page never sees a
        // half-built task.
        emit manager.mgrAddDownloadedTask(task);
    }
    // An album split by chapters: one row for its folder.
    SniffTask *album = manager.createTask(QStringLiteral("https://www.example.com/album"), {}, 0);
    album->mStatus = Finished;
    album->mSniffInfo = line("sniff", R"({"title":"Whole album, live at the hall"})");
    // The track count marks this as an album; it is a JSON number, while the other values are
    // strings.
    album->mFinishedInfo = line("finished", R"({"duration":"2710","filetype":"MP3","quality":"320Kb/s","filesize":"108400000","track_count":12})");
    emit manager.mgrAddDownloadedTask(album);
    save(&downloaded, folder, "downloaded");

    {
        TaskListView *doneView = downloaded.listView();
        // Index 2 is the third row; visualRect already gives viewport coordinates, so its centre
        // can go straight into the event.
        const QRect row = doneView->visualRect(doneView->model()->index(2, 0));
        QMouseEvent over(QEvent::MouseMove, row.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(doneView->viewport(), &over);
    }
    save(&downloaded, folder, "downloaded_hover");

    PlaylistConfirmDlg dialog;
    dialog.resize(640, 540);
    QVariantList entries;
    for (int i = 0; i < 40; ++i)
        entries += QVariantMap{{QStringLiteral("title"), QStringLiteral("Entry <b>%1</b> of the list").arg(i)},
                               {QStringLiteral("url"), QStringLiteral("https://e.com/%1").arg(i)}};
    // Hands over the entries directly, so no playlist lookup is needed. The markup in the titles
    // lets the picture show how the list treats it.
    dialog.onFoundVideos(entries);
    save(&dialog, folder, "playlist");
    PlaylistConfirmDlg single;
    single.resize(640, 540);
    // One entry with a chapter count, in contrast to the forty plain entries above.
    single.onFoundVideos({QVariantMap{{QStringLiteral("title"), QStringLiteral("Whole album, live at the hall")},
                                      {QStringLiteral("url"), QStringLiteral("https://e.com/album")},
                                      {QStringLiteral("chapters"), 12}}});
    save(&single, folder, "playlist_album");
    PlaylistConfirmDlg failed;
    failed.resize(640, 540);
    // Shown before the empty result arrives, so the picture has the state of an open dialog whose
    // search found nothing.
    failed.show();
    failed.onFoundVideos({});
    save(&failed, folder, "playlist_failed");
    return 0;
}
