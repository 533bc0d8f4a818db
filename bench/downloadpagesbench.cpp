// Times the download pages at the scale users reach: 5,000 unfinished and 10,000 finished
// tasks, and a playlist of 5,000 entries. Prints its figures next to the goals:
// page shown <= 300 ms, search keystroke <= 50 ms, scroll step <= 16 ms, rows <= 100 MB,
// playlist dialog shown <= 300 ms. Runs in its own HOME on the offscreen platform unless told.

#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "engine/lists/tasklistfile.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"
#include "ui/download/downloadedpage.h"
#include "ui/download/downloadingpage.h"
#include "ui/download/playlistconfirmdlg.h"
#include "ui/widgets/taskfilterproxy.h"
#include "ui/widgets/tasklistview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>

namespace {

// Writes two made-up task lists to disk, loads them back through a SniffMgr, then times what the
// user waits for on pages built over that manager. The order in main matters: the lists are saved
// before the manager loads them, the memory baseline is taken after loading, and the search is
// cleared before the scrolling. Both pages and the adding of playlist entries share the one
// manager. Figures with a goal go through report, which only prints a verdict; an OVER does not
// change the exit code.
const char *const kWords[] = {"live", "mix", "night", "radio", "session", "acoustic", "remix",
                              "summer", "piano", "dance", "blue", "river", "echo", "gold"};

// Wraps msg in the type/msg envelope on a single line. QJsonObject keeps its keys sorted, so the
// text starts with "msg": {"msg":{...},"type":"sniff"}.
QByteArray line(const char *type, const QJsonObject &msg)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("type"), QLatin1String(type)},
                                     {QStringLiteral("msg"), msg}}).toJson(QJsonDocument::Compact);
}

// Reads i as a number in base 14, lowest digit first, to pick three words. For 200 the digits are
// 4, 0 and 1, giving "session live mix - track 200". The words repeat after 2,744 titles; the
// track number keeps each title distinct.
QString titleOf(int i)
{
    return QStringLiteral("%1 %2 %3 - track %4").arg(QLatin1String(kWords[i % 14]),
                                                      QLatin1String(kWords[(i / 14) % 14]),
                                                      QLatin1String(kWords[(i / 196) % 14]))
        .arg(i);
}

// Each task is created with the given owner and nothing here deletes it, so the returned pointers
// must not be used after the owner is gone.
QList<SniffTask *> makeTasks(int count, bool finished, QObject *owner)
{
    QList<SniffTask *> tasks;
    for (int i = 0; i < count; ++i) {
        auto *task = new SniffTask(owner);
        // The letter keeps the two lists' URLs apart: number 7 is v=f7 when finished and v=w7 when
        // not. The playlist entries in main use p, so they match neither list.
        task->mUrl = QStringLiteral("https://www.example.com/watch?v=%1%2").arg(finished ? 'f' : 'w').arg(i);
        task->mStatus = finished ? Finished : Paused;
        const QString title = titleOf(i);
        task->mSniffInfo = line("sniff", {{QStringLiteral("title"), title},
                                          {QStringLiteral("thumbnail"), QStringLiteral("http://127.0.0.1:9/%1.jpg").arg(i)},
                                          {QStringLiteral("duration"), 215},
                                          {QStringLiteral("filepath"), QStringLiteral("/music/%1.mp3").arg(title)}});
        if (finished)
            task->mFinishedInfo = line("finished", {{QStringLiteral("duration"), QStringLiteral("215")},
                                                    {QStringLiteral("filetype"), QStringLiteral("mp3")},
                                                    {QStringLiteral("quality"), QStringLiteral("128K")},
                                                    {QStringLiteral("filesize"), QStringLiteral("3456789")}});
        else
            task->mDownloadingInfo = line("downloading", {{QStringLiteral("filesize"), QStringLiteral("3456789")},
                                                          {QStringLiteral("progress"), QStringLiteral("0.42")},
                                                          {QStringLiteral("speed"), QStringLiteral("1.2MiB/s")},
                                                          {QStringLiteral("eta"), QStringLiteral("75")}});
        tasks += task;
    }
    return tasks;
}

// Resident memory as the kernel reports it, in kB, divided by 1024: a row with 204800 kB gives
// 200. Returns 0 where the file or the row is absent.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &row : status.readAll().split('\n')) {
        if (row.startsWith("VmRSS:"))
            return row.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// The comparison uses the unrounded value, so 16.04 against a goal of 16 prints as 16.0 and still
// says OVER.
void report(const char *what, double value, const char *unit, double goal)
{
    std::printf("%-40s %9.1f %s   (goal <= %.0f %s) %s\n", what, value, unit, goal, unit,
                value <= goal ? "ok" : "OVER");
}

