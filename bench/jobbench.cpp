// The application's engine doing the work a benchmark compares with the same work by hand.
//
//   jobbench download <page url>                 one download-and-convert job, timed
//   jobbench convert <files...>                  conversions to MP3 under a limit of two, timed
//   jobbench lists <page url> <done> <waiting>   writes task lists of that size into $HOME
//
// download and convert run in a private HOME and print one JSON line {"seconds": S}. lists runs
// in the HOME it is given: one real job gives the finished record that the done list repeats.

#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "convert/mediasniffoperator.h"
#include "engine/lists/tasklistfile.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/taskstatus.h"
#include "engine/tasks/toolmessage.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlpversionprobe.h"
#include "tests/common/testenvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr int kTimeoutMs = 600000;

void waitFor(QObject *sender, const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(kTimeoutMs, &loop, [&] {
        std::fprintf(stderr, "timed out\n");
        std::exit(2);
    });
    Q_UNUSED(sender)
    poll.start();
    loop.exec();
}

void printSeconds(const QElapsedTimer &timer, const QString &output = QString())
{
    // The size of one result lets the caller check that both sides made the same file.
    std::printf("{\"seconds\": %.3f, \"output_bytes\": %lld}\n", double(timer.nsecsElapsed()) / 1e9,
                output.isEmpty() ? -1LL : QFileInfo(output).size());
    std::fflush(stdout);
}

void prepareSettings()
{
    initSettingsDefaults();
    QSettings settings;
    settings.setValue(kDownload_MaxTask, 1);
    settings.setValue(kConvert_MaxTask, 2);
    settings.setValue(kDownload_AudioQuality, QStringLiteral("320Kb/s"));
    settings.setValue(kConvert_AudioQuality, QStringLiteral("320Kb/s"));
    settings.setValue(kConvert_AudioFormat, QStringLiteral("MP3"));
    settings.setValue(kDownload_AutoDownSubtitle, false);
    settings.setValue(kDownload_ResumeOnStartup, false);
}

