// Times the engine with as many tasks as a long-time user keeps: 10,000 finished and 5,000
// waiting downloads. Prints each figure beside its goal; goals are kept here, not in tests.
//   loading both lists (the manager's loadDownloadLists)   <= 300 ms
//   a search over the 10,000 finished tasks                 <= 5 ms
//   a duplicate check (hasDownloadingUrl + hasDoneUrl)      O(1): microseconds, not a walk
//   saving both lists                                       <= 100 ms
// Loading is split into its parts: reading the records from the files (the list file format
// and the record's stream operators), loadList as a whole (which also builds the tasks), and
// the manager's own share (the URL sets, the lower-case titles, the first scheduling pass).
//
// Each figure is the wall time (what the goal is about) with the thread's CPU time beside it.
// Runs in a temporary HOME of its own: it never touches the user's settings, data or music.
// Usage: enginebench [rounds]

#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/lists/tasklistfile.h"
#include "engine/manager/sniffmgr.h"
#include "engine/operators/toolprogram.h"
#include "engine/tasks/snifftask.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include <time.h>

namespace {

struct Figure
{
    double wall = 0;
    double cpu = 0;

    Figure operator/(double divisor) const { return {wall / divisor, cpu / divisor}; }
    Figure operator*(double factor) const { return {wall * factor, cpu * factor}; }
    Figure operator+(const Figure &other) const { return {wall + other.wall, cpu + other.cpu}; }
};

constexpr int kFinished = 10000;
constexpr int kWaiting = 5000;

void useFolder(const QTemporaryDir &root, const char *variable, const QString &relative)
{
    const QString path = root.filePath(relative);
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}

QByteArray sniffLine(int i, const QString &folder)
{
    return QStringLiteral("{\n    \"msg\": {\n        \"duration\": \"%1\",\n        \"filepath\": \"%2/Song %3 - Artist %4.mp3\",\n"
                          "        \"local_thumbnail\": \"\",\n        \"subtitle\": \"%2/Song %3 - Artist %4.lrc\",\n"
                          "        \"thumbnail\": \"https://img.example.net/vi/%3/hqdefault.jpg\",\n"
                          "        \"title\": \"Song %3 - Artist %4 (Official Audio)\"\n    },\n    \"type\": \"sniff\"\n}\n")
        .arg(180 + i % 200).arg(folder).arg(i).arg(i % 97)
        .toUtf8();
}

std::unique_ptr<SniffTask> makeRecord(int i, bool finished, const QString &folder)
{
    auto task = std::make_unique<SniffTask>(nullptr, RestoredTaskKind);
    task->mUrl = QStringLiteral("https://media.example.net/watch?v=%1").arg(i, 11, 36, QLatin1Char('0'));
    task->mStatus = finished ? Finished : Paused;
    task->mSniffInfo = sniffLine(i, folder);
    task->mDownloadingInfo = QByteArrayLiteral("{\"type\":\"downloading\",\"msg\":{\"progress\":1.0,\"speed\":\"2.1MiB/s\",\"filesize\":7340032,\"eta\":0}}");
    if (finished)
        task->mFinishedInfo = QStringLiteral("{\"type\":\"finished\",\"msg\":{\"ret_code\":0,\"filepath\":\"/x/.temp/%1_AbCdEfGhIjK/Song.mp3\","
                                             "\"filetype\":\"MP3\",\"filesize\":7340032,\"quality\":\"320Kb/s\",\"duration\":215}}")
                                  .arg(i).toUtf8();
    task->mTempDir = QStringLiteral("%1/.temp/%2_AbCdEfGhIjK").arg(folder).arg(i);
    task->mCoverPath = QStringLiteral("%1/.thumb/%2_AbCdEfGhIjK.png").arg(folder).arg(i);
    if (i % 3 == 0)
        task->mOptions.insert(QStringLiteral("fromPlaylist"), QStringLiteral("1"));
    return task;
}

// The engine's developer diagnostics would drown the figures.
void quietDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Wall time, which the goals are about, and the time this thread spent on the CPU: on a
// shared machine the wall time also counts the other programs' turns.
class Clock
{
public:
    void start()
    {
        mWall = now(CLOCK_MONOTONIC);
        mCpu = now(CLOCK_THREAD_CPUTIME_ID);
    }
    Figure ms() const { return {(now(CLOCK_MONOTONIC) - mWall) / 1e6, (now(CLOCK_THREAD_CPUTIME_ID) - mCpu) / 1e6}; }

private:
    static qint64 now(clockid_t id)
    {
        timespec time;
        ::clock_gettime(id, &time);
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    }
    qint64 mWall = 0;
    qint64 mCpu = 0;
};

Figure msSince(const Clock &clock)
{
    return clock.ms();
}

Figure median(std::vector<Figure> values)
{
    std::vector<double> wall, cpu;
    for (const Figure &value : values) {
        wall.push_back(value.wall);
        cpu.push_back(value.cpu);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall.at(wall.size() / 2), cpu.at(cpu.size() / 2)};
}

void print(const char *what, Figure value, const char *unit, double goal)
{
    std::printf("%-44s %9.3f %s (cpu %8.3f)   goal <= %g %s  %s\n", what, value.wall, unit, value.cpu,
                goal, unit, value.wall <= goal ? "ok" : "OVER");
}

void printPart(const char *what, Figure value)
{
    std::printf("  %-42s %9.3f ms (cpu %8.3f)\n", what, value.wall, value.cpu);
}

// Only the file format and the record's stream operators: what loadList reads before it
// builds the manager's tasks.
Figure readRecordsOnly(const QString &path)
{
    Clock clock;
    clock.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_12);
    qint32 count = 0;
    in >> count;
    std::vector<std::unique_ptr<SniffTask>> records;
    records.reserve(size_t(count));
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        records.push_back(std::make_unique<SniffTask>(nullptr, RestoredTaskKind));
        in >> *records.back();
    }
    return msSince(clock);
}

