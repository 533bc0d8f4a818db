#include "engine/manager/playlistalbumgain.h"

#include "engine/manager/resultplacement.h"
#include "engine/manager/tasklist.h"
#include "engine/operators/albumgainoperator.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// {"path", "loudness"} of a finished track that was measured; empty for one that was not (the
// option was off, or nothing could be read).
QJsonObject measuredTrack(const SniffTask *task)
{
    if (!task->mFinishedInfo.contains("\"loudness\""))
        return {};
    const QJsonObject finished = QJsonDocument::fromJson(task->mFinishedInfo).object();
    const QJsonObject loudness = finished.value(QLatin1String("msg")).toObject().value(QLatin1String("loudness")).toObject();
    const QString path = msgFilePath(task->mSniffInfo); // where the file was moved to
    if (loudness.isEmpty() || path.isEmpty())
        return {};
    return QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("loudness"), loudness}};
}

} // namespace

PlaylistAlbumGain::PlaylistAlbumGain(const TaskList &unfinished, const TaskList &finished, QObject *parent)
    : QObject(parent)
    , mUnfinished(unfinished)
    , mFinished(finished)
{
}

void PlaylistAlbumGain::trackFinished(const SniffTask *task)
{
    // A track that was not measured does not count, but may still be the last one its album
    // waited for.
    const QJsonObject track = measuredTrack(task);
    const QString name = track.isEmpty() ? QString() : playlistNameOfUrl(task->mUrl);
    if (!name.isEmpty()) {
        // The first track of this album in this run: the ones finished before join it, once.
        if (!mTracks.contains(name))
            mTracks.insert(name, finishedTracks(name, task));
        mTracks[name].append(track);
    }
    taskLeft(task);
}

QJsonArray PlaylistAlbumGain::finishedTracks(const QString &name, const SniffTask *except) const
{
    QJsonArray tracks;
    for (const SniffTask *task : mFinished.tasks()) {
        // The cheap test first: most records were not measured.
        if (task == except || !task->mFinishedInfo.contains("\"loudness\""))
            continue;
        const QJsonObject track = measuredTrack(task);
        if (!track.isEmpty() && playlistNameOfUrl(task->mUrl) == name)
            tracks.append(track);
    }
    return tracks;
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
