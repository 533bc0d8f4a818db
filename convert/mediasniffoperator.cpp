#include "convert/mediasniffoperator.h"

#include "app/appfolders.h"
#include "convert/mediainfo.h"
#include "convert/mediatools.h"
#include "engine/tasks/snifftask.h"
#include "sdk/process/backgroundthread.h"
#include "sdk/process/myprocess.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace {

// The media-info record of a probed file, its picture decoded from the still frame (then
// removed), scaled and encoded: runs on the thread pool and touches nothing but its arguments.
QByteArray describedMediaInfo(const QString &url, const QJsonObject &probe, const QString &pngPath,
                              const QSize &coverSize)
{
    const MediaStreams streams = mediaStreamsOf(probe);
    QImage cover;
    if (streams.hasVideo || streams.hasAudio) {
        const QImage frame(pngPath);
        if (!frame.isNull())
            cover = frame.scaled(200, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        cover = QImage(QStringLiteral(":/tunavo-icon/default_cover.jpg"));
    }
    if (!pngPath.isEmpty())
        QFile::remove(pngPath);
    return mediaInfoBytes(buildMediaInfo(url, probe, cover, coverSize));
}

} // namespace

MediaSniffOperator::MediaSniffOperator(SniffTask *task, QObject *parent)
    : QObject(parent)
    , mTask(task)
    , mStillFrameTimer(new QTimer(this))
{
    mStillFrameTimer->setSingleShot(true);
    mStillFrameTimer->setInterval(kStillFrameTimeoutMs);
    // A still frame that takes too long is given up; the probe does not depend on it.
    connect(mStillFrameTimer, &QTimer::timeout, this, [this] {
        if (mProcess)
            mProcess->killTree();
    });
}

MediaSniffOperator::~MediaSniffOperator()
{
    // A process still running is a child: it goes with us, without a report.
    if (!mTempPngPath.isEmpty())
        QFile::remove(mTempPngPath);
}

void MediaSniffOperator::start()
{
    mTask->setStatus(Downloading);
    emit mTask->taskStarted(mTask);

    const QString folder = appDataDir() + QLatin1String("/.tempicon");
    QDir().mkpath(folder);
    mTempPngPath = folder + QLatin1Char('/') + QFileInfo(mTask->mUrl).completeBaseName()
                   + QLatin1String(".png");
    mStage = Stage::FirstFrame;
    runStillFrame({QStringLiteral("-i"), mediaToolPath(mTask->mUrl), QStringLiteral("-vframes"),
                   QStringLiteral("1"), QStringLiteral("-y"), mediaToolPath(mTempPngPath)});
}

void MediaSniffOperator::kill()
{
    mKilled = true;
    if (mProcess)
        mProcess->killTree();
}

void MediaSniffOperator::runStillFrame(const QStringList &arguments)
{
    mProcess = new MyProcess(this, MyProcess::Output::Discard);
    mProcess->setPriority(MyProcess::Priority::Background);
    connect(mProcess, &MyProcess::runEnded, this, &MediaSniffOperator::onStillFrameEnded);
    mStillFrameTimer->start();
    mProcess->start(mediaToolProgram(QStringLiteral("ffmpeg")), arguments);
}

void MediaSniffOperator::onStillFrameEnded()
{
    mStillFrameTimer->stop();
    releaseProcess();
    if (mKilled) {
        ProcessOutcome stopped;
        stopped.result = ProcessResult::Stopped;
        onFinished(stopped);
        return;
    }
    if (mStage == Stage::FirstFrame)
        startProbe();
    else
        finish();
}

void MediaSniffOperator::startProbe()
{
    mStage = Stage::Probe;
    mProcess = new MyProcess(this, MyProcess::Output::Raw);
    mProcess->setPriority(MyProcess::Priority::Background);
    connect(mProcess, &MyProcess::runEnded, this, &MediaSniffOperator::onFinished);
    mProcess->start(mediaToolProgram(QStringLiteral("ffprobe")),
                    {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
                     QStringLiteral("json"), QStringLiteral("-show_format"),
                     QStringLiteral("-show_streams"), mediaToolPath(mTask->mUrl)});
}

