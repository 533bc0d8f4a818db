// Figures of the convert pages: showing and searching thousands of finished conversions, the
// memory their rows take, the size of a stored record, and adding a batch of files against
// running ffprobe and the still frames by hand, with the longest stall of the event loop.
//
// Run: convertpages_bench [files to add, default 100] [finished tasks, default 5000]

#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "convert/mediainfo.h"
#include "convert/mediatools.h"
#include "engine/lists/tasklistfile.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/ffmpegfixture.h"
#include "tests/common/testenvironment.h"
#include "ui/convert/convertedpage.h"
#include "ui/convert/convertingpage.h"
#include "ui/convert/mediainfocover.h"
#include "ui/convert/perfilesdialog.h"
#include "ui/widgets/tasklistmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * 4096.0 / (1024.0 * 1024.0);
}

// CPU time of the calling thread: what the GUI thread itself spends, whatever the machine's load.
double threadCpuMs()
{
    timespec cpuTime{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuTime);
    return cpuTime.tv_sec * 1e3 + cpuTime.tv_nsec / 1e6;
}

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// A still frame full of detail, as a probe takes it from a video.
QImage detailedFrame(int seed)
{
    QImage frame(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgb((x * 37 + y * 11 + seed) % 256, (x * y + seed) % 256, ((x ^ y) + seed) % 256));
    return frame;
}

QByteArray probedRecord(const QString &file, int seed)
{
    const QJsonObject probe{{QStringLiteral("streams"), QJsonArray()},
                            {QStringLiteral("format"), QJsonObject{{QStringLiteral("duration"), QStringLiteral("215.9")},
                                                                   {QStringLiteral("bit_rate"), QStringLiteral("320000")},
                                                                   {QStringLiteral("size"), QStringLiteral("8636000")}}}};
    return mediaInfoBytes(buildMediaInfo(file, probe, detailedFrame(seed)));
}

void benchFinishedList(int count)
{
    std::printf("\n== %d finished conversions ==\n", count);
    const QByteArray full = probedRecord(QStringLiteral("/m/a.mp4"), 1);
    const QByteArray small = mediaInfoWithThumbnailSize(full, kConvertCoverSize);
    std::printf("media-info record: %d bytes with the probe's frame, %d bytes at the rows' size\n",
                int(full.size()), int(small.size()));

    QObject holder;
    QList<SniffTask *> tasks;
    const char *words[] = {"live", "demo", "studio", "session", "take", "mix", "radio", "edit"};
    for (int i = 0; i < count; ++i) {
        auto *task = new SniffTask(&holder, RestoredTaskKind);
        const QString name = QStringLiteral("%1 %2 %3").arg(QLatin1String(words[i % 8]), QLatin1String(words[(i / 8) % 8])).arg(i);
        task->mUrl = QStringLiteral("/media/sources/") + name + QLatin1String(".mp4");
        task->mStatus = Finished;
        task->mMediaInfo = mediaInfoWithThumbnailSize(probedRecord(task->mUrl, i), kConvertCoverSize);
        task->mSniffInfo = QByteArray(R"({"type":"sniff","msg":{"filepath":"/music/)") + name.toUtf8() + ".mp3\"}}";
        task->mFinishedInfo = R"({"type":"finished","msg":{"ret_code":0,"duration":"215","filesize":"8636000","filetype":"mp3","quality":"320Kb/s"}})";
        tasks << task;
    }
    QElapsedTimer timer;
    timer.start();
    saveList(tasks, convertDoneListPath());
    std::printf("list file: %.1f MB, saved in %.0f ms\n", QFileInfo(convertDoneListPath()).size() / 1048576.0, ms(timer));
    qDeleteAll(tasks);

    SniffMgr mgr;
    timer.restart();
    mgr.loadConvertLists();
    std::printf("list file read: %.0f ms\n", ms(timer));

    const double before = residentMB();
    timer.restart();
    double cpu = threadCpuMs();
    ConvertedPage page(nullptr, &mgr);
    page.resize(900, 700);
    page.attachManager();
    page.show();
    page.grab(); // the first complete paint
    std::printf("shown: %.1f ms (goal 300), %.1f ms of GUI thread CPU\n", ms(timer), threadCpuMs() - cpu);
    QApplication::processEvents();
    std::printf("rows: %.1f MB resident for the page (goal 100)\n", residentMB() - before);

    double worst = 0;
    double worstCpu = 0;
    const QString typed = QStringLiteral("live demo 1");
    for (int n = 1; n <= typed.size(); ++n) {
        timer.restart();
        cpu = threadCpuMs();
        page.onSearchTextChanged(typed.left(n));
        page.grab();
        worst = qMax(worst, ms(timer));
        worstCpu = qMax(worstCpu, threadCpuMs() - cpu);
    }
    for (int n = typed.size() - 1; n >= 0; --n) {
        timer.restart();
        cpu = threadCpuMs();
        page.onSearchTextChanged(typed.left(n));
        page.grab();
        worst = qMax(worst, ms(timer));
        worstCpu = qMax(worstCpu, threadCpuMs() - cpu);
    }
    std::printf("search keystroke with repaint: %.1f ms at worst (goal 50), %.1f ms of CPU at worst\n", worst,
                worstCpu);
}

