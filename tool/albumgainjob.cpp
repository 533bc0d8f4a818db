/*
 * Gathers the measured tracks from the parameters, leaves out the unusable ones and hands the rest
 * to an AlbumTagger, whose finished signal settles the job. With no usable track or no FFmpeg, the
 * job fails before a tagger is made.
 */
#include "tool/albumgainjob.h"

#include "tool/albumtagger.h"
#include "tool/jobfiles.h"
#include "tool/replaygain.h"
#include "tool/toolpaths.h"

#include <QFileInfo>
#include <QJsonArray>

AlbumGainJob::AlbumGainJob(const ToolParams &params, QObject *parent)
    : Job(params, parent)
{
}

void AlbumGainJob::start()
{
    QVector<TrackLoudness> tracks;
    for (const QJsonValue &value : mParams.albumTracks) {
        const QJsonObject entry = value.toObject();
        TrackLoudness track;
        track.path = entry.value(QLatin1String("path")).toString();
        // Only our own results are retagged: regular files named by absolute paths. A track that
        // was not measured, or is gone, has no part in the album's loudness.
        if (!QFileInfo(track.path).isAbsolute() || !JobFiles::isPlainFile(track.path)
            || !ReplayGain::fromMessage(entry.value(QLatin1String("loudness")).toObject(), &track))
            continue;
        tracks += track;
    }
    if (tracks.isEmpty())
        return fail(BadInput, QStringLiteral("No track of the album was measured and is still there."));
    const QString ffmpeg = ToolPaths::ffmpegProgram(mParams.ffmpegLocation, QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return fail(ConvertFailed, QStringLiteral("FFmpeg was not found."));
    mTagger = new AlbumTagger(ffmpeg, this);
    connect(mTagger, &AlbumTagger::finished, this, [this](int tagged, int failed) {
        // Tested first because an interrupted tagger also emits finished, counting the tracks it
        // never reached as failed.
        if (isStopping())
            return fail(Stopped, QString());
        // Partial success is enough: 3 tagged and 1 failed ends as a success that carries both
        // counts.
        if (tagged == 0)
            return fail(ConvertFailed, QStringLiteral("No track could be tagged."));
        succeed({{QStringLiteral("tagged"), tagged}, {QStringLiteral("failed"), failed}});
    });
    mTagger->start(tracks);
}

bool AlbumGainJob::interruptChildren()
{
    // Nothing can be interrupted before start has made the tagger or after the tagger is done;
    // false tells the caller so.
    if (!mTagger || !mTagger->isRunning())
        return false;
    mTagger->interrupt();
    return true;
}
