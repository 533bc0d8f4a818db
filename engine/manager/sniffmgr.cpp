#include "engine/manager/sniffmgr.h"

#include "app/appfolders.h"
#include "app/safepaths.h"
#include "app/settingskeys.h"
#include "app/sleepinhibitor.h"
#include "engine/lists/listwriter.h"
#include "engine/lists/tasklistfile.h"
#include "engine/operators/sniffoperator.h"
#include "engine/operators/thumboperator.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "engine/tasks/usageevents.h"
#include "engine/tasks/wordmatcher.h"
#include "sdk/process/myprocesshelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QTimer>

namespace {

bool isRunningStatus(int status)
{
    return status == Downloading || status == Converting;
}

} // namespace

SniffMgr *SniffMgr::instance()
{
    static SniffMgr *manager = nullptr;
    if (!manager) {
        qRegisterMetaType<SniffTask>("SniffTask");
        manager = new SniffMgr();
    }
    return manager;
}

SniffMgr::SniffMgr(QObject *parent)
    : QObject(parent)
    , mInhibitor(new SleepInhibitor(this))
    , mRetries(RetryPolicy::fromEnvironment())
    , mRetryTick(new QTimer(this))
{
    mClock.start();
    // One timer for every waiting task, running only while one waits or a site is held back.
    mRetryTick->setInterval(1000);
    connect(mRetryTick, &QTimer::timeout, this, &SniffMgr::onRetryTick);
    connect(MyProcessHelper::instance(), &MyProcessHelper::endingEveryRun, this, [this] { mQuitting = true; });
    QSettings settings;
    setMaxDownload(settings.value(kDownload_MaxTask).toInt());
    setMaxConvert(settings.value(kConvert_MaxTask).toInt());
}

SniffMgr::~SniffMgr() = default;

SniffTask *SniffMgr::createTask(const QString &url, const QMap<QString, QString> &options, int kind)
{
    auto *task = new SniffTask(this, kind);
    task->mOptions = options;
    task->mUrl = url;
    return task;
}

bool SniffMgr::hasActiveDownload() const
{
    return std::any_of(mTaskList.cbegin(), mTaskList.cend(),
                       [](const SniffTask *task) { return isRunningStatus(task->mStatus); });
}

bool SniffMgr::hasActiveConversion() const
{
    return std::any_of(mConingList.cbegin(), mConingList.cend(),
                       [](const SniffTask *task) { return isRunningStatus(task->mStatus); });
}

bool SniffMgr::hasDownloadingUrl(const QString &url) const
{
    return mDownloadingUrls.contains(url);
}

bool SniffMgr::hasDoneUrl(const QString &url) const
{
    return mDoneUrls.contains(url);
}

QList<SniffTask *> SniffMgr::searchDone(const QStringList &words) const
{
    if (words.isEmpty())
        return mDoneList;
    // Titles are kept in lower case: the words are lowered once, not once per task.
    const WordMatcher matcher(words);
    QList<SniffTask *> found;
    for (SniffTask *task : mDoneList) {
        if (matcher.matches(task->lowerTitle()))
            found += task;
    }
    return found;
}

QList<SniffTask *> SniffMgr::searchConverted(const QStringList &words) const
{
    if (words.isEmpty())
        return mConedList;
    const WordMatcher matcher(words);
    QList<SniffTask *> found;
    for (SniffTask *task : mConedList) {
        if (matcher.matches(task->lowerFileName()))
            found += task;
    }
    return found;
}

bool SniffMgr::keepsAwake() const
{
    return !mOperators.isEmpty() || !mConOperators.isEmpty();
}

// ---- Downloads -------------------------------------------------------------------------------

void SniffMgr::addDownloadTask(SniffTask *task)
{
    mTaskList.append(task);
    mDownloadingUrls.add(task->mUrl);
    task->setStatus(Waiting);
}