QStringList makeSources(int count)
{
    const QString folder = QDir::homePath() + QLatin1String("/sources");
    QDir().mkpath(folder);
    const QString tone = folder + QLatin1String("/tone.mp3");
    const QString clip = folder + QLatin1String("/clip.mp4");
    runFfmpeg(lavfi(QStringLiteral("sine=duration=2")) + QStringList{QStringLiteral("-b:a"), QStringLiteral("64k"), tone});
    runFfmpeg(lavfi(QStringLiteral("testsrc=duration=2:size=320x240:rate=10")) + lavfi(QStringLiteral("sine=duration=2"))
              + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                            QStringLiteral("-shortest"), clip});
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const bool video = i % 2;
        const QString file = folder + QStringLiteral("/file%1.%2").arg(i).arg(video ? QLatin1String("mp4") : QLatin1String("mp3"));
        QFile::copy(video ? clip : tone, file);
        files << file;
    }
    return files;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(30000);
}

// What a probe runs, one file after the other, without any application around it.
double byHand(const QStringList &files)
{
    const QString ffmpeg = mediaToolProgram(QStringLiteral("ffmpeg"));
    const QString ffprobe = mediaToolProgram(QStringLiteral("ffprobe"));
    const QString png = QDir::homePath() + QLatin1String("/frame.png");
    QElapsedTimer timer;
    timer.start();
    for (const QString &file : files) {
        const QString input = mediaToolPath(file);
        run(ffmpeg, {QStringLiteral("-i"), input, QStringLiteral("-vframes"), QStringLiteral("1"), QStringLiteral("-y"), png});
        run(ffprobe, {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"), QStringLiteral("json"),
                      QStringLiteral("-show_format"), QStringLiteral("-show_streams"), input});
        QStringList second{QStringLiteral("-i"), input, QStringLiteral("-vframes"), QStringLiteral("1"), QStringLiteral("-y"), png};
        if (file.endsWith(QLatin1String(".mp4")))
            second = QStringList{QStringLiteral("-ss"), QStringLiteral("1")} + second;
        run(ffmpeg, second);
    }
    return ms(timer);
}

// Time the calling thread has spent runnable but waiting for a processor, from the scheduler's
// statistics: the part of a stall that other programs (or the host) took.
double runQueueWaitMs()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() / 1e6 : 0;
}

bool tracing()
{
    static const bool on = qEnvironmentVariableIsSet("BENCH_STALLS");
    return on;
}

