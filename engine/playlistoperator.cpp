/*
 * Runs the tool once for a playlist address and passes on the videos it names. start() writes the
 * parameter file and launches the process, onReadyRead() turns its lines into operatorVideos(),
 * and onFinished() cleans up and emits operatorFinished(). A non-null mProcess marks a run in
 * progress, and a non-null mParamPath a file still to be deleted.
 */
#include "engine/playlistoperator.h"

#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "engine/myprocess.h"
#include "engine/taskid.h"
#include "engine/toolmessage.h"
#include "engine/jobparams.h"
#include "engine/toolprogram.h"
#include "sdk/log/applog.h"

#include <QDebug>
#include <QFile>
#include <QSettings>

namespace {

// The counter advances at once, so every operator's file name is new, across restarts too.
QString nextParamFileName()
{
    QSettings settings;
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

PlaylistOperator::~PlaylistOperator()
{
    delete mProcess;
    removeParamFile();
}

bool PlaylistOperator::start(const QString &url)
{
    if (mProcess)
        return false;
    mUrl = url;
    mProcess = new MyProcess();
    const QString path = tempRoot(true) + mParamFileName;
    // Remembered only once written, so that removeParamFile() has no path to delete after a failed
    // write.
    if (writeParamFile(path, playlistParams(mUrl)))
        mParamPath = path;
    qDebug() << "PlaylistOperator filePath" << path;
    // Connected before the start, so that neither an early line nor an early end is missed.
    connect(mProcess, &MyProcess::lineReceived, this, &PlaylistOperator::onReadyRead);
    connect(mProcess, &MyProcess::runEnded, this, &PlaylistOperator::onFinished);
    mProcess->startTool(toolProgram(), path);
    return true;
}

void PlaylistOperator::kill()
{
    if (!mProcess)
        return;
    // Lines still arriving are dropped from here on, but the end of the run is still reported
    // through onFinished().
    mKilled = true;
    mProcess->killTree();
}

void PlaylistOperator::onReadyRead(const QByteArray &line)
{
    if (mKilled)
        return;
    const ToolMessage message(line);
    if (message.msgType() == QLatin1String("param")) {
        removeParamFile();
    } else if (message.msgType() == QLatin1String("playlist")) {
        const QVariantList videos = message.msgMap().value(QStringLiteral("videos")).toList();
        qDebug() << "operatorVideos" << videos.size();
        emit operatorVideos(videos);
    }
}

void PlaylistOperator::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    appLog(QStringLiteral("PlaylistOperatoronFinished"),
           QStringLiteral("exit code: %1 , status:%2").arg(exitCode).arg(int(exitStatus)));
    removeParamFile();
    // Deleted later because this slot runs inside the process's own signal. The pointer is cleared
    // before the emit, so a receiver may call start() again.
    mProcess->deleteLater();
    mProcess = nullptr;
    emit operatorFinished(this);
}

void PlaylistOperator::removeParamFile()
{
    if (mParamPath.isNull())
        return;
    QFile::remove(mParamPath);
    mParamPath = QString();
}