void SniffMgr::schedule()
{
    if (mQuitting)
        return;
    // Earlier tasks always win; the walk starts at the front every time.
    const QList<SniffTask *> tasks = mTaskList;
    const qint64 now = mClock.elapsed();
    for (SniffTask *task : tasks) {
        if (mOperators.size() >= mMaxTask)
            break;
        if (task->mStatus == Waiting && mTaskList.contains(task) && mRetries.mayStart(task, task->mUrl, now))
            startDownloadOperator(task);
    }
    scheduleThumbnails();
}

void SniffMgr::scheduleThumbnails()
{
    if (mQuitting)
        return;
    const QList<SniffTask *> tasks = mTaskList;
    for (SniffTask *task : tasks) {
        if (mThumbOperators.size() >= mMaxThumbTask)
            break;
        if ((task->mStatus == Waiting || task->mStatus == Paused) && !task->mHasOperator
            && !task->hasThumbnail())
            startThumbJob(task);
    }
}

void SniffMgr::setMaxDownload(int count)
{
    qDebug() << "max download count: " << count;
    mMaxTask = qBound(1, count, 10);
    schedule();
}

void SniffMgr::startDownloadOperator(SniffTask *task)
{
    // The end of this run is judged by its own "finished" line alone.
    task->mFinishedInfo.clear();
    mRetries.started(task);
    auto *op = new SniffOperator(task, this);
    // Queued: the end of a run is always handled from the event loop, never inside a call
    // that is itself walking the lists.
    connect(op, &SniffOperator::operatorFinished, this, &SniffMgr::onOperatorFinished,
            Qt::QueuedConnection);
    mOperators.append(op);
    op->startDownload();
    updateKeepAwake();
}

void SniffMgr::startThumbJob(SniffTask *task)
{
    // A run reports the title and cover itself; a second job would only race it.
    if (!task || task->mThumbOperator || task->mStatus == Finished || isRunningStatus(task->mStatus)
        || hasRunFor(task))
        return;
    qDebug() << "[THUMB] start thumb operator";
    auto *op = new ThumbOperator(task, this);
    mThumbOperators.append(op);
    connect(op, &ThumbOperator::operatorFinished, this, &SniffMgr::onThumbOperatorFinished,
            Qt::QueuedConnection);
    op->start();
}

void SniffMgr::releaseOperator(SniffOperator *op, QList<SniffOperator *> &list)
{
    list.removeAll(op);
    if (op->isIdle()) {
        mReleasedOperators.removeAll(op);
        op->setParent(nullptr);
        op->deleteLater();
        return;
    }
    // Deleted when its end comes back; until then its task stays alive.
    op->kill();
    if (!mReleasedOperators.contains(op))
        mReleasedOperators.append(op);
}

void SniffMgr::onOperatorFinished(SniffOperator *op)
{
    releaseOperator(op, mOperators);
    SniffTask *task = op->task();
    if (mQuitting) { // the lists were saved with the task as it was
        updateKeepAwake();
        return;
    }

    if (handleEndOfRemovedTask(op, task)) {
        // nothing more for a removed task
    } else if (operatorOf(mOperators, task)) {
        // A paused run ended after the task was resumed: the new run owns the task now.
    } else if (task->mStatus == Finished && op->finishDownload()) {
        emit mgrDeleteDownloadingTask(task);
        moveToDone(task);
        emit mgrAddDownloadedTask(task);
        const QString fileType = ToolMessage(task->mFinishedInfo).msgMap().value(QStringLiteral("filetype")).toString();
        UsageEvents::instance()->report(QStringLiteral("Download"), QStringLiteral("FileType"),
                                        fileType.isEmpty() ? QCoreApplication::translate("SniffMgr", "Unknown") : fileType);
    } else if (task->mStatus != Paused && !retryLater(task)) {
        failEndedRun(task);
    }
    updateKeepAwake();
    schedule();
}

