// Renders the convert pages with rows in their states, and their dialogs, to PNG files for a
// look by eye: renderconvertpages <folder>.

#include "app/settingsdefaults.h"
#include "convert/mediainfo.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"
#include "tests/ui/convert/convertedtasks.h"
#include "ui/convert/convertedpage.h"
#include "ui/convert/convertingpage.h"
#include "ui/convert/failedfilenamedialog.h"
#include "ui/convert/formatmusic.h"
#include "ui/convert/mediainfocover.h"
#include "ui/convert/perfilesdialog.h"
#include "ui/widgets/tasklistview.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>

namespace {

// Builds the media info bytes a task keeps in mMediaInfo, from a painted picture and fixed facts
// instead of a probe of the file. The color tells the rows apart in the rendered pages.
QByteArray mediaInfo(const QString &file, QColor color)
{
    QImage frame(200, 120, QImage::Format_RGB32);
    QPainter painter(&frame);
    QLinearGradient gradient(0, 0, 200, 120);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, color.darker(250));
    painter.fillRect(frame.rect(), gradient);
    painter.setPen(Qt::white);
    painter.drawEllipse(QPoint(100, 60), 30, 30);
    painter.end();
    // The facts agree with each other: 215.9 seconds at 320000 bits per second are 215.9 * 320000
    // / 8 = 8636000 bytes. The stream list is present but empty.
    const QJsonObject probe{{QStringLiteral("streams"), QJsonArray()},
                            {QStringLiteral("format"), QJsonObject{{QStringLiteral("duration"), QStringLiteral("215.9")},
                                                                   {QStringLiteral("bit_rate"), QStringLiteral("320000")},
                                                                   {QStringLiteral("size"), QStringLiteral("8636000")}}}};
    // The 200x120 frame is brought to the cover size here, so the row gets a picture of the size
    // it draws.
    return mediaInfoWithThumbnailSize(mediaInfoBytes(buildMediaInfo(file, probe, frame)), kConvertCoverSize);
}