// show() alone may leave painting to the event loop. repaint() paints at once, and processEvents()
// then runs what is already queued, so that work counts in the figure too.
double showAndPaint(QWidget *widget)
{
    QElapsedTimer timer;
    timer.start();
    widget->show();
    widget->repaint();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// Scroll steps of three rows, each with its repaint and its new covers requested. On a shared
// machine single steps can lose the processor: the median and the 95th percentile show the
// work, the slowest step is printed for information.
void scrollSteps(TaskListView *view, const char *name)
{
    QScrollBar *bar = view->verticalScrollBar();
    QVector<double> times;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The 200 steps pass 600 rows, well short of the end of either list. At the end the bar
        // would clamp its value and the steps would no longer move anything.
        bar->setValue(bar->value() + 300);
        view->viewport()->repaint();
        times += timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    report(QByteArray(name).append(" scroll step, median").constData(), times.at(times.size() / 2), "ms", 16);
    // With 200 sorted times this is index 190, so nine slower steps are left out; the median above
    // is index 100.
    report(QByteArray(name).append(" scroll step, 95th percentile").constData(), times.at(times.size() * 95 / 100), "ms", 16);
    std::printf("%-40s %9.1f ms   (information)\n", QByteArray(name).append(" scroll step, slowest").constData(), times.last());
}

// The page over lists the manager holds already.
class PageOverReadLists : public DownloadingPage
{
public:
    explicit PageOverReadLists(SniffMgr *manager)
        : DownloadingPage(nullptr, manager)
    {
    }

protected:
    // Empty because main has already called loadDownloadLists on the manager; the time for reading
    // stays out of the page's figure.
    void readLists() override {}
};

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform from the environment when it is
    // constructed.
    TestEnvironment environment;
    QApplication app(argc, argv);
    initSettingsDefaults();
    {
        // The block destroys this owner before the manager loads, so the generated tasks are not
        // held beside the loaded ones when memory is measured.
        QObject owner;
        saveList(makeTasks(5000, false, &owner), downloadListPath());
        saveList(makeTasks(10000, true, &owner), doneListPath());
    }
    // Declared before the pages that keep using it, so it is destroyed after them.
    SniffMgr manager;
    QElapsedTimer timer;
    timer.start();
    manager.loadDownloadLists();
    const double listsRead = timer.nsecsElapsed() / 1e6;
    std::printf("lists read (5,000 + 10,000 tasks): %.1f ms (the engine's share, not counted below)\n", listsRead);
    // Taken with the lists already loaded, so the difference reported later covers what the two
    // pages add, not the tasks.
    const double before = residentMegabytes();

    // The lists are read (the engine's share, above): the page builds its rows from them.
    timer.restart();
    PageOverReadLists downloading(&manager);
    downloading.resize(900, 700);
    downloading.attachManager();
    // Building is read off here and added to showAndPaint's own timing, so the figure covers both
    // construction and first paint.
    const double downloadingBuilt = timer.nsecsElapsed() / 1e6;
    report("Downloading page shown (5,000 rows)", downloadingBuilt + showAndPaint(&downloading), "ms", 300);

    timer.restart();
    DownloadedPage downloaded(nullptr, &manager);
    downloaded.resize(900, 700);
    downloaded.attachManager();
    const double downloadedBuilt = timer.nsecsElapsed() / 1e6;
    report("Downloaded page shown (10,000 rows)", downloadedBuilt + showAndPaint(&downloaded), "ms", 300);
    report("rows' memory, both pages", residentMegabytes() - before, "MB", 100);

    double slowestKey = 0;
    const QString typed = QStringLiteral("live mix");
    // Types the text one letter at a time: "l", "li", up to "live mix". The "of 8" in the label
    // below is this text's length and must change with it.
    for (int i = 1; i <= typed.size(); ++i) {
        timer.restart();
        downloaded.filter()->setSearchText(typed.left(i));
        // Repainting inside the timed span makes the keystroke include drawing the filtered rows,
        // not just filtering.
        downloaded.listView()->viewport()->repaint();
        slowestKey = qMax(slowestKey, timer.nsecsElapsed() / 1e6);
    }
    report("search keystroke, slowest of 8", slowestKey, "ms", 50);
    timer.restart();
    // Also brings back the full list for the scroll steps that follow.
    downloaded.filter()->setSearchText(QString());
    downloaded.listView()->viewport()->repaint();
    report("search cleared", timer.nsecsElapsed() / 1e6, "ms", 50);

    scrollSteps(downloading.listView(), "Downloading");
    scrollSteps(downloaded.listView(), "Downloaded");

    QVariantList entries;
    for (int i = 0; i < 5000; ++i)
        entries += QVariantMap{{QStringLiteral("title"), titleOf(i)},
                               {QStringLiteral("url"), QStringLiteral("https://www.example.com/watch?v=p%1").arg(i)}};
    // Restarted after the entries are built, so making the test data is not counted.
    timer.restart();
    PlaylistConfirmDlg dialog;
    dialog.resize(640, 540);
    dialog.onFoundVideos(entries);
    const double filled = timer.nsecsElapsed() / 1e6;
    report("playlist dialog shown (5,000 entries)", filled + showAndPaint(&dialog), "ms", 300);

    // The 5,000 chosen entries become tasks and rows (the list save included).
    QStringList urls;
    // qAsConst keeps the loop from detaching, and so copying, the list if its data is shared.
    for (const QVariant &entry : qAsConst(entries))
        urls += entry.toMap().value(QStringLiteral("url")).toString();
    timer.restart();
    downloading.addUrls(urls, {{QStringLiteral("fromPlaylist"), QStringLiteral("true")}});
    downloading.listView()->viewport()->repaint();
    std::printf("%-40s %9.1f ms   (information)\n", "5,000 playlist entries added", timer.nsecsElapsed() / 1e6);
    return 0;
}
