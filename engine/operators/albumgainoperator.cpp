/*
 * Starts one tool run for a list of tracks, keeps the verdict of its "finished" line and passes it
 * on when the process ends. start() connects both signals before launching, so no early line is
 * lost.
 */
#include "engine/operators/albumgainoperator.h"

#include "app/appfolders.h"
#include "engine/operators/jobparams.h"
#include "engine/operators/toolprogram.h"
#include "engine/tasks/taskid.h"
#include "engine/tasks/toolmessage.h"
#include "sdk/log/applog.h"
#include "sdk/process/toolrun.h"

AlbumGainOperator::AlbumGainOperator(const QJsonArray &tracks, QObject *parent)
    : QObject(parent)
    , mTracks(tracks)
{
}

void AlbumGainOperator::start()
{
    mRun = new ToolRun(this);
    connect(mRun, &ToolRun::lineReceived, this, &AlbumGainOperator::onLine);
    connect(mRun, &ToolRun::runEnded, this, &AlbumGainOperator::onEnded);
    const QString path = tempRoot(true) + makeTaskId() + QLatin1String(".album.json");
    mRun->start(toolProgram(), path, paramFileBytes(albumGainParams(mTracks)));
}

void AlbumGainOperator::onLine(const QByteArray &line)
{
    const ToolMessage message(line);
    if (message.msgType() != QLatin1String("finished"))
        return;
    // A run that ends without a "finished" line leaves this false and is reported as not ok.
    mTagged = message.retpreCode() == 0;
    const QVariantMap msg = message.msgMap();
    appLog(QStringLiteral("Album gain"),
           mTagged ? QStringLiteral("%1 of %2 tracks tagged").arg(msg.value(QStringLiteral("tagged")).toInt()).arg(mTracks.size())
                   : msg.value(QStringLiteral("exception")).toString());
}

void AlbumGainOperator::onEnded(const ProcessOutcome &)
{
    // This slot runs inside the run's own signal, so the sender may only be deleted later.
    mRun->deleteLater();
    mRun = nullptr;
    emit finished(this, mTagged);
}