bool SniffMgr::handleEndOfRemovedTask(SniffOperator *op, SniffTask *task)
{
    if (!task->mRemoveOnStop)
        return false;
    mRetries.forget(task);
    op->removeTempDir();
    task->setParent(nullptr);
    task->deleteLater();
    return true;
}

bool SniffMgr::retryLater(SniffTask *task)
{
    const QString failure = ToolMessage(task->mFinishedInfo).msgMap().value(QStringLiteral("exception")).toString();
    if (!mRetries.plan(task, task->mUrl, failure, mClock.elapsed()))
        return false;
    task->mDownloadingInfo.clear();
    task->setStatus(Waiting);
    emit retryWaitChanged(task);
    mRetryTick->start();
    return true;
}

void SniffMgr::onRetryTick()
{
    bool anyEnded = false;
    const QList<const SniffTask *> ended = mRetries.expire(mClock.elapsed(), &anyEnded);
    for (const SniffTask *task : mRetries.waitingTasks())
        emit retryWaitChanged(task);
    for (const SniffTask *task : ended)
        emit retryWaitChanged(task);
    if (mRetries.isIdle())
        mRetryTick->stop();
    if (anyEnded)
        schedule();
}

QString SniffMgr::retryWaitText(const SniffTask *task) const
{
    RetryPolicy::Reason reason = RetryPolicy::NoRetry;
    qint64 leftMs = 0;
    if (!mRetries.waitOf(task, mClock.elapsed(), &reason, &leftMs))
        return QString();
    return QCoreApplication::translate("QObject", "Waiting to retry (%1) - %2")
        .arg(RetryPolicy::reasonText(reason), RetryPolicy::countdownText(leftMs));
}

void SniffMgr::failEndedRun(SniffTask *task)
{
    if (task->mStatus == Downloading) {
        task->mDownloadingInfo.clear();
        task->setStatus(Downloading); // the row drops its progress
    }
    task->setStatus(Failed);
}

void SniffMgr::moveToDone(SniffTask *task)
{
    if (task->mStatus != Finished)
        return;
    mRetries.forget(task);
    mDownloadingUrls.remove(task->mUrl, mTaskList.removeAll(task));
    mDoneList.prepend(task);
    mDoneUrls.add(task->mUrl);
}

void SniffMgr::pauseTask(SniffTask *task, bool removeOnStop)
{
    if (!task)
        return;
    task->mHasOperator = false;
    mRetries.forget(task); // a pause cancels a planned retry
    SniffOperator *op = operatorOf(mOperators, task);
    task->setStatus(Paused);
    if (op) {
        task->mRemoveOnStop = removeOnStop;
        releaseOperator(op, mOperators);
    }
}

void SniffMgr::pauseAllDownloads()
{
    mRetries.clear();
    for (SniffTask *task : qAsConst(mTaskList)) {
        if (task->mStatus != Failed)
            task->setStatus(Paused);
    }
    while (!mOperators.isEmpty())
        pauseTask(mOperators.first()->task(), false);
}

void SniffMgr::resumeTask(SniffTask *task)
{
    // A task whose run is alive is never started a second time in the same folder.
    if (!task || isRunningStatus(task->mStatus) || operatorOf(mOperators, task))
        return;
    // Asked by the user: now, whatever wait or hold-back was planned for it.
    mRetries.forget(task);
    mRetries.releaseSite(task->mUrl);
    task->setStatus(Waiting);
    schedule();
}

void SniffMgr::resumeAllDownloads()
{
    mRetries.clear();
    queueIdleTasks(mTaskList, mOperators);
    schedule();
}

void SniffMgr::removeDownloadingTask(SniffTask *task)
{
    if (!task)
        return;
    if (isRunningStatus(task->mStatus) || operatorOf(mOperators, task)) {
        qDebug() << "remove running task...";
        pauseTask(task, true);
    }
    mRetries.forget(task);
    forgetThumbJobs(task);
    cleanupTaskFiles(task);
    mDownloadingUrls.remove(task->mUrl, mTaskList.removeAll(task));
    emit mgrDeleteDownloadingTask(task);
    dropTask(task);
}