// Adds a row as if its probe had just ended. The media info and the status are set before the
// page's slot gets the task, so the row is built from complete data. The manager creates the task,
// and the caller gets the pointer to move it on to another state.
SniffTask *probed(SniffMgr &mgr, ConvertingPage &page, const QString &name, QColor color)
{
    SniffTask *task = mgr.createTask(QStringLiteral("/home/user/Videos/") + name, {}, AddedConvertTaskKind);
    task->mMediaInfo = mediaInfo(task->mUrl, color);
    task->setStatus(Preprocessed);
    page.slot_oneconvert(task);
    return task;
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    initSettingsDefaults();
    // Without an argument the pictures go to the current folder.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    SniffMgr mgr;
    ConvertingPage converting(nullptr, &mgr);
    converting.resize(820, 640);
    converting.attachManager();
    probed(mgr, converting, QStringLiteral("Holiday clip.mp4"), QColor(0x33, 0x88, 0xcc));
    SniffTask *waiting = probed(mgr, converting, QStringLiteral("Band rehearsal.mov"), QColor(0xcc, 0x66, 0x33));
    // No tool runs here, so each state is set by hand: first the status, then the matching signal.
    // A slot that reads the task during the signal then finds the new state.
    waiting->setStatus(Downloading);
    emit waiting->taskStarted(waiting);
    SniffTask *running = probed(mgr, converting, QStringLiteral("Interview part 2.mkv"), QColor(0x55, 0xaa, 0x55));
    // The progress line is stored before the signal for the same reason: it has to be there when
    // the row is refreshed.
    running->mConvertingInfo = R"({"type":"converting","msg":{"progress":"0.45","pid":"1"}})";
    running->setStatus(Converting);
    emit running->taskConverting(running);
    SniffTask *paused = probed(mgr, converting, QStringLiteral("A very long name of a concert recording that does not fit the row at all.mp3"),
                               QColor(0x99, 0x55, 0xbb));
    paused->setStatus(Paused);
    emit paused->taskPaused(paused);
    SniffTask *failed = probed(mgr, converting, QStringLiteral("Broken.avi"), QColor(0x88, 0x88, 0x88));
    // A return code of 1 with exception 2 gives the row the text of a failed conversion.
    failed->mFinishedInfo = R"({"type":"finished","msg":{"ret_code":1,"exception":2}})";
    failed->setStatus(Failed);
    emit failed->taskFinished(failed);
    SniffTask *done = probed(mgr, converting, QStringLiteral("Podcast.m4a"), QColor(0xdd, 0xaa, 0x22));
    done->setStatus(Finished);
    emit done->taskFinished(done);
    converting.show();
    // Lets the pending show and layout events run, so that the grab takes the page as laid out.
    // The same pair of steps precedes the other pictures.
    QApplication::processEvents();
    converting.grab().save(folder + QLatin1String("/converting.png"));

    // Owns the tasks that are written to the list file. The manager reads its own tasks back from
    // that file, so the page does not depend on these.
    QObject holder;
    QList<SniffTask *> tasks;
    for (const char *name : {"Live Set.mp4", "Demo.mp3", "live at home.flac", "Other.wav"})
        tasks << convertedTask(&holder, QLatin1String(name), QDir::homePath());
    // Only the first task gets a picture, so the page is seen with and without a stored cover. It
    // has to be set before the list is written.
    tasks.at(0)->mMediaInfo = mediaInfo(tasks.at(0)->mUrl, QColor(0x33, 0x88, 0xcc));
    // The list is loaded before the page is created and attached, so the page finds the four
    // conversions there.
    loadConverted(&mgr, tasks);
    ConvertedPage converted(nullptr, &mgr);
    converted.resize(820, 460);
    converted.attachManager();
    converted.show();
    QApplication::processEvents();
    converted.grab().save(folder + QLatin1String("/converted.png"));
    // The mouse over the second row: its play button shows over the cover.
    QWidget *viewport = converted.listView()->viewport();
    const QPoint overRow(400, 150);
    QMouseEvent move(QEvent::MouseMove, overRow, viewport->mapToGlobal(overRow), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // The event is sent straight to the viewport, with the position in its own and in global
    // coordinates, so the real pointer need not move.
    QApplication::sendEvent(viewport, &move);
    QApplication::processEvents();
    converted.grab().save(folder + QLatin1String("/converted-hover.png"));
    // The search ignores case: "Live Set.mp4" and "live at home.flac" stay, the other two rows are
    // hidden.
    converted.onSearchTextChanged(QStringLiteral("live"));
    QApplication::processEvents();
    converted.grab().save(folder + QLatin1String("/converted-search.png"));

    FormatMusic format;
    format.show();
    QApplication::processEvents();
    format.grab().save(folder + QLatin1String("/formatmusic.png"));

    PerfilesDialog progress(nullptr, &mgr);
    // The dialog is filled by hand to freeze it in the middle of a batch. Label and bar are set
    // separately and must agree: 2 of 5 files.
    progress.statusLabel()->setText(QStringLiteral("Adding files..."));
    progress.fileLabel()->setText(QStringLiteral("Interview part 2.mkv"));
    progress.countLabel()->setText(QStringLiteral("2/ 5"));
    progress.progressBar()->setRange(0, 5);
    progress.progressBar()->setValue(2);
    progress.show();
    QApplication::processEvents();
    progress.grab().save(folder + QLatin1String("/perfiles.png"));

    FailedfilenameDialog failedList;
    failedList.addFiles({QStringLiteral("/home/user/Videos/notes.mp3"), QStringLiteral("/home/user/Videos/empty.mov")});
    failedList.show();
    QApplication::processEvents();
    failedList.grab().save(folder + QLatin1String("/failed.png"));
    return 0;
}
