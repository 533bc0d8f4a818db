#include "engine/manager/sniffmgr.h"

#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "app/sleepinhibitor.h"
#include "engine/lists/listwriter.h"
#include "engine/lists/tasklistfile.h"
#include "engine/manager/playlistalbumgain.h"
#include "engine/manager/taskretries.h"
#include "engine/manager/thumbnailjobs.h"
#include "engine/operators/sniffoperator.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "engine/tasks/usageevents.h"
#include "engine/tasks/wordmatcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QTimer>

namespace {

// The tasks of the list whose text, read in lower case, holds every word.
QList<SniffTask *> search(const QList<SniffTask *> &tasks, const QStringList &words,
                          QString (SniffTask::*lowerText)() const)
{
    if (words.isEmpty())
        return tasks;
    // Texts are kept in lower case: the words are lowered once, not once per task.
    const WordMatcher matcher(words);
    QList<SniffTask *> found;
    for (SniffTask *task : tasks) {
        if (matcher.matches((task->*lowerText)()))
            found += task;
    }
    return found;
}

TaskQueue::Rules downloadRules()
{
    TaskQueue::Rules rules;
    rules.maxLimit = 10;
    rules.start = &SniffOperator::startDownload;
    rules.finish = &SniffOperator::finishDownload;
    rules.countsUrls = true;
    return rules;
}

TaskQueue::Rules conversionRules()
{
    TaskQueue::Rules rules;
    rules.maxLimit = 5;
    rules.start = &SniffOperator::startConvert;
    rules.finish = &SniffOperator::finishConvert;
    return rules;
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

// The queues and the thumbnail jobs are children made before any task: they, and the runs
// they own, go before the tasks those runs refer to.
SniffMgr::SniffMgr(QObject *parent)
    : QObject(parent)
    , mInhibitor(new SleepInhibitor(this))
    , mRetries(new TaskRetries(RetryPolicy::fromEnvironment(), this))
    , mDownloads(new TaskQueue(downloadRules(), mRetries, this))
    , mConversions(new TaskQueue(conversionRules(), nullptr, this))
    , mThumbnails(new ThumbnailJobs(mDownloads, this))
    , mAlbumGain(new PlaylistAlbumGain(mDownloads->unfinished(), mDownloads->finished(), this))
{
    connect(mRetries, &TaskRetries::waitChanged, this, &SniffMgr::retryWaitChanged);
    connect(mRetries, &TaskRetries::engineUpdateWanted, this, &SniffMgr::engineUpdateWanted);

    connect(mDownloads, &TaskQueue::taskLeaving, this, &SniffMgr::mgrDeleteDownloadingTask);
    connect(mDownloads, &TaskQueue::taskMovedToFinished, this, &SniffMgr::mgrAddDownloadedTask);
    connect(mDownloads, &TaskQueue::runEnded, this, &SniffMgr::reportDownloadEnd);
    connect(mDownloads, &TaskQueue::taskForgotten, mThumbnails, &ThumbnailJobs::forget);
    // Every pass over the downloads is followed by one for the thumbnails.
    connect(mDownloads, &TaskQueue::scheduled, mThumbnails, &ThumbnailJobs::schedule);
    connect(mDownloads, &TaskQueue::taskMovedToFinished, mAlbumGain, &PlaylistAlbumGain::trackFinished);
    connect(mDownloads, &TaskQueue::taskLeaving, mAlbumGain, &PlaylistAlbumGain::taskLeft);

    connect(mConversions, &TaskQueue::taskLeaving, this, &SniffMgr::mgrDeleteDownloadingTask_c);
    connect(mConversions, &TaskQueue::taskMovedToFinished, this, &SniffMgr::mgrAddDownloadedTask_c);
    connect(mConversions, &TaskQueue::runEnded, this, &SniffMgr::reportConversionEnd);
    connect(mConversions, &TaskQueue::taskForgotten, mThumbnails, &ThumbnailJobs::forget);

    for (TaskQueue *queue : {mDownloads, mConversions})
        connect(queue, &TaskQueue::runsChanged, this, &SniffMgr::updateKeepAwake);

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
    return mDownloads->hasActiveTask();
}

bool SniffMgr::hasActiveConversion() const
{
    return mConversions->hasActiveTask();
}

bool SniffMgr::hasDownloadingUrl(const QString &url) const
{
    return mDownloads->unfinished().hasUrl(url);
}

bool SniffMgr::hasDoneUrl(const QString &url) const
{
    return mDownloads->finished().hasUrl(url);
}

QList<SniffTask *> SniffMgr::searchDone(const QStringList &words) const
{
    return search(mDownloads->finished().tasks(), words, &SniffTask::lowerTitle);
}

QList<SniffTask *> SniffMgr::searchConverted(const QStringList &words) const
{
    return search(mConversions->finished().tasks(), words, &SniffTask::lowerFileName);
}

int SniffMgr::runningThumbnails() const
{
    return mThumbnails->running();
}

bool SniffMgr::keepsAwake() const
{
    return mDownloads->running() > 0 || mConversions->running() > 0;
}

void SniffMgr::updateKeepAwake()
{
    // Held while any download or conversion runs, so the last download ending does not let the
    // computer sleep in the middle of a conversion.
    mInhibitor->keepAwake(keepsAwake());
}

// ---- Downloads -------------------------------------------------------------------------------

void SniffMgr::addDownloadTask(SniffTask *task)
{
    mDownloads->append(task);
    task->setStatus(Waiting);
}

void SniffMgr::schedule()
{
    mDownloads->schedule();
}

void SniffMgr::setMaxDownload(int count)
{
    qDebug() << "max download count: " << count;
    mDownloads->setLimit(count);
    schedule();
}

void SniffMgr::startThumbJob(SniffTask *task)
{
    mThumbnails->start(task);
}

QString SniffMgr::retryWaitText(const SniffTask *task) const
{
    return mRetries->waitText(task);
}

FailureCause SniffMgr::failureOf(const SniffTask *task) const
{
    return mRetries->causeOf(task);
}

bool SniffMgr::awaitsEngineUpdate(const SniffTask *task) const
{
    return mRetries->awaitsEngineUpdate(task);
}

bool SniffMgr::isEngineUpdating() const
{
    return mRetries->isEngineUpdating();
}

void SniffMgr::retryAfterEngineUpdate(const SniffTask *task)
{
    // Membership first: a task removed meanwhile is never read.
    if (mDownloads->unfinished().contains(task) && task->mStatus == Failed)
        mRetries->awaitEngineUpdate(task);
}

void SniffMgr::setJsRuntimeCheck(std::function<bool()> usable)
{
    mRetries->setJsRuntimeCheck(std::move(usable));
}

void SniffMgr::engineUpdateStarted()
{
    mRetries->engineUpdateStarted();
}

void SniffMgr::engineUpdateEnded(bool installed)
{
    const QList<const SniffTask *> due = mRetries->engineUpdateEnded(installed);
    if (due.isEmpty())
        return;
    // Looked up in the list: a task removed meanwhile is never touched.
    const QList<SniffTask *> tasks = mDownloads->unfinished().tasks();
    for (SniffTask *task : tasks) {
        if (task->mStatus != Failed || !due.contains(task))
            continue;
        mDownloads->resume(task);
        mRetries->retriedAfterUpdate(task);
    }
}

void SniffMgr::onOperatorFinished(SniffOperator *op)
{
    mDownloads->onOperatorFinished(op);
}

void SniffMgr::reportDownloadEnd(SniffTask *task, TaskQueue::RunEnd end)
{
    if (end == TaskQueue::RunEnd::Failed)
        emit downloadEnded(task, false);
    if (end != TaskQueue::RunEnd::Succeeded)
        return;
    emit downloadEnded(task, true);
    const QString fileType = ToolMessage(task->mFinishedInfo).msgMap().value(QStringLiteral("filetype")).toString();
    UsageEvents::instance()->report(QStringLiteral("Download"), QStringLiteral("FileType"),
                                    fileType.isEmpty() ? QCoreApplication::translate("SniffMgr", "Unknown") : fileType);
}

void SniffMgr::pauseTask(SniffTask *task, bool removeOnStop)
{
    mDownloads->stop(task, removeOnStop);
}

void SniffMgr::pauseAllDownloads()
{
    mDownloads->stopAll();
}

void SniffMgr::resumeTask(SniffTask *task)
{
    mDownloads->resume(task);
}

void SniffMgr::resumeAllDownloads()
{
    mDownloads->resumeAll();
}

void SniffMgr::removeDownloadingTask(SniffTask *task)
{
    mDownloads->remove(task);
}

void SniffMgr::removeAllDownloading()
{
    while (!mDownloads->unfinished().tasks().isEmpty())
        removeDownloadingTask(mDownloads->unfinished().tasks().first());
    saveDownloadLists();
}

void SniffMgr::removeDoneTask(SniffTask *task, bool deleteFile)
{
    mDownloads->removeFinished(task, deleteFile);
}

void SniffMgr::onThumbOperatorFinished(ThumbOperator *op)
{
    mThumbnails->onJobFinished(op);
}

// ---- Conversions -----------------------------------------------------------------------------

void SniffMgr::addConvertTask(SniffTask *task)
{
    mConversions->append(task); // a probed task keeps its status
}

void SniffMgr::queueConvertTask(SniffTask *task)
{
    task->setStatus(Waiting);
    mConversions->startIfRoom(task);
}

void SniffMgr::scheduleConvert()
{
    mConversions->schedule();
}

void SniffMgr::setMaxConvert(int count)
{
    qDebug() << "max convert count: " << count;
    mConversions->setLimit(count);
    scheduleConvert();
}

void SniffMgr::onOperatorFinished_c(SniffOperator *op)
{
    mConversions->onOperatorFinished(op);
}

void SniffMgr::reportConversionEnd(SniffTask *task, TaskQueue::RunEnd end)
{
    if (end == TaskQueue::RunEnd::Succeeded || end == TaskQueue::RunEnd::Failed)
        emit conversionEnded(task, end == TaskQueue::RunEnd::Succeeded);
    // A superseded run counts for nothing: the newer run reports for itself.
    if (end == TaskQueue::RunEnd::Superseded)
        return;
    UsageEvents::instance()->report(QStringLiteral("Convert"), QStringLiteral("Converting"),
                                    end == TaskQueue::RunEnd::Succeeded ? QStringLiteral("Success")
                                                                        : QStringLiteral("Faild"));
}

void SniffMgr::stopConvertTask(SniffTask *task, bool removeOnStop)
{
    mConversions->stop(task, removeOnStop);
}

void SniffMgr::pauseAllConversions()
{
    mConversions->stopAll();
}

void SniffMgr::resumeAllConversions()
{
    mConversions->resumeAll();
}

void SniffMgr::removeConvertingTask(SniffTask *task)
{
    mConversions->remove(task);
    // Back to what the probe made of it. The task is deleted from the event loop, if at all.
    if (task)
        task->setStatus(Preprocessed);
}

void SniffMgr::removeAllConverting()
{
    pauseAllConversions();
    while (!mConversions->unfinished().tasks().isEmpty())
        removeConvertingTask(mConversions->unfinished().tasks().first());
    saveConvertLists();
}

void SniffMgr::removeConvertedTask(SniffTask *task, bool deleteFile)
{
    mConversions->removeFinished(task, deleteFile);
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
    mDownloads->load(loadList(downloadListPath(), TaskListKind::Download, this),
                     loadList(doneListPath(), TaskListKind::Download, this));
    const QList<SniffTask *> &done = mDownloads->finished().tasks();
    qDebug() << "loadFromDisk: mTaskList" << mDownloads->unfinished().tasks().size()
             << "mDoneList:" << done.size();
    if (rest == AfterLoad::Now) {
        schedule();
        warmTitles(done); // last: what the first search reads is then close at hand
        return;
    }
    QTimer::singleShot(0, this, &SniffMgr::schedule);
    QTimer::singleShot(0, this, [this] {
        warmInSlices(mDownloads->finished().tasks(), &SniffTask::lowerTitle, 0);
    });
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
    saveListLater(mDownloads->unfinished().tasks(), downloadListPath());
    saveListLater(mDownloads->finished().tasks(), doneListPath());
}

void SniffMgr::saveDownloadingList()
{
    saveListLater(mDownloads->unfinished().tasks(), downloadListPath());
}

void SniffMgr::loadConvertLists()
{
    mConversions->load(loadList(convertListPath(), TaskListKind::Convert, this),
                       loadList(convertDoneListPath(), TaskListKind::Convert, this));
    const QList<SniffTask *> &converted = mConversions->finished().tasks();
    QTimer::singleShot(0, this, [this] {
        warmInSlices(mConversions->finished().tasks(), &SniffTask::lowerFileName, 0);
    });
    qDebug() << "loadFromDisk_c: mConingList" << mConversions->unfinished().tasks().size()
             << "mConedList:" << converted.size();
}

void SniffMgr::saveConvertLists()
{
    saveListLater(mConversions->unfinished().tasks(), convertListPath());
    saveListLater(mConversions->finished().tasks(), convertDoneListPath());
}

void SniffMgr::saveConvertingList()
{
    saveListLater(mConversions->unfinished().tasks(), convertListPath());
}

void SniffMgr::waitForSaves()
{
    ListWriter::instance().flush();
}

// ---- Requests of the pages -------------------------------------------------------------------

void SniffMgr::saveTaskCover(const SniffTask *task, const QByteArray &png)
{
    // Only a task of the download lists has a cover to keep; the lists own it, so it is changed
    // through them.
    for (const TaskList *list : {&mDownloads->unfinished(), &mDownloads->finished()}) {
        if (list->contains(task)) {
            const_cast<SniffTask *>(task)->saveCover(png);
            return;
        }
    }
}

void SniffMgr::discardTask(SniffTask *task)
{
    for (const TaskQueue *queue : {mDownloads, mConversions}) {
        if (queue->unfinished().contains(task) || queue->finished().contains(task))
            return; // a listed task leaves through its list's removal
    }
    task->setParent(nullptr);
    task->deleteLater();
}
