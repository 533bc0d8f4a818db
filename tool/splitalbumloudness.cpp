/*
 * Measures tracks one after another, each in its own child process, then hands the measured ones
 * to the tagger in one call. measureNext starts a run, and the handler of its end moves mNext on
 * and calls measureNext again until the list is used up. finished comes from the tagger, or from
 * measureNext with 0 after an interrupt.
 */
#include "tool/splitalbumloudness.h"

#include "tool/albumtagger.h"
#include "tool/childprocess.h"
#include "tool/ffmpegcommand.h"
#include "tool/loudnesssummary.h"
#include "tool/toollog.h"

#include <QTimer>

#include <memory>

SplitAlbumLoudness::SplitAlbumLoudness(const QString &ffmpeg, QObject *parent)
    : QObject(parent)
    , mFfmpeg(ffmpeg)
    , mTagger(new AlbumTagger(ffmpeg, this))
{
    connect(mTagger, &AlbumTagger::finished, this, [this](int tagged) { emit finished(tagged); });
}

void SplitAlbumLoudness::start(const QVector<TrackLoudness> &tracks)
{
    mTracks = tracks;
    mMeasured.clear();
    mNext = 0;
    // Goes through the event loop, so that finished cannot be emitted before start has returned.
    QTimer::singleShot(0, this, &SplitAlbumLoudness::measureNext);
}

void SplitAlbumLoudness::measureNext()
{
    if (mStopping)
        return emit finished(0);
    if (mNext >= mTracks.size()) {
        // Album gain only from the whole album.
        const bool whole = mMeasured.size() == mTracks.size();
        if (!whole)
            ToolLog::write(QStringLiteral("%1 of %2 tracks measured: no album gain").arg(mMeasured.size()).arg(mTracks.size()));
        return mTagger->start(mMeasured, whole ? AlbumTagger::TrackAndAlbumTags : AlbumTagger::TrackTags);
    }
    const TrackLoudness &track = mTracks.at(mNext);
    auto summary = std::make_shared<LoudnessSummary>();
    mMeter = new ChildProcess(this);
    connect(mMeter, &ChildProcess::errorLine, this, [summary](const QByteArray &line) { summary->feed(line); });
    connect(mMeter, &ChildProcess::ended, this, [this, summary](int exitCode) {
        // Deleted later because this runs inside the process's own signal; the null pointer keeps
        // interrupt and isRunning off the ended run.
        mMeter->deleteLater();
        mMeter = nullptr;
        // mNext moves on even after a failure, so a track is never tried twice, and the log line
        // below counts from 1.
        TrackLoudness track = mTracks.at(mNext++);
        if (exitCode == 0 && summary->isComplete()) {
            const TrackLoudness measured = ReplayGain::fromSummary(*summary, track.durationMs);
            track.integratedLufs = measured.integratedLufs;
            track.peak = measured.peak;
            mMeasured.append(track);
        } else {
            ToolLog::write(QStringLiteral("track %1 not measured (exit code %2)").arg(mNext).arg(exitCode));
        }
        measureNext();
    });
    mMeter->startProgram(mFfmpeg, FfmpegCommand::measureArguments(track.path));
}

void SplitAlbumLoudness::interrupt()
{
    // Set before the runs are interrupted: when the meter ends, measureNext sees it and starts no
    // further track.
    mStopping = true;
    if (mMeter)
        mMeter->interrupt();
    mTagger->interrupt();
}

bool SplitAlbumLoudness::isRunning() const
{
    return (mMeter && mMeter->isRunning()) || mTagger->isRunning();
}
