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
        ++(ok ? mTagged : mFailed);
        next();
    });
}

void AlbumTagger::start(const QVector<TrackLoudness> &tracks)
{
    mTracks = tracks;
    mNext = 0;
    mTagged = 0;
    mFailed = 0;
    const double loudness = ReplayGain::albumLoudness(tracks);
    mTags = ReplayGain::albumTags(loudness, ReplayGain::albumPeak(tracks));
    ToolLog::write(QStringLiteral("album of %1 tracks: %2 LUFS, gain %3")
                       .arg(tracks.size())
                       .arg(loudness, 0, 'f', 2)
                       .arg(mTags.value(0).second));
    QTimer::singleShot(0, this, &AlbumTagger::next);
}

void AlbumTagger::next()
{
    if (mStopping || mNext >= mTracks.size()) {
        emit finished(mTagged, mFailed + (mTracks.size() - mNext));
        return;
    }
    const QString path = mTracks.at(mNext++).path;
    mWriter->write(path, ReplayGainWriter::containerOfExtension(QFileInfo(path).suffix()), mTags);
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
