#include "engine/operators/sniffoperator.h"

#include "app/appfolders.h"
#include "app/safepaths.h"
#include "app/settingskeys.h"
#include "engine/manager/resultplacement.h"
#include "engine/operators/jobparams.h"
#include "engine/operators/toolprogram.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/taskid.h"
#include "engine/tasks/toolmessage.h"
#include "engine/tasks/usageevents.h"
#include "sdk/log/applog.h"
#include "sdk/process/toolrun.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QUrlQuery>

SniffOperator::SniffOperator(SniffTask *task, QObject *parent)
    : QObject(parent)
    , mTask(task)
{
    mTask->mHasOperator = true;
}

qint64 SniffOperator::processGroup() const
{
    return mRun ? mRun->processGroup() : 0;
}

void SniffOperator::startDownload()
{
    prepareTempDir();
    startRun(downloadParams(mTask->mUrl, mTask->mOptions, mTask->mTempDir), ToolRun::Launch::OwnProcess);
    UsageEvents::instance()->report(
        QStringLiteral("Convert"), QStringLiteral("FromFormat_ToFormat"),
        QStringLiteral("%1/%2").arg(
            ToolMessage(mTask->mMediaInfo).msgMap().value(QStringLiteral("format")).toString(),
            QSettings().value(kDownload_AudioFormat).toString().toLower()));
}

void SniffOperator::startConvert()
{
    prepareTempDir();
    const QJsonObject facts = QJsonDocument::fromJson(mTask->mMediaInfo).object().value(QLatin1String("msg"))
                                  .toObject().value(QLatin1String("source")).toObject();
    // Conversions come many at a time and are short: a served run spares each the tool's start.
    startRun(convertParams(mTask->mUrl, mTask->mOptions, mTask->mTempDir, facts), ToolRun::Launch::Served);
}

void SniffOperator::startRun(const QJsonObject &params, ToolRun::Launch launch)
{
    mTask->setStatus(Downloading);
    emit mTask->taskStarted(mTask);

    mRun = new ToolRun(this);
    mParamPath = mTask->mTempDir + QLatin1String("/param.json");
    qDebug() << "will find it" << mParamPath;
    connect(mRun, &ToolRun::lineReceived, this, &SniffOperator::onReadyRead);
    connect(mRun, &ToolRun::runEnded, this, &SniffOperator::onFinished);
    // A file that cannot be written ends the run with a "finished" line saying why.
    mRun->start(toolProgram(), mParamPath, paramFileBytes(params), launch);
}

void SniffOperator::kill()
{
    if (!mRun)
        return;
    // Set before the kill, so that lines delivered while the run is ending are dropped already.
    mKilled = true;
    mRun->kill();
}

void SniffOperator::onReadyRead(const QByteArray &line)
{
    if (mKilled)
        return;
    appLog(QString::fromUtf8(line), QString());
    const QString type = ToolMessage(line).msgType();
    if (type == QLatin1String("sniff")) {
        mTask->mSniffInfo = line;
        emit mTask->taskSniffed(mTask);
    } else if (type == QLatin1String("downloading")) {
        // A late progress line must not pull the task back: once it is Converting or Finished, the
        // line is ignored.
        if (mTask->mStatus == Downloading) {
            mTask->mDownloadingInfo = line;
            mTask->setStatus(Downloading);
        }
    } else if (type == QLatin1String("converting")) {
        mTask->mConvertingInfo = line;
        mTask->setStatus(Converting);
    } else if (type == QLatin1String("finished")) {
        qDebug() << "finished---" << line;
        // The line is kept for failures too, but only code 0 makes the task Finished; with any
        // other code the status stays as it was.
        mTask->mFinishedInfo = line;
        if (ToolMessage(line).retpreCode() == 0)
            mTask->setStatus(Finished);
    }
}

