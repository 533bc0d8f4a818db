#include "engine/manager/playlistalbumgain.h"

#include "engine/manager/resultplacement.h"
#include "engine/manager/tasklist.h"
#include "engine/operators/albumgainoperator.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"

#include <QJsonDocument>
#include <QJsonObject>

PlaylistAlbumGain::PlaylistAlbumGain(const TaskList &unfinished, QObject *parent)
    : QObject(parent)
    , mUnfinished(unfinished)
{
}

void PlaylistAlbumGain::trackFinished(const SniffTask *task)
{
    // A track that was not measured (the option is off, or nothing could be read) does not
    // count, but may still be the last one its album waited for.
    if (task->mFinishedInfo.contains("\"loudness\"")) {
        const QString name = playlistNameOfUrl(task->mUrl);
        const QJsonObject finished = QJsonDocument::fromJson(task->mFinishedInfo).object();
        const QJsonObject loudness =
            finished.value(QLatin1String("msg")).toObject().value(QLatin1String("loudness")).toObject();
        const QString path = msgFilePath(task->mSniffInfo); // where the file was moved to
        if (!name.isEmpty() && !loudness.isEmpty() && !path.isEmpty())
            mTracks[name].append(QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("loudness"), loudness}});
    }
    taskLeft(task);
}

void PlaylistAlbumGain::taskLeft(const SniffTask *task)
{
    if (!mTracks.isEmpty())
        tagWhenComplete(playlistNameOfUrl(task->mUrl));
}

void PlaylistAlbumGain::tagWhenComplete(const QString &name)
{
    if (name.isEmpty() || mUnfinished.hasPlaylist(name) || !mTracks.contains(name))
        return;
    tagAlbum(name, mTracks.take(name));
}

void PlaylistAlbumGain::tagAlbum(const QString &name, const QJsonArray &tracks)
{
    auto *op = new AlbumGainOperator(tracks, this);
    connect(op, &AlbumGainOperator::finished, this, [this, name](AlbumGainOperator *ended, bool ok) {
        ended->deleteLater();
        emit albumTagged(name, ok);
    });
    op->start();
}
