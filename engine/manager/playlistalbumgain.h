#pragma once

#include <QHash>
#include <QJsonArray>
#include <QObject>

class AlbumGainOperator;
class SniffTask;
class TaskList;

// Album gain for a downloaded playlist: each finished track that was measured is kept here with
// its file and loudness, and once no task of that playlist is left among the unfinished
// downloads (the last finished, or the rest were removed), the tool gives them one album gain
// and peak. A failed track keeps its album waiting until it is retried or removed. The album is
// every measured track of the playlist's folder on the finished list: tracks finished before a
// restart, or in an earlier download of the same list, count with the new ones, so that every
// file of the folder ends with the same album gain.
class PlaylistAlbumGain : public QObject
{
    Q_OBJECT

public:
    PlaylistAlbumGain(const TaskList &unfinished, const TaskList &finished, QObject *parent);

    // A download moved to the finished list, its file at its destination.
    void trackFinished(const SniffTask *task);
    // A download left the unfinished list, finished or removed.
    void taskLeft(const SniffTask *task);

    // Tags any set of measured tracks as one album: [{"path", "loudness"}], "loudness" as the
    // tool's "finished" message gives it.
    void tagAlbum(const QString &name, const QJsonArray &tracks);

signals:
    void albumTagged(const QString &name, bool ok);

private:
    void tagWhenComplete(const QString &name);
    // The measured tracks of the playlist already on the finished list, but for the one given.
    QJsonArray finishedTracks(const QString &name, const SniffTask *except) const;

    const TaskList &mUnfinished;
    const TaskList &mFinished;
    QHash<QString, QJsonArray> mTracks; // by playlist folder name
};