void SniffMgr::removeAllDownloading()
{
    while (!mTaskList.isEmpty())
        removeDownloadingTask(mTaskList.first());
    saveDownloadLists();
}

void SniffMgr::removeDoneTask(SniffTask *task, bool deleteFile)
{
    if (task)
        mDoneUrls.remove(task->mUrl, mDoneList.count(task));
    removeFinishedTask(mDoneList, task, deleteFile);
}

void SniffMgr::onThumbOperatorFinished(ThumbOperator *op)
{
    qDebug() << "[THUMB] onThumbOperatorFinished...";
    mThumbOperators.removeAll(op);
    op->deleteLater();
    scheduleThumbnails();
    qDebug() << "thumb task left: " << mThumbOperators.size();
}

// ---- Conversions -----------------------------------------------------------------------------

void SniffMgr::addConvertTask(SniffTask *task)
{
    mConingList.append(task);
}

void SniffMgr::queueConvertTask(SniffTask *task)
{
    task->setStatus(Waiting);
    if (mConOperators.size() < mMaxConTask && task->mStatus == Waiting)
        startConversion(task);
}

void SniffMgr::scheduleConvert()
{
    if (mQuitting)
        return;
    const QList<SniffTask *> tasks = mConingList;
    for (SniffTask *task : tasks) {
        if (mConOperators.size() >= mMaxConTask)
            break;
        if (task->mStatus == Waiting && mConingList.contains(task))
            startConversion(task);
    }
}

void SniffMgr::setMaxConvert(int count)
{
    qDebug() << "max convert count: " << count;
    mMaxConTask = count <= 0 ? 1 : (count < 6 ? count : 5);
    scheduleConvert();
}

void SniffMgr::startConversion(SniffTask *task)
{
    auto *op = new SniffOperator(task, this);
    connect(op, &SniffOperator::operatorFinished, this, &SniffMgr::onOperatorFinished_c,
            Qt::QueuedConnection);
    mConOperators.append(op);
    op->startConvert();
    updateKeepAwake();
}

void SniffMgr::onOperatorFinished_c(SniffOperator *op)
{
    releaseOperator(op, mConOperators);
    SniffTask *task = op->task();
    if (mQuitting) {
        updateKeepAwake();
        return;
    }

    bool success = false;
    if (handleEndOfRemovedTask(op, task)) {
    } else if (operatorOf(mConOperators, task)) {
        success = true; // superseded by a newer run, which reports for itself
    } else if (task->mStatus == Finished && op->finishConvert()) {
        success = true;
        emit mgrDeleteDownloadingTask_c(task);
        moveToConverted(task);
        emit mgrAddDownloadedTask_c(task);
        UsageEvents::instance()->report(QStringLiteral("Convert"), QStringLiteral("Converting"), QStringLiteral("Success"));
    } else if (task->mStatus != Paused) {
        failEndedRun(task);
    }
    if (!success)
        UsageEvents::instance()->report(QStringLiteral("Convert"), QStringLiteral("Converting"), QStringLiteral("Faild"));
    updateKeepAwake();
    scheduleConvert();
}

void SniffMgr::moveToConverted(SniffTask *task)
{
    if (task->mStatus != Finished)
        return;
    mConingList.removeAll(task);
    mConedList.prepend(task);
}

void SniffMgr::stopConvertTask(SniffTask *task, bool removeOnStop)
{
    if (!task)
        return;
    task->mHasOperator = false;
    SniffOperator *op = operatorOf(mConOperators, task);
    task->setStatus(Paused);
    if (op) {
        // Ending the tool's process group ends the FFmpeg it reported too; a reported process
        // outside that group is never signalled.
        qDebug() << "KILL" << "process group" << op->processGroup() << "reported pid"
                 << msgPid(task->mConvertingInfo);
        task->mRemoveOnStop = removeOnStop;
        releaseOperator(op, mConOperators);
    }
}