void MediaSniffOperator::onFinished(const ProcessOutcome &outcome)
{
    qDebug() << "probe run:" << outcome.toString();
    const QByteArray output = mProcess ? mProcess->readAllStandardOutput() : QByteArray();
    releaseProcess();
    if (!outcome.succeeded() || mKilled)
        mTask->setStatus(PreprocessFailed);
    if (mKilled) {
        mProbeParsed = false; // a stopped probe describes nothing
        finish();
        return;
    }

    const QJsonObject probe = QJsonDocument::fromJson(output).object();
    if (!hasStreamsArray(probe)) {
        // Nothing to describe: no message, and a probe that describes nothing has failed, also
        // when ffprobe said otherwise; a task left in Downloading would never be listed.
        mTask->setStatus(PreprocessFailed);
        mStage = Stage::Done;
        finish();
        return;
    }
    mProbe = probe;
    mProbeParsed = true;
    const QStringList arguments = secondFrameArguments();
    mStage = Stage::SecondFrame;
    if (arguments.isEmpty())
        finish();
    else
        runStillFrame(arguments);
}

QStringList MediaSniffOperator::secondFrameArguments() const
{
    const MediaStreams streams = mediaStreamsOf(mProbe);
    qDebug() << "isvideo" << streams.hasVideo << "isaudio" << streams.hasAudio;
    const QStringList output{QStringLiteral("-vframes"), QStringLiteral("1"), QStringLiteral("-y"),
                             mediaToolPath(mTempPngPath)};
    if (streams.hasVideo) // the frame at one second
        return QStringList{QStringLiteral("-ss"), QStringLiteral("1"), QStringLiteral("-i"),
                           mediaToolPath(mTask->mUrl)} + output;
    if (streams.hasAudio) // the embedded cover picture, if any
        return QStringList{QStringLiteral("-i"), mediaToolPath(mTask->mUrl)} + output;
    return {};
}

void MediaSniffOperator::finish()
{
    if (mProbeParsed && !mKilled) {
        describe();
        return;
    }
    if (!mTempPngPath.isEmpty()) {
        QFile::remove(mTempPngPath);
        mTempPngPath.clear();
    }
    mStage = Stage::Done;
    emit operatorFinished(this);
}

void MediaSniffOperator::describe()
{
    mStage = Stage::Describing;
    mProbeParsed = false;
    // The still frame now belongs to the worker, which removes it once read.
    const QString png = mTempPngPath;
    mTempPngPath.clear();
    QPointer<MediaSniffOperator> self(this);
    const QString url = mTask->mUrl;
    const QSize size = mCoverSize;
    QThreadPool::globalInstance()->start([self, url, probe = std::move(mProbe), png, size] {
        lowerThisThreadsPriority();
        const QByteArray mediaInfo = describedMediaInfo(url, probe, png, size);
        // The guard is read on the GUI thread only: an operator deleted meanwhile gets nothing.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, mediaInfo] {
                if (self)
                    self->onDescribed(mediaInfo);
            },
            Qt::QueuedConnection);
    });
}

void MediaSniffOperator::onDescribed(const QByteArray &mediaInfo)
{
    if (mStage != Stage::Describing)
        return;
    if (mKilled) {
        mTask->setStatus(PreprocessFailed); // a stopped probe describes nothing
    } else {
        mTask->mMediaInfo = mediaInfo;
        const int code = mediaInfoCode(mTask->mMediaInfo);
        qDebug() << "ret_code" << code;
        mTask->setStatus(code == 0 ? Preprocessed : PreprocessFailed);
    }
    mStage = Stage::Done;
    emit operatorFinished(this);
}

void MediaSniffOperator::releaseProcess()
{
    if (!mProcess)
        return;
    mProcess->disconnect(this);
    mProcess->deleteLater();
    mProcess = nullptr;
}
