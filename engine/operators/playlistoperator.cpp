/*
 * Runs the tool for one playlist address, passes the entries it lists on as a signal and then
 * reports the end of the run. The parameter file's name is fixed at construction, so
 * paramFileName() is valid before start(). After kill() no more entries are sent, but the end is
 * still announced through onFinished().
 */
#include "engine/operators/playlistoperator.h"

#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "engine/operators/jobparams.h"
#include "engine/operators/toolprogram.h"
#include "engine/tasks/taskid.h"
#include "engine/tasks/toolmessage.h"
#include "sdk/log/applog.h"
#include "sdk/process/toolrun.h"

#include <QDebug>
#include <QSettings>

namespace {

// The counter advances at once, so every operator's file name is new, across restarts too.
QString nextParamFileName()
{
    QSettings settings;
    // A counter never stored reads as 0, so the first file is number 1; a stored 4 gives
    // "playlist_5_" and the task id.
    const int number = settings.value(kPlaylistNum).toInt() + 1;
    settings.setValue(kPlaylistNum, number);
    return QStringLiteral("playlist_%1_%2.json").arg(number).arg(makeTaskId());
}

} // namespace

PlaylistOperator::PlaylistOperator(QObject *parent)
    : QObject(parent)
    , mParamFileName(nextParamFileName())
{
}

bool PlaylistOperator::start(const QString &url)
{
    if (mRun)
        return false;
    mUrl = url;
    mRun = new ToolRun(this);
    const QString path = tempRoot(true) + mParamFileName;
    qDebug() << "PlaylistOperator filePath" << path;
    connect(mRun, &ToolRun::lineReceived, this, &PlaylistOperator::onReadyRead);
    connect(mRun, &ToolRun::runEnded, this, &PlaylistOperator::onFinished);
    mRun->start(toolProgram(), path, paramFileBytes(playlistParams(mUrl)));
    return true;
}

void PlaylistOperator::kill()
{
    if (!mRun)
        return;
    mKilled = true;
    mRun->kill();
}

void PlaylistOperator::onReadyRead(const QByteArray &line)
{
    // Lines can still arrive after the kill was asked for; the owner may be closing and must not
    // get them.
    if (mKilled)
        return;
    const ToolMessage message(line);
    if (message.msgType() == QLatin1String("playlist")) {
        const QVariantList videos = message.msgMap().value(QStringLiteral("videos")).toList();
        qDebug() << "operatorVideos" << videos.size();
        emit operatorVideos(videos);
    }
}

void PlaylistOperator::onFinished(const ProcessOutcome &outcome)
{
    appLog(QStringLiteral("PlaylistOperatoronFinished"), outcome.toString());
    // Clearing mRun before the signal lets a receiver call kill() without reaching the finished
    // run.
    mRun->deleteLater();
    mRun = nullptr;
    emit operatorFinished(this);
}