void SniffMgr::pauseAllConversions()
{
    for (SniffTask *task : qAsConst(mConingList)) {
        if (task->mStatus != Failed)
            task->setStatus(Paused);
    }
    while (!mConOperators.isEmpty())
        stopConvertTask(mConOperators.first()->task(), false);
}

void SniffMgr::resumeAllConversions()
{
    queueIdleTasks(mConingList, mConOperators);
    scheduleConvert();
}

void SniffMgr::removeConvertingTask(SniffTask *task)
{
    if (!task)
        return;
    if (isRunningStatus(task->mStatus) || operatorOf(mConOperators, task)) {
        qDebug() << "remove running task...";
        stopConvertTask(task, true);
    }
    cleanupTaskFiles(task);
    mConingList.removeAll(task);
    emit mgrDeleteDownloadingTask_c(task);
    task->setStatus(Preprocessed);
    dropTask(task);
}

void SniffMgr::removeAllConverting()
{
    pauseAllConversions();
    while (!mConingList.isEmpty())
        removeConvertingTask(mConingList.first());
    saveConvertLists();
}

void SniffMgr::removeConvertedTask(SniffTask *task, bool deleteFile)
{
    removeFinishedTask(mConedList, task, deleteFile);
}

// ---- Removal helpers -------------------------------------------------------------------------

void SniffMgr::removeFinishedTask(QList<SniffTask *> &list, SniffTask *task, bool deleteFile)
{
    if (!task)
        return;
    task->mDeleteFile = deleteFile;
    forgetThumbJobs(task);
    cleanupTaskFiles(task);
    list.removeAll(task);
    dropTask(task);
}

void SniffMgr::cleanupTaskFiles(SniffTask *task)
{
    if (task->mDeleteFile && task->mStatus == Finished) {
        // The result and the lyrics that were moved out beside it.
        const QVariantMap msg = ToolMessage(task->mSniffInfo).msgMap();
        for (const char *key : {"filepath", "subtitle"}) {
            const QString file = msg.value(QLatin1String(key)).toString();
            if (file.size() > 3)
                QFile::remove(file);
        }
    }
    if (task->mTempDir.size() > 3)
        removeTaskTempFolder(task->mTempDir);
    if (task->mCoverPath.size() > 3)
        QFile::remove(task->mCoverPath);
}

void SniffMgr::forgetThumbJobs(SniffTask *task)
{
    // A row may have started a second job for the task: every job forgets it.
    for (ThumbOperator *op : qAsConst(mThumbOperators)) {
        if (op->task() == task)
            op->forgetTask();
    }
    task->mThumbOperator = nullptr;
}

void SniffMgr::dropTask(SniffTask *task)
{
    if (hasRunFor(task)) {
        // A killed run still refers to it: freed when that run's end has been handled.
        task->mRemoveOnStop = true;
        return;
    }
    task->setParent(nullptr);
    task->deleteLater();
}

SniffOperator *SniffMgr::operatorOf(const QList<SniffOperator *> &list, const SniffTask *task) const
{
    for (SniffOperator *op : list) {
        if (op->hasTask(task))
            return op;
    }
    return nullptr;
}

bool SniffMgr::hasRunFor(const SniffTask *task) const
{
    return operatorOf(mOperators, task) || operatorOf(mConOperators, task)
           || operatorOf(mReleasedOperators, task);
}

void SniffMgr::queueIdleTasks(const QList<SniffTask *> &tasks, const QList<SniffOperator *> &operators)
{
    // Failed and paused tasks are retried; a task whose run is alive is never queued twice.
    for (SniffTask *task : tasks) {
        const int status = task->mStatus;
        if (status != Downloading && status != Converting && status != Finished
            && !operatorOf(operators, task))
            task->setStatus(Waiting);
    }
}

