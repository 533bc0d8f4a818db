/*
 * Drives a chain of child processes by their signals: start launches the cutting run, onCut checks
 * its pieces, then makeTrack and onTrackMade alternate until the last index. Each process starts
 * after the one before has ended, and mCurrent tells onTrackMade which track that was. Tracks,
 * pieces and lyrics share one index. The first failure emits ended and breaks the chain, leaving
 * the files written so far in the folder. An object serves one run, since start appends to mPieces
 * without emptying it.
 */
#include "tool/albumsplitter.h"

#include "tool/audioencoder.h"
#include "tool/childprocess.h"
#include "tool/ffmpegcommand.h"
#include "tool/jobfiles.h"
#include "tool/toollog.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString secondsText(double seconds)
{
    // Fixed notation with six decimals, so 83.25 becomes 83.250000. QString::number uses a point
    // in any locale and 'f' rules out an exponent.
    return QString::number(seconds, 'f', 6);
}

} // namespace

AlbumSplitter::AlbumSplitter(const AlbumRequest &request, QObject *parent)
    : QObject(parent)
    , mRequest(request)
{
}

QStringList AlbumSplitter::cutArguments(const QString &master, const FormatPreset &masterPreset,
                                        const QVector<AlbumTrack> &tracks, const QStringList &pieces)
{
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                          QStringLiteral("-nostats"), QStringLiteral("-loglevel"), QStringLiteral("level+info")};
    arguments << FfmpegCommand::inputOptions(FfmpegCommand::Input::LocalMedia) << QStringLiteral("-i")
              << FfmpegCommand::filePath(master);
    // Output-side times: a copied packet goes to the piece whose span holds its time, and a
    // lossless master is trimmed to the sample, so the pieces meet without a gap or an overlap.
    const QString codec = masterPreset.cutsByCopy() ? QStringLiteral("copy") : masterPreset.codec();
    for (int i = 0; i < tracks.size() && i < pieces.size(); ++i) {
        const AlbumTrack &track = tracks.at(i);
        // FFmpeg applies output options only to the next output file, so they are repeated for
        // each piece. The first audio stream alone is taken, and both -1 values drop the master's
        // metadata and chapters, which would otherwise be carried into the pieces.
        arguments << QStringLiteral("-map") << QStringLiteral("0:a:0") << QStringLiteral("-c:a") << codec
                  << QStringLiteral("-map_metadata") << QStringLiteral("-1") << QStringLiteral("-map_chapters")
                  << QStringLiteral("-1");
        // A start of 0 and a negative end, meaning the end of the master, need no option. Two
        // tracks that meet at 83.25 s give -to 83.250000 for the first piece and -ss 83.250000 for
        // the second.
        if (track.start > 0)
            arguments << QStringLiteral("-ss") << secondsText(track.start);
        if (track.end >= 0)
            arguments << QStringLiteral("-to") << secondsText(track.end);
        arguments << QStringLiteral("-f") << masterPreset.container() << FfmpegCommand::filePath(pieces.at(i));
    }
    return arguments;
}

void AlbumSplitter::start()
{
    const QDir folder(mRequest.folder);
    // Numbers instead of titles keep the names distinct even when two tracks are called the same.
    for (int i = 0; i < mRequest.tracks.size(); ++i)
        mPieces << folder.filePath(QStringLiteral("piece-%1.%2").arg(i + 1).arg(mRequest.masterPreset.extension()));
    const QStringList arguments = cutArguments(mRequest.master, mRequest.masterPreset, mRequest.tracks, mPieces);
    mCutter = new ChildProcess(this);
    connect(mCutter, &ChildProcess::errorLine, this, [this](const QByteArray &line) {
        const QString complaint = FfmpegCommand::complaintFromLog(line);
        // Each new complaint replaces the one before, and onCut uses the last only when the exit
        // code is not 0.
        if (!complaint.isEmpty())
            mCutError = complaint;
    });
    connect(mCutter, &ChildProcess::ended, this, &AlbumSplitter::onCut);
    ToolLog::write(QStringLiteral("ffmpeg ") + arguments.join(QLatin1Char(' ')));
    mCutter->startProgram(mRequest.ffmpeg, arguments);
}