// Times every event the GUI thread handles, in CPU time of that thread: the longest one is the
// stall the application itself causes, whatever else the machine runs. With BENCH_STALLS set it
// also notes the events of every gap and sums the GUI thread's CPU by receiver and event type.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    double longestHandlerMs = 0;
    double longestWallMs = 0;
    QByteArray longestWallWhat;
    // The stall meter's ticks do nothing: how long they take in wall time is the machine's noise
    // (a processor taken away by other programs or the host), which the application's own
    // events suffer too.
    double longestTickMs = 0;
    int ticksOverGoal = 0;
    int eventsOverGoal = 0; // the application's own, ticks left out
    void resetLongest()
    {
        longestHandlerMs = longestWallMs = longestTickMs = 0;
        longestWallWhat.clear();
        ticksOverGoal = eventsOverGoal = 0;
    }
    QByteArray gapEvents; // the events over 1 ms of CPU since the stall meter's last tick
    QHash<QByteArray, QPair<int, double>> gapSums; // all events since the last tick, summed by kind
    double gapCpuInEvents = 0;
    QHash<QByteArray, QPair<int, double>> cpuByEvent; // count and CPU ms

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (mDepth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --mDepth;
            return handled;
        }
        const double start = threadCpuMs();
        QElapsedTimer wall;
        wall.start();
        const QByteArray what = receiver->metaObject()->className() + QByteArray(" event ")
                                + QByteArray::number(event->type());
        // Read before: the receiver may be gone afterwards.
        const bool isTick = receiver->objectName() == QLatin1String("stall meter");
        const bool handled = QApplication::notify(receiver, event);
        const double cpu = threadCpuMs() - start;
        const double wallMs = wall.nsecsElapsed() / 1e6;
        if (isTick) {
            longestTickMs = qMax(longestTickMs, wallMs);
            ticksOverGoal += wallMs >= 50;
        } else {
            longestHandlerMs = qMax(longestHandlerMs, cpu);
            eventsOverGoal += wallMs >= 50;
            if (wallMs > longestWallMs) {
                longestWallMs = wallMs;
                longestWallWhat = what;
            }
        }
        if (tracing()) {
            if (wallMs > 30.0)
                std::fprintf(stderr, "long event: %s, %.1f ms CPU, %.1f ms wall\n", what.constData(), cpu, wallMs);
            if (cpu > 1.0 || wallMs > 5.0)
                gapEvents += QByteArray("    ") + what + ": " + QByteArray::number(cpu, 'f', 1) + " ms CPU, "
                             + QByteArray::number(wallMs, 'f', 1) + " ms wall\n";
            QPair<int, double> &sum = cpuByEvent[what];
            ++sum.first;
            sum.second += cpu;
            QPair<int, double> &gapSum = gapSums[what];
            ++gapSum.first;
            gapSum.second += cpu;
            gapCpuInEvents += cpu;
        }
        --mDepth;
        return handled;
    }

private:
    int mDepth = 0;
};

TimedApplication *timedApp()
{
    return static_cast<TimedApplication *>(qApp);
}

// The event loop's stalls: the gaps between ticks of a 5 ms timer, with the GUI thread's own CPU
// time in each gap, which tells the application's work from waiting for a processor.
class StallMeter
{
public:
    static constexpr double kGoalMs = 50;

