#pragma once

#include "engine/manager/taskqueue.h"
#include "engine/tasks/failurecause.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <functional>

class PlaylistAlbumGain;
class SleepInhibitor;
class SniffOperator;
class SniffTask;
class TaskRetries;
class ThumbnailJobs;
class ThumbOperator;

// The single owner of every task and every job, and what the pages call. The downloads and
// the conversions are two TaskQueues, each with its unfinished and finished list, its runs and
// its limit; the manager adds what is its own to each (retries and thumbnails for downloads,
// the usage events, the keep-awake request over both) and tells the pages about every move
// between lists. Everything runs on the GUI thread; a job's end arrives through the event loop.
class SniffMgr : public QObject
{
    Q_OBJECT

public:
    static SniffMgr *instance();
    // The application uses instance(); tests make managers of their own.
    explicit SniffMgr(QObject *parent = nullptr);
    ~SniffMgr() override;

    SniffTask *createTask(const QString &url, const QMap<QString, QString> &options, int kind);

    QList<SniffTask *> downloadingTasks() const { return mDownloads->unfinished().tasks(); }
    QList<SniffTask *> doneTasks() const { return mDownloads->finished().tasks(); }
    QList<SniffTask *> convertingTasks() const { return mConversions->unfinished().tasks(); }
    QList<SniffTask *> convertedTasks() const { return mConversions->finished().tasks(); }
    bool hasActiveDownload() const;
    bool hasActiveConversion() const;
    bool hasDownloadingUrl(const QString &url) const;
    bool hasDoneUrl(const QString &url) const;
    QList<SniffTask *> searchDone(const QStringList &words) const;
    QList<SniffTask *> searchConverted(const QStringList &words) const;

    int maxDownload() const { return mDownloads->limit(); }
    int maxConvert() const { return mConversions->limit(); }
    int runningDownloads() const { return mDownloads->running(); }
    int runningConversions() const { return mConversions->running(); }
    int runningThumbnails() const;
    bool keepsAwake() const;

    // Downloads.
    void addDownloadTask(SniffTask *task);
    void schedule();
    void setMaxDownload(int count);
    void pauseTask(SniffTask *task, bool removeOnStop);
    void pauseAllDownloads();
    void resumeTask(SniffTask *task);
    void resumeAllDownloads();
    void removeDownloadingTask(SniffTask *task);
    void removeAllDownloading();
    void removeDoneTask(SniffTask *task, bool deleteFile);
    void startThumbJob(SniffTask *task);
    // "Waiting to retry (reason) - m:ss" while the task waits to be tried again; else empty.
    QString retryWaitText(const SniffTask *task) const;
    // Why the task's last run failed; the row's words and the action offered follow from it.
    FailureCause failureOf(const SniffTask *task) const;
    // A failed task that is tried again once a new download engine is installed.
    bool awaitsEngineUpdate(const SniffTask *task) const;
    bool isEngineUpdating() const;
    // The user asked for an engine update on behalf of this failed task: it runs again once a
    // new engine is installed, whatever happened after earlier updates.
    void retryAfterEngineUpdate(const SniffTask *task);
    // Whether yt-dlp has a JavaScript runtime it accepts: the engine manager knows, not us.
    void setJsRuntimeCheck(std::function<bool()> usable);

    // Conversions.
    void addConvertTask(SniffTask *task);
    void queueConvertTask(SniffTask *task);
    void scheduleConvert();
    void setMaxConvert(int count);
    void stopConvertTask(SniffTask *task, bool removeOnStop);
    void pauseAllConversions();
    void resumeAllConversions();
    void removeConvertingTask(SniffTask *task);
    void removeAllConverting();
    void removeConvertedTask(SniffTask *task, bool deleteFile);

    // What follows the reading of the download lists.
    enum class AfterLoad {
        Now,           // the first scheduling pass and the titles searches read, at once
        FromEventLoop, // both from the event loop, the titles in slices: a window shown after
                       // the call is painted first and answers while the titles are read
    };

    // The four list files. Loading reads the lists and their duplicate sets at once.
    void loadDownloadLists(AfterLoad rest = AfterLoad::Now);
    void saveDownloadLists();
    // Only the unfinished list: what the Downloading and Converting pages change. The finished
    // lists are long, and saving them on every change there would hold up the window.
    void saveDownloadingList();
    // The file names searches read are prepared from the event loop, in slices.
    void loadConvertLists();
    void saveConvertLists();
    void saveConvertingList();
    // The saves above are written in the background; this returns once they are on disk.
    void waitForSaves();

    // Keeps a downloaded cover picture with a task of the download lists; the caller saves.
    void saveTaskCover(const SniffTask *task, const QByteArray &png);
    // Releases a task that never joined a list, such as a file whose probe failed.
    void discardTask(SniffTask *task);

    // Gives measured tracks their album gain: a playlist's once its last download finished.
    PlaylistAlbumGain *albumGain() const { return mAlbumGain; }

signals:
    void mgrDeleteDownloadingTask(SniffTask *task);
    void mgrDeleteDownloadingTask_c(SniffTask *task);
    void mgrAddDownloadedTask(SniffTask *task);
    void mgrAddDownloadedTask_c(SniffTask *task);
    // When a task's wait to retry begins or ends, and once a second while it lasts; also when
    // its wait for an engine update begins or ends.
    void retryWaitChanged(const SniffTask *task);
    // A download failed because the engine is behind its site, and no update is under way.
    void engineUpdateWanted();
    // A run ended for good: finished and moved to its finished list, or failed with no retry
    // to come. Stops, removals and waits for a retry are not ends.
    void downloadEnded(const SniffTask *task, bool succeeded);
    void conversionEnded(const SniffTask *task, bool succeeded);

public slots:
    // An update of the download engine began; failing downloads wait for its end.
    void engineUpdateStarted();
    // It ended; with a new engine installed, the downloads that waited start again, once.
    void engineUpdateEnded(bool installed);
    void onOperatorFinished(SniffOperator *op);
    void onOperatorFinished_c(SniffOperator *op);
    void onThumbOperatorFinished(ThumbOperator *op);

private:
    void reportDownloadEnd(SniffTask *task, TaskQueue::RunEnd end);
    void reportConversionEnd(SniffTask *task, TaskQueue::RunEnd end);
    void updateKeepAwake();
    static void warmTitles(const QList<SniffTask *> &tasks);
    using TaskReading = QString (SniffTask::*)() const;
    void warmInSlices(const QList<SniffTask *> &list, TaskReading read, int first);

    SleepInhibitor *mInhibitor;
    // Downloads that stalled, lost their connection or were refused are tried again later.
    TaskRetries *mRetries;
    TaskQueue *mDownloads;
    TaskQueue *mConversions;
    ThumbnailJobs *mThumbnails;
    PlaylistAlbumGain *mAlbumGain;
};
