#pragma once

#include "engine/manager/retryschedule.h"
#include "engine/manager/urlcount.h"

#include <QElapsedTimer>

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

class SleepInhibitor;
class SniffOperator;
class SniffTask;
class ThumbOperator;
class QTimer;

// The single owner of every task and every job. Keeps the downloading, downloaded, converting
// and converted lists, starts jobs in list order within the download and conversion limits,
// reacts when they end and tells the pages about every move between lists. Everything runs on
// the GUI thread; a job's end arrives through the event loop.
class SniffMgr : public QObject
{
    Q_OBJECT

public:
    static SniffMgr *instance();
    // The application uses instance(); tests make managers of their own.
    explicit SniffMgr(QObject *parent = nullptr);
    ~SniffMgr() override;

    SniffTask *createTask(const QString &url, const QMap<QString, QString> &options, int kind);

    QList<SniffTask *> downloadingTasks() const { return mTaskList; }
    QList<SniffTask *> doneTasks() const { return mDoneList; }
    QList<SniffTask *> convertingTasks() const { return mConingList; }
    QList<SniffTask *> convertedTasks() const { return mConedList; }
    bool hasActiveDownload() const;
    bool hasActiveConversion() const;
    bool hasDownloadingUrl(const QString &url) const;
    bool hasDoneUrl(const QString &url) const;
    QList<SniffTask *> searchDone(const QStringList &words) const;
    QList<SniffTask *> searchConverted(const QStringList &words) const;

    int maxDownload() const { return mMaxTask; }
    int maxConvert() const { return mMaxConTask; }
    int runningDownloads() const { return mOperators.size(); }
    int runningConversions() const { return mConOperators.size(); }
    int runningThumbnails() const { return mThumbOperators.size(); }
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

signals:
    void mgrDeleteDownloadingTask(SniffTask *task);
    void mgrDeleteDownloadingTask_c(SniffTask *task);
    void mgrAddDownloadedTask(SniffTask *task);
    void mgrAddDownloadedTask_c(SniffTask *task);
    // When a task's wait to retry begins or ends, and once a second while it lasts.
    void retryWaitChanged(const SniffTask *task);

public slots:
    void onOperatorFinished(SniffOperator *op);
    void onOperatorFinished_c(SniffOperator *op);
    void onThumbOperatorFinished(ThumbOperator *op);

private:
    void startDownloadOperator(SniffTask *task);
    void startConversion(SniffTask *task);
    void releaseOperator(SniffOperator *op, QList<SniffOperator *> &list);
    void scheduleThumbnails();
    bool handleEndOfRemovedTask(SniffOperator *op, SniffTask *task);
    void failEndedRun(SniffTask *task);
    bool retryLater(SniffTask *task);
    void onRetryTick();
    void moveToDone(SniffTask *task);
    void moveToConverted(SniffTask *task);
    void removeFinishedTask(QList<SniffTask *> &list, SniffTask *task, bool deleteFile);
    void cleanupTaskFiles(SniffTask *task);
    void forgetThumbJobs(SniffTask *task);
    void dropTask(SniffTask *task);
    SniffOperator *operatorOf(const QList<SniffOperator *> &list, const SniffTask *task) const;
    bool hasRunFor(const SniffTask *task) const;
    void queueIdleTasks(const QList<SniffTask *> &tasks, const QList<SniffOperator *> &operators);
    void updateKeepAwake();
    static void warmTitles(const QList<SniffTask *> &tasks);
    using TaskReading = QString (SniffTask::*)() const;
    void warmInSlices(const QList<SniffTask *> &list, TaskReading read, int first);

    int mMaxTask = 5;
    int mMaxConTask = 2;
    const int mMaxThumbTask = 1;
    QList<SniffTask *> mTaskList;
    QList<SniffOperator *> mOperators;
    QList<SniffTask *> mDoneList;
    QList<SniffOperator *> mConOperators;
    QList<SniffTask *> mConingList;
    QList<SniffTask *> mConedList;
    QList<ThumbOperator *> mThumbOperators;
    // Killed runs that have not reported their end yet: their tasks must stay alive until then.
    QList<SniffOperator *> mReleasedOperators;
    // The URLs of mTaskList / mDoneList: the duplicate tests without a walk.
    UrlCount mDownloadingUrls;
    UrlCount mDoneUrls;
    SleepInhibitor *mInhibitor;
    // Downloads that stalled, lost their connection or were refused are tried again later.
    RetrySchedule mRetries;
    QElapsedTimer mClock;
    QTimer *mRetryTick;
    // The application quits: runs ended by the quit change no task, and nothing new starts.
    bool mQuitting = false;
};