    explicit StallMeter(const char *name)
        : mName(name)
    {
        mTicker.setObjectName(QStringLiteral("stall meter"));
        mTicker.setInterval(5);
        mTicker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&mTicker, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        mLast = 0;
        mLastCpu = threadCpuMs();
        getrusage(RUSAGE_THREAD, &mLastUsage);
        mLastWaited = runQueueWaitMs();
        mClock.start();
        mTicker.start();
        timedApp()->gapEvents.clear();
        timedApp()->gapSums.clear();
        timedApp()->gapCpuInEvents = 0;
    }
    void stop()
    {
        tick();
        mTicker.stop();
        mMeasuredMs += mClock.nsecsElapsed() / 1e6;
    }
    double worstMs() const { return mWorstMs; }
    double worstCpuMs() const { return mWorstCpuMs; }
    // The most the GUI thread itself ran between two ticks: the stall of an unloaded machine.
    double mostCpuMs() const { return mMostCpuMs; }
    int overGoal() const { return mOverGoal; }
    double measuredSeconds() const { return mMeasuredMs / 1e3; }

private:
    void tick()
    {
        const double now = mClock.nsecsElapsed() / 1e6;
        const double cpu = threadCpuMs();
        const double gap = now - mLast;
        if (gap > mWorstMs) {
            mWorstMs = gap;
            mWorstCpuMs = cpu - mLastCpu;
        }
        mMostCpuMs = qMax(mMostCpuMs, cpu - mLastCpu);
        if (gap >= kGoalMs) {
            ++mOverGoal;
            if (tracing())
            {
                rusage usage{};
                getrusage(RUSAGE_THREAD, &usage);
                const double waited = runQueueWaitMs();
                auto msOf = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
                std::fprintf(stderr,
                             "%s: stall %.0f ms at %.0f ms, %.1f ms of it GUI thread CPU (%.1f user, %.1f system, %ld faults),"
                             " %.1f ms in events, %.1f ms waiting for a processor\n%s",
                             mName, gap, now, cpu - mLastCpu, msOf(usage.ru_utime) - msOf(mLastUsage.ru_utime),
                             msOf(usage.ru_stime) - msOf(mLastUsage.ru_stime), usage.ru_minflt - mLastUsage.ru_minflt,
                             timedApp()->gapCpuInEvents, waited - mLastWaited, timedApp()->gapEvents.constData());
                for (auto it = timedApp()->gapSums.cbegin(); it != timedApp()->gapSums.cend(); ++it) {
                    if (it.value().second > 2.0)
                        std::fprintf(stderr, "    sum: %d x %s, %.1f ms CPU\n", it.value().first, it.key().constData(),
                                     it.value().second);
                }
            }
        }
        timedApp()->gapEvents.clear();
        timedApp()->gapSums.clear();
        timedApp()->gapCpuInEvents = 0;
        if (tracing()) {
            getrusage(RUSAGE_THREAD, &mLastUsage);
            mLastWaited = runQueueWaitMs();
        }
        mLast = now;
        mLastCpu = cpu;
    }