void SniffMgr::updateKeepAwake()
{
    // Held while any download or conversion runs, so the last download ending does not let the
    // computer sleep in the middle of a conversion.
    mInhibitor->keepAwake(keepsAwake());
}

// Read once at load, so that the first search is as quick as every later one.
void SniffMgr::warmTitles(const QList<SniffTask *> &tasks)
{
    for (const SniffTask *task : tasks)
        task->lowerTitle();
}

// ---- Lists -----------------------------------------------------------------------------------

void SniffMgr::loadDownloadLists(AfterLoad rest)
{
    mTaskList = loadList(downloadListPath(), TaskListKind::Download, this);
    mDoneList = loadList(doneListPath(), TaskListKind::Download, this);
    mDownloadingUrls.reset(mTaskList);
    mDoneUrls.reset(mDoneList);
    qDebug() << "loadFromDisk: mTaskList" << mTaskList.size() << "mDoneList:" << mDoneList.size();
    if (rest == AfterLoad::Now) {
        schedule();
        warmTitles(mDoneList); // last: what the first search reads is then close at hand
        return;
    }
    QTimer::singleShot(0, this, &SniffMgr::schedule);
    QTimer::singleShot(0, this, [this] { warmInSlices(mDoneList, &SniffTask::lowerTitle, 0); });
}

// A slice per turn of the event loop, by position in the list (one of ours) as it is then:
// tasks removed meanwhile are never touched, and one read twice or skipped costs nothing, as
// what a search reads is read on first use anyway.
void SniffMgr::warmInSlices(const QList<SniffTask *> &list, TaskReading read, int first)
{
    constexpr int kSlice = 500;
    const int end = qMin(first + kSlice, list.size());
    for (int i = first; i < end; ++i)
        (list.at(i)->*read)();
    if (end < list.size())
        QTimer::singleShot(0, this, [this, &list, read, end] { warmInSlices(list, read, end); });
}

void SniffMgr::saveDownloadLists()
{
    saveListLater(mTaskList, downloadListPath());
    saveListLater(mDoneList, doneListPath());
}

void SniffMgr::saveDownloadingList()
{
    saveListLater(mTaskList, downloadListPath());
}

void SniffMgr::loadConvertLists()
{
    mConingList = loadList(convertListPath(), TaskListKind::Convert, this);
    mConedList = loadList(convertDoneListPath(), TaskListKind::Convert, this);
    QTimer::singleShot(0, this, [this] { warmInSlices(mConedList, &SniffTask::lowerFileName, 0); });
    qDebug() << "loadFromDisk_c: mConingList" << mConingList.size() << "mConedList:" << mConedList.size();
}

void SniffMgr::saveConvertLists()
{
    saveListLater(mConingList, convertListPath());
    saveListLater(mConedList, convertDoneListPath());
}

void SniffMgr::saveConvertingList()
{
    saveListLater(mConingList, convertListPath());
}

void SniffMgr::waitForSaves()
{
    ListWriter::instance().flush();
}

// ---- Requests of the pages -------------------------------------------------------------------

void SniffMgr::saveTaskCover(const SniffTask *task, const QByteArray &png)
{
    for (const QList<SniffTask *> *list : {&mTaskList, &mDoneList}) {
        const auto it = std::find(list->cbegin(), list->cend(), task);
        if (it != list->cend()) {
            (*it)->saveCover(png);
            return;
        }
    }
}

void SniffMgr::discardTask(SniffTask *task)
{
    for (const QList<SniffTask *> *list : {&mTaskList, &mDoneList, &mConingList, &mConedList}) {
        if (list->contains(task))
            return; // a listed task leaves through its list's removal
    }
    task->setParent(nullptr);
    task->deleteLater();
}
