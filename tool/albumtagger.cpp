/*
 * Tags a list of files one at a time: start works out the album tags once, then each written
 * signal counts its result and calls next for the following file. finished is emitted when the
 * list is used up or an interruption is noticed.
 */
#include "tool/albumtagger.h"

#include "tool/replaygainwriter.h"
#include "tool/toollog.h"

#include <QFileInfo>
#include <QTimer>

AlbumTagger::AlbumTagger(const QString &ffmpeg, QObject *parent)
    : QObject(parent)
    , mWriter(new ReplayGainWriter(ffmpeg, this))
{
    connect(mWriter, &ReplayGainWriter::written, this, [this](bool ok) {
        // The conditional yields the counter itself, so exactly one of the two goes up.
        ++(ok ? mTagged : mFailed);
        next();
    });
}

void AlbumTagger::start(const QVector<TrackLoudness> &tracks, Tags tags)
{
    mTracks = tracks;
    mWhich = tags;
    mNext = 0;
    mTagged = 0;
    mFailed = 0;
    mAlbumTags.clear();
    if (tags != TrackTags && !tracks.isEmpty()) {
        const double loudness = ReplayGain::albumLoudness(tracks);
        mAlbumTags = ReplayGain::albumTags(loudness, ReplayGain::albumPeak(tracks));
        ToolLog::write(QStringLiteral("album of %1 tracks: %2 LUFS, gain %3")
                           .arg(tracks.size())
                           .arg(loudness, 0, 'f', 2)
                           .arg(mAlbumTags.value(0).second));
    }
    // Deferred to the event loop, so even an empty list emits finished only after start has
    // returned.
    QTimer::singleShot(0, this, &AlbumTagger::next);
}

void AlbumTagger::next()
{
    if (mStopping || mNext >= mTracks.size()) {
        // Tracks never reached count as failed: stopped after 5 of 10 with 4 tagged and 1 failed,
        // this reports 4 and 1 + (10 - 5) = 6.
        emit finished(mTagged, mFailed + (mTracks.size() - mNext));
        return;
    }
    const TrackLoudness &track = mTracks.at(mNext++);
    // For TrackTags the album list was left empty by start, so the sum holds the track's own tags
    // alone.
    const TagList tags = mWhich == AlbumTags ? mAlbumTags : ReplayGain::trackTags(track) + mAlbumTags;
    mWriter->write(track.path, ReplayGainWriter::containerOfExtension(QFileInfo(track.path).suffix()), tags);
}

void AlbumTagger::interrupt()
{
    mStopping = true;
    mWriter->interrupt();
}

bool AlbumTagger::isRunning() const
{
    return mNext < mTracks.size() || mWriter->isRunning();
}