    const char *mName;
    QTimer mTicker;
    QElapsedTimer mClock;
    double mLast = 0;
    double mLastCpu = 0;
    rusage mLastUsage{};
    double mLastWaited = 0;
    double mWorstMs = 0;
    double mWorstCpuMs = 0;
    double mMostCpuMs = 0;
    int mOverGoal = 0;
    double mMeasuredMs = 0;
};

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void benchAddingFiles(int count)
{
    std::printf("\n== adding %d files ==\n", count);
    const QStringList files = makeSources(count);

    SniffMgr mgr;
    ConvertingPage page(nullptr, &mgr);
    page.resize(900, 700);
    page.attachManager();
    page.show();
    QApplication::processEvents();

    // Rounds alternate between the two, so that a busy moment of the machine weighs on both;
    // the idle loop is sampled before every round, under the machine's load of that moment.
    const int rounds = 4;
    double hand = 0;
    double added = 0;
    double guiCpu = 0;
    double longestHandler = 0;
    double longestEvent = 0;
    QByteArray longestWhat;
    double longestTick = 0;
    int eventsOverGoal = 0;
    int ticksOverGoal = 0;
    StallMeter idle("idle");
    StallMeter adding("adding");
    for (int round = 0; round < rounds; ++round) {
        idle.start();
        runEventLoop(2000);
        idle.stop();

        const QStringList chunk = files.mid(round * count / rounds, (round + 1) * count / rounds - round * count / rounds);
        hand += byHand(chunk);
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = threadCpuMs();
        timedApp()->resetLongest();
        adding.start();
        // In the application this call is the handling of the file dialog's answer: an event.
        const double addCpu = threadCpuMs();
        QElapsedTimer addWall;
        addWall.start();
        page.addFiles(chunk);
        const double addMs = ms(addWall);
        if (addMs > longestEvent) {
            longestEvent = addMs;
            longestWhat = "ConvertingPage::addFiles";
        }
        eventsOverGoal += addMs >= 50;
        if (tracing())
            std::fprintf(stderr, "addFiles itself: %.1f ms of GUI thread CPU, %.1f ms wall\n", threadCpuMs() - addCpu,
                         addMs);
        // Waits in an event loop of its own: polling would take the CPU the probes need.
        QEventLoop batch;
        QObject::connect(page.perfilesDialog(), &PerfilesDialog::prelistfinished, &batch, &QEventLoop::quit);
        batch.exec();
        added += ms(timer);
        // What the page does after a batch (its save, closing the progress window) is measured
        // here, when it happens, rather than piled up at the start of the next round.
        runEventLoop(500);
        adding.stop();
        guiCpu += threadCpuMs() - cpuBefore;
        longestHandler = qMax(longestHandler, timedApp()->longestHandlerMs);
        if (timedApp()->longestWallMs > longestEvent) {
            longestEvent = timedApp()->longestWallMs;
            longestWhat = timedApp()->longestWallWhat;
        }
        longestTick = qMax(longestTick, timedApp()->longestTickMs);
        eventsOverGoal += timedApp()->eventsOverGoal;
        ticksOverGoal += timedApp()->ticksOverGoal;
    }
    std::printf("ffprobe and still frames by hand: %.0f ms\n", hand);
    std::printf("added through the page: %.0f ms, %d rows\n", added, page.taskModel()->rowCount());
    std::printf("ratio to by hand: %.2f (goal 1.2)\n", added / hand);
    std::printf("longest event-loop stall while adding: %.1f ms (goal under 50), %.1f ms of it GUI thread CPU\n",
                adding.worstMs(), adding.worstCpuMs());
    std::printf("stalls of 50 ms or more: %d in %.0f s while adding\n", adding.overGoal(), adding.measuredSeconds());
    std::printf("most GUI thread CPU between two ticks while adding: %.1f ms\n", adding.mostCpuMs());
    std::printf("idle loop, same rounds (the machine's own noise): longest stall %.1f ms, %d of 50 ms or more in %.0f s\n",
                idle.worstMs(), idle.overGoal(), idle.measuredSeconds());
    std::printf("GUI thread CPU while adding: %.1f ms per file (the stall meter's own ticks included)\n",
                guiCpu / count);
    std::printf("longest single event handled meanwhile: %.1f ms of GUI thread CPU\n", longestHandler);
    std::printf("longest event of the application while adding: %.1f ms wall (%s), %d of 50 ms or more\n",
                longestEvent, longestWhat.constData(), eventsOverGoal);
    std::printf("the stall meter's empty 5 ms ticks meanwhile (the machine's noise): longest %.1f ms wall, "
                "%d of 50 ms or more\n",
                longestTick, ticksOverGoal);
    if (tracing()) {
        std::fprintf(stderr, "GUI thread CPU by event, the whole run:\n");
        auto sums = timedApp()->cpuByEvent;
        QList<QByteArray> keys = sums.keys();
        std::sort(keys.begin(), keys.end(), [&sums](const QByteArray &a, const QByteArray &b) {
            return sums.value(a).second > sums.value(b).second;
        });
        for (const QByteArray &key : keys.mid(0, 15))
            std::fprintf(stderr, "  %8.1f ms in %5d  %s\n", sums.value(key).second, sums.value(key).first,
                         key.constData());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    TimedApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    initSettingsDefaults();
    qRegisterMetaType<QList<SniffTask *>>();
    const int files = argc > 1 ? QByteArray(argv[1]).toInt() : 100;
    const int finished = argc > 2 ? QByteArray(argv[2]).toInt() : 5000;
    if (finished > 0)
        benchFinishedList(finished);
    if (files > 0)
        benchAddingFiles(files);
    return 0;
}