void AlbumSplitter::onCut(int exitCode)
{
    ToolLog::write(QStringLiteral("album cut ended: %1").arg(exitCode));
    if (exitCode != 0) {
        emit ended(false, mCutError.isEmpty() ? QStringLiteral("FFmpeg could not cut the album into tracks.") : mCutError);
        return;
    }
    // An exit code of 0 does not prove that each output received audio, so a missing or empty
    // piece is caught here, before any track is encoded.
    for (const QString &piece : qAsConst(mPieces)) {
        if (!JobFiles::isPlainFile(piece) || QFileInfo(piece).size() == 0) {
            emit ended(false, QStringLiteral("FFmpeg left a track of the album empty."));
            return;
        }
    }
    // makeTrack reads index 0 directly, so a request needs at least one track.
    makeTrack(0);
}

qint64 AlbumSplitter::trackMs(int index) const
{
    // A track from 83.25 to 200.5 s gives 117250 ms. A start beyond the end gives 0 instead of a
    // negative length.
    const AlbumTrack &track = mRequest.tracks.at(index);
    const double end = track.end >= 0 ? track.end : mRequest.masterMs / 1000.0;
    return qMax<qint64>(0, qint64((end - track.start) * 1000));
}

void AlbumSplitter::makeTrack(int index)
{
    mCurrent = index;
    const AlbumTrack &track = mRequest.tracks.at(index);
    const int count = mRequest.tracks.size();
    EncodeRequest request;
    request.input = mPieces.at(index);
    request.output = QDir(mRequest.folder).filePath(ChapterList::fileBaseName(track, count) + QLatin1Char('.')
                                                    + mRequest.preset.extension());
    request.cover = mRequest.cover;
    request.kbps = mRequest.kbps;
    // The master in the tracks' format is copied; a lossless master is encoded, once.
    request.copyAudio = mRequest.masterPreset.codec() == mRequest.preset.codec()
                        && mRequest.masterPreset.container() == mRequest.preset.container();
    // No album tags: the job was asked for untagged results.
    request.tags = mRequest.tags;
    // Empty shared tags also switch off the title, the number and the lyrics. Otherwise track
    // number 2 of 12 is tagged 2/12.
    if (!request.tags.isEmpty()) {
        request.tags << qMakePair(QStringLiteral("title"), track.title)
                     << qMakePair(QStringLiteral("track"), QStringLiteral("%1/%2").arg(track.number).arg(count));
        request.lyrics = mRequest.lyrics.value(index);
    }
    // Listed before the encoder runs, so after a failure the last entry may name a file that is
    // incomplete or absent.
    mTrackFiles << request.output;

    // The run before ended just now; it goes once its own signal has returned.
    if (mEncoder)
        mEncoder->deleteLater();
    mEncoder = new AudioEncoder(mRequest.ffmpeg, this);
    // At least 1, so that an unknown length of 0 does not lead to a division by zero.
    const double masterMs = qMax<qint64>(1, mRequest.masterMs);
    // Each track takes a share of the range from progressFrom to 1 that matches its place in the
    // master. With progressFrom 0.5, a master of 200000 ms and a track from 50 to 100 s, the span
    // runs from 0.5 + 0.5 * 0.25 = 0.625 to 0.5 + 0.5 * 0.5 = 0.75.
    const double from = mRequest.progressFrom + (1.0 - mRequest.progressFrom) * track.start * 1000 / masterMs;
    const double to = mRequest.progressFrom + (1.0 - mRequest.progressFrom) * qMin(1.0, (track.start * 1000 + trackMs(index)) / masterMs);
    // The last track always ends at 1.0, even when its chapter stops short of the master's end.
    mEncoder->setProgressSpan(qMin(from, 1.0), index + 1 == count ? 1.0 : to);
    connect(mEncoder, &AudioEncoder::ended, this, &AlbumSplitter::onTrackMade);
    mEncoder->start(FfmpegCommand::encodeArguments(mRequest.preset, request), trackMs(index),
                    FfmpegCommand::workingDirectory(mRequest.preset, request));
}

void AlbumSplitter::onTrackMade(bool ok, qint64 durationMs, const QString &error)
{
    if (!ok) {
        emit ended(false, error);
        return;
    }
    // Adds up the durations the encoder reported, not the planned spans from trackMs.
    mWrittenMs += durationMs;
    if (mCurrent + 1 < mRequest.tracks.size())
        return makeTrack(mCurrent + 1);
    emit ended(true, QString());
}

void AlbumSplitter::interrupt()
{
    // mCutter is null before start and mEncoder stays null until the cut has succeeded, so both
    // are tested before use.
    if (mCutter && mCutter->isRunning())
        mCutter->interrupt();
    if (mEncoder && mEncoder->isRunning())
        mEncoder->interrupt();
}

bool AlbumSplitter::isRunning() const
{
    return (mCutter && mCutter->isRunning()) || (mEncoder && mEncoder->isRunning());
}