// Only the record's stream operators, into memory: what saveList writes before the file's own
// work (writing, syncing and replacing the file).
Figure writeRecordsOnly(const QList<SniffTask *> &tasks)
{
    Clock clock;
    clock.start();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_12);
    out << qint32(tasks.size());
    for (const SniffTask *task : tasks)
        out << *task;
    return msSince(clock);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    useFolder(root, "HOME", QStringLiteral("home"));
    useFolder(root, "XDG_CONFIG_HOME", QStringLiteral("home/.config"));
    useFolder(root, "XDG_DATA_HOME", QStringLiteral("home/.local/share"));
    useFolder(root, "XDG_CACHE_HOME", QStringLiteral("home/.cache"));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tunavo-bench-system-bus");

    qInstallMessageHandler(quietDebug);
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    initSettingsDefaults();
    const QString folder = root.filePath(QStringLiteral("home/Music"));
    QSettings().setValue(kLocation_DownloadDir, folder);
    QSettings().setValue(kDownload_ResumeOnStartup, false); // nothing starts
    setToolProgram(QStringLiteral("/nonexistent/vidoray-dl"));

    {
        std::vector<std::unique_ptr<SniffTask>> owners;
        QList<SniffTask *> done, waiting;
        for (int i = 0; i < kFinished; ++i) {
            owners.push_back(makeRecord(i, true, folder));
            done.append(owners.back().get());
        }
        for (int i = 0; i < kWaiting; ++i) {
            owners.push_back(makeRecord(kFinished + i, false, folder));
            waiting.append(owners.back().get());
        }
        saveList(waiting, downloadListPath());
        saveList(done, doneListPath());
    }
    std::printf("%d finished + %d waiting tasks, %d rounds, medians\n", kFinished, kWaiting, rounds);

    std::vector<Figure> load, read, loadList, save, saveGui, saveRecords, search, searchFirst, duplicates;
    for (int round = 0; round < rounds; ++round) {
        read.push_back(readRecordsOnly(downloadListPath()) + readRecordsOnly(doneListPath()));
        {
            QObject owner;
            Clock clock;
            clock.start();
            {
                const QList<SniffTask *> a = ::loadList(downloadListPath(), TaskListKind::Download, &owner);
                const QList<SniffTask *> b = ::loadList(doneListPath(), TaskListKind::Download, &owner);
                loadList.push_back(msSince(clock));
            }
        }

        SniffMgr manager;
        Clock clock;
        clock.start();
        manager.loadDownloadLists();
        load.push_back(msSince(clock));
        if (manager.doneTasks().size() != kFinished || manager.downloadingTasks().size() != kWaiting) {
            std::printf("lists did not load\n");
            return 1;
        }

        clock.start();
        QList<SniffTask *> found = manager.searchDone({QStringLiteral("song 12"), QStringLiteral("ARTIST")});
        searchFirst.push_back(msSince(clock));

        constexpr int kSearches = 50;
        clock.start();
        for (int i = 0; i < kSearches; ++i)
            found = manager.searchDone({QStringLiteral("artist %1").arg(i), QStringLiteral("official")});
        search.push_back(msSince(clock) / kSearches);

        clock.start();
        int known = 0;
        for (int i = 0; i < kWaiting; ++i) {
            const QString url = QStringLiteral("https://media.example.net/watch?v=%1").arg(i * 3, 11, 36, QLatin1Char('0'));
            known += manager.hasDownloadingUrl(url) + manager.hasDoneUrl(url);
        }
        duplicates.push_back(msSince(clock) * 1000.0 / kWaiting);

        clock.start();
        manager.saveDownloadLists();
        saveGui.push_back(msSince(clock));
        manager.waitForSaves();
        save.push_back(msSince(clock));
        saveRecords.push_back(writeRecordsOnly(manager.downloadingTasks()) + writeRecordsOnly(manager.doneTasks()));
    }

    print("load 10,000 + 5,000 (loadDownloadLists)", median(load), "ms", 300);
    printPart("of which the records: list file + stream ops", median(read));
    printPart("of which loadList as a whole (+ its tasks)", median(loadList));
    print("first search over 10,000 after loading", median(searchFirst), "ms", 5);
    print("search over 10,000 (two words)", median(search), "ms", 5);
    print("duplicate check, per URL (both lists)", median(duplicates), "us", 5);
    print("save 10,000 + 5,000 (saveDownloadLists, until on disk)", median(save), "ms", 100);
    printPart("of which on the GUI thread (the rest is the writer thread's)", median(saveGui));
    printPart("of which the records into memory (stream ops)", median(saveRecords));
    return 0;
}