// Where a finished task's file is: the record names it in its sniff line once it is in place.
QString resultFile(const SniffTask *task)
{
    for (const QByteArray &line : {task->mSniffInfo, task->mFinishedInfo}) {
        const QString path = msgFilePath(line);
        if (!path.isEmpty() && QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// One job through the manager, as the Downloading page hands it over; the finished task.
SniffTask *downloadOne(SniffMgr &manager, const QString &url)
{
    SniffTask *task = manager.createTask(url, {{QStringLiteral("media_type"), QStringLiteral("audio")}}, 0);
    bool finished = false;
    QObject::connect(&manager, &SniffMgr::mgrAddDownloadedTask, &manager, [&](SniffTask *done) {
        if (done == task)
            finished = true;
    });
    // When each stage begins, on standard error: where a slow job spends its time.
    QElapsedTimer clock;
    clock.start();
    const auto stage = [&clock](const char *name) {
        std::fprintf(stderr, "%8.3f s %s\n", double(clock.nsecsElapsed()) / 1e9, name);
    };
    QObject::connect(task, &SniffTask::taskStarted, [stage] { stage("started"); });
    QObject::connect(task, &SniffTask::taskSniffed, [stage] { stage("sniffed"); });
    bool downloading = false;
    QObject::connect(task, &SniffTask::taskDownloading, [stage, &downloading] {
        if (!std::exchange(downloading, true))
            stage("downloading");
    });
    bool converting = false;
    QObject::connect(task, &SniffTask::taskConverting, [stage, &converting] {
        if (!std::exchange(converting, true))
            stage("converting");
    });
    QObject::connect(task, &SniffTask::taskFinished, [stage] { stage("finished"); });
    manager.addDownloadTask(task);
    manager.schedule();
    waitFor(&manager, [&] { return finished || task->mStatus == Failed; });
    stage("in the done list");
    if (task->mStatus == Failed) {
        std::fprintf(stderr, "the job failed\n");
        std::exit(1);
    }
    return task;
}

// The window learns yt-dlp's version once at start and hands it to every job.
void learnYtDlpVersion()
{
    YtDlpVersionProbe probe(nullptr);
    bool probed = false;
    QObject::connect(&probe, &YtDlpVersionProbe::probed, [&probed] { probed = true; });
    probe.probe(YtDlpChoice::current().program);
    QElapsedTimer waited;
    waited.start();
    while (!probed && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

int download(const QString &url)
{
    learnYtDlpVersion();
    SniffMgr manager;
    QElapsedTimer timer;
    timer.start();
    const SniffTask *task = downloadOne(manager, url);
    printSeconds(timer, resultFile(task));
    return 0;
}

int convert(const QStringList &files)
{
    SniffMgr manager;
    // Probed first, as adding files does; only the conversions are timed.
    QList<SniffTask *> tasks;
    for (const QString &file : files) {
        SniffTask *task = manager.createTask(file, {{QStringLiteral("media_type"), QStringLiteral("audio")}},
                                             AddedConvertTaskKind);
        MediaSniffOperator probe(task, nullptr);
        bool probed = false;
        QObject::connect(&probe, &MediaSniffOperator::operatorFinished, [&] { probed = true; });
        probe.start();
        waitFor(&manager, [&] { return probed; });
        if (task->mStatus != Preprocessed) {
            std::fprintf(stderr, "probe failed: %s\n", qPrintable(file));
            return 1;
        }
        manager.addConvertTask(task);
        tasks += task;
    }
    int converted = 0;
    QObject::connect(&manager, &SniffMgr::mgrAddDownloadedTask_c, &manager, [&] { ++converted; });
    QElapsedTimer timer;
    timer.start();
    for (SniffTask *task : qAsConst(tasks))
        manager.queueConvertTask(task);
    waitFor(&manager, [&] {
        return converted == tasks.size()
               || std::any_of(tasks.cbegin(), tasks.cend(), [](const SniffTask *t) { return t->mStatus == Failed; });
    });
    if (converted != tasks.size()) {
        std::fprintf(stderr, "a conversion failed\n");
        return 1;
    }
    printSeconds(timer, resultFile(tasks.first()));
    return 0;
}

int lists(const QString &url, int doneCount, int waitingCount)
{
    SniffMgr manager;
    const SniffTask *finished = downloadOne(manager, url);
    QJsonObject sniff = QJsonDocument::fromJson(finished->mSniffInfo).object();
    QJsonObject message = sniff.value(QStringLiteral("msg")).toObject();
    QList<SniffTask *> done;
    done.reserve(doneCount);
    for (int i = 0; i < doneCount; ++i) {
        auto *task = new SniffTask(*finished);
        task->setParent(&manager);
        task->mUrl = finished->mUrl + QStringLiteral("&n=") + QString::number(i);
        message.insert(QStringLiteral("title"), QStringLiteral("Song number %1").arg(i));
        sniff.insert(QStringLiteral("msg"), message);
        task->mSniffInfo = QJsonDocument(sniff).toJson(QJsonDocument::Compact);
        done += task;
    }
    QList<SniffTask *> waiting;
    for (int i = 0; i < waitingCount; ++i) {
        SniffTask *task = manager.createTask(finished->mUrl + QStringLiteral("&w=") + QString::number(i),
                                             {{QStringLiteral("media_type"), QStringLiteral("audio")}}, 0);
        task->mStatus = Paused;
        waiting += task;
    }
    if (!saveList(done, doneListPath()) || !saveList(waiting, downloadListPath())) {
        std::fprintf(stderr, "the lists could not be written\n");
        return 1;
    }
    std::printf("{\"done\": %d, \"waiting\": %d}\n", int(done.size()), int(waiting.size()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::unique_ptr<TestEnvironment> privateHome;
    if (mode != QLatin1String("lists"))
        privateHome = std::make_unique<TestEnvironment>();
    QCoreApplication app(argc, argv);
    prepareSettings();
    YtDlpChoice::installAsJobEngine(); // as the window does at start
    const QStringList args = app.arguments().mid(2);
    if (mode == QLatin1String("download") && args.size() == 1)
        return download(args.at(0));
    if (mode == QLatin1String("convert") && !args.isEmpty())
        return convert(args);
    if (mode == QLatin1String("lists") && args.size() == 3)
        return lists(args.at(0), args.at(1).toInt(), args.at(2).toInt());
    std::fprintf(stderr, "usage: jobbench download URL | convert FILES... | lists URL DONE WAITING\n");
    return 64;
}