void SniffOperator::onFinished(const ProcessOutcome &outcome)
{
    appLog(QStringLiteral("onFinished"), outcome.toString());
    // The run is the sender of this signal, so it is deleted later; mRun is cleared first so that
    // isIdle() is true for receivers of operatorFinished().
    mRun->deleteLater();
    mRun = nullptr;
    emit operatorFinished(this);
}

bool SniffOperator::finishDownload()
{
    QString name = playlistNameOf(mTask->mUrl);
    // An album that is its list's only entry (one address asked about in the playlist dialog)
    // is a folder of its own already.
    const QString count = QUrlQuery(QUrl(mTask->mUrl)).queryItemValue(QStringLiteral("ovdl_pcount"));
    // For example, an album of 12 tracks with "ovdl_pcount=1" goes straight into the download
    // folder; with a count of 5 it goes under the playlist's name. A single file keeps the name
    // whatever the count.
    if (msgTrackCount(mTask->mFinishedInfo) > 0 && count == QLatin1String("1"))
        name.clear();
    qDebug() << "src path: " << msgFilePath(mTask->mFinishedInfo) << "url:" << mTask->mUrl
             << "playlistName:" << name;
    return finishInto(QSettings().value(kLocation_DownloadDir).toString(), name);
}

bool SniffOperator::finishConvert()
{
    // A plain file path carries no playlist name: the result goes straight into the folder.
    const QString name = QUrlQuery(mTask->mUrl).queryItemValue(QStringLiteral("ovdl_pname"),
                                                               QUrl::FullyDecoded);
    qDebug() << "src path: " << msgFilePath(mTask->mFinishedInfo);
    return finishInto(QSettings().value(kLocation_ConvertDir).toString(), name);
}

bool SniffOperator::finishInto(const QString &root, const QString &playlistName)
{
    // An album split by chapters is a folder of tracks and their lyrics, moved as one.
    const QByteArray &finished = mTask->mFinishedInfo;
    // A track count above 0 selects the album way, which passes the tracks and their lyrics as one
    // list; otherwise a single file is placed.
    const PlacedResult placed = msgTrackCount(finished) > 0
        ? placeAlbum(msgFilePath(finished), msgTracks(finished) + msgTrackLyrics(finished), mTask->mTempDir, root,
                     playlistName)
        : placeResult(msgFilePath(finished), mTask->mTempDir, root, playlistName);
    // Leaving here keeps the task's folder. It is removed only after the result was placed, or a
    // failed move would lose the file.
    if (!placed.ok)
        return false;
    removeTempDir();

    // The sniff info must now name the file's new place. These objects are copies, so "msg" has to
    // be put back into "sniff", and that into the task, for the change to count.
    QJsonObject sniff = QJsonDocument::fromJson(mTask->mSniffInfo).object();
    QJsonObject msg = sniff.value(QLatin1String("msg")).toObject();
    msg.insert(QStringLiteral("filepath"), placed.filePath);
    msg.insert(QStringLiteral("subtitle"), placed.lyricPath);
    sniff.insert(QStringLiteral("msg"), msg);
    mTask->mSniffInfo = QJsonDocument(sniff).toJson(QJsonDocument::Indented);
    return true;
}

QString SniffOperator::prepareTempDir()
{
    // A record without a folder (an unknown kind, a damaged list) gets one of its own rather
    // than writing its job into the current folder, and never one that another task uses.
    if (mTask->mTempDir.isEmpty())
        mTask->mTempDir = unusedTaskFolder(tempRoot(true) + QLatin1String("0_"));
    QDir().mkpath(mTask->mTempDir);
    return mTask->mTempDir;
}

void SniffOperator::removeTempDir()
{
    // Very short paths such as "/" or "C:/" (3 characters), and an empty one, are never handed to
    // the removal.
    if (mTask->mTempDir.size() > 3)
        removeTaskTempFolder(mTask->mTempDir);
}

QString SniffOperator::playlistNameOf(const QString &url)
{
    return playlistNameOfUrl(url);
}
