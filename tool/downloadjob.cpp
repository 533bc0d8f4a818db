#include "tool/downloadjob.h"

#include "tool/albumfinishing.h"
#include "tool/audiocuts.h"
#include "tool/audioencoder.h"
#include "tool/childprocess.h"
#include "tool/fetchedcodecs.h"
#include "tool/ffmpegcommand.h"
#include "tool/jobfiles.h"
#include "tool/messagewriter.h"
#include "tool/replaygainwriter.h"
#include "tool/resultfile.h"
#include "tool/resultlyrics.h"
#include "tool/resultmessage.h"
#include "tool/safefilename.h"
#include "tool/stallwatch.h"
#include "tool/streamingencode.h"
#include "tool/toollog.h"
#include "tool/toolpaths.h"
#include "tool/tracklookups.h"
#include "tool/ytdlpcommand.h"
#include "tool/ytdlpversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qint64 kProgressIntervalMs = 250;
// A stalled yt-dlp gets this long to stop as on Ctrl+C before it is killed.
constexpr int kStallStopGraceMs = 3000;
const QLatin1String kEncodedName("audio.part");
// The share of the progress bar the whole encode takes before an album is cut: nearly all of
// it when the tracks are copied, less when each is encoded from the lossless master.
constexpr double kCopiedAlbumEncodeShare = 0.9;
constexpr double kEncodedAlbumEncodeShare = 0.3;
// Above this size a broken transfer is better resumed from the partial file than started over,
// which encoding while downloading would need.
constexpr qint64 kMaxStreamedBytes = 50 * 1024 * 1024;

QString firstText(const QJsonObject &info, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const QString text = info.value(QLatin1String(key)).toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

} // namespace

DownloadJob::DownloadJob(const ToolParams &params, QObject *parent)
    : Job(params, parent)
    , mProgressFlush(new QTimer(this))
    , mStallWatch(new StallWatch([this] { return fetchedBytes(); }, this))
    , mLookups(new TrackLookups(params, this))
{
    connect(mLookups, &TrackLookups::settled, this, &DownloadJob::onLookupsSettled);
    mProgressFlush->setSingleShot(true);
    connect(mProgressFlush, &QTimer::timeout, this, &DownloadJob::flushProgress);
    connect(mStallWatch, &StallWatch::stalled, this, &DownloadJob::onStalled);
}

QString DownloadJob::jobFile(const QString &name) const
{
    return QDir(mParams.savePath).filePath(name);
}

QString DownloadJob::privateFile(const QString &name)
{
    // Created exclusively under a random name: no file or link planted in the job's folder
    // is ever written through.
    if (!mPrivateDir)
        mPrivateDir = std::make_unique<QTemporaryDir>(jobFile(QStringLiteral(".work-XXXXXX")));
    return mPrivateDir->isValid() ? mPrivateDir->filePath(name) : QString();
}

void DownloadJob::start()
{
    QString error;
    if (!mPreset.load(mParams.presetPath, &error))
        return fail(BadInput, error);
    const QString ytdlp = ToolPaths::ytdlp(mParams.ytdlpPath);
    if (ytdlp.isEmpty())
        return fail(FetchFailed, QStringLiteral("yt-dlp was not found; install it or set TUNAVO_YTDLP."));
    mFfmpeg = ToolPaths::ffmpegProgram(mParams.ffmpegLocation, QStringLiteral("ffmpeg"));
    if (mFfmpeg.isEmpty())
        return fail(ConvertFailed, QStringLiteral("FFmpeg was not found."));
    mPosition = PlaylistUrl::positionOf(mParams.url);
    (new YtDlpVersion(ytdlp, this))->check(mParams.ytdlpVersion);

    // yt-dlp would write through, or skip the download for, a link under one of its names.
    JobFiles::removeNonPlainEntries(mParams.savePath, {YtDlpCommand::kMediaName + QLatin1String("*"),
                                                       YtDlpCommand::kCoverName + QLatin1String(".*"),
                                                       YtDlpCommand::kSubtitleName + QLatin1String(".*"),
                                                       QStringLiteral(".cover.*")});

    mResumesPart = QFileInfo(jobFile(YtDlpCommand::kMediaName + QLatin1String(".part"))).size() > 0;

    YtDlpCommand::Context context;
    context.url = PlaylistUrl::withoutToolItems(mParams.url);
    context.ffmpeg = mFfmpeg;
    context.lyricLanguage = mParams.lyricLanguage;
    context.jsRuntime = mParams.jsRuntime;
    if (mParams.readCookie)
        context.cookieBrowser = ToolPaths::cookieBrowser(mParams.cookieBrowser);
    const QStringList arguments = YtDlpCommand::downloadArguments(context);
    mLookups->findCuts(context.url);

    mYtdlp = new ChildProcess(this);
    mYtdlp->setWorkingDirectory(mParams.savePath);
    mYtdlp->setProcessEnvironment(YtDlpCommand::environment(mParams.proxy, QProcessEnvironment::systemEnvironment()));
    connect(mYtdlp, &ChildProcess::outputLine, this, &DownloadJob::onOutputLine);
    connect(mYtdlp, &ChildProcess::errorLine, this, [this](const QByteArray &line) {
        const QString error = YtDlpOutput::errorText(line);
        if (!error.isEmpty())
            mLastError = error;
        ToolLog::write(QStringLiteral("yt-dlp: ") + QString::fromUtf8(line));
    });
    connect(mYtdlp, &ChildProcess::ended, this, &DownloadJob::onFetched);
    ToolLog::write(QStringLiteral("yt-dlp ") + arguments.join(QLatin1Char(' ')));
    mYtdlp->startProgram(ytdlp, arguments);
    if (YtDlpCommand::needsStandardInput(context.url)) {
        mYtdlp->write(YtDlpCommand::urlForStandardInput(context.url));
        mYtdlp->closeWriteChannel();
    }
    mStallWatch->start();
}

qint64 DownloadJob::fetchedBytes() const
{
    // yt-dlp reports each block it writes; the file on disk counts where it reports nothing.
    return std::max({mFetchedBytes, QFileInfo(jobFile(YtDlpCommand::kMediaName + QLatin1String(".part"))).size(),
                 QFileInfo(jobFile(YtDlpCommand::kMediaName)).size()});
}

void DownloadJob::onStalled()
{
    if (!mYtdlp || !mYtdlp->isRunning())
        return;
    mStalled = true;
    ToolLog::write(QStringLiteral("download stalled at %1 bytes").arg(fetchedBytes()));
    mYtdlp->interrupt();
    QTimer::singleShot(kStallStopGraceMs, mYtdlp, [ytdlp = mYtdlp] {
        if (ytdlp->isRunning())
            ytdlp->killTree();
    });
}

bool DownloadJob::interruptChildren()
{
    bool any = false;
    for (ChildProcess *child : {mYtdlp, mCoverProcess, mProbe}) {
        if (child && child->isRunning()) {
            child->interrupt();
            any = true;
        }
    }
    if (mEncoder && mEncoder->isRunning()) {
        mEncoder->interrupt();
        any = true;
    }
    if (mStreaming && mStreaming->isRunning()) {
        mStreaming->interrupt();
        any = true;
    }
    if (mAlbum && mAlbum->isRunning()) {
        mAlbum->interrupt();
        any = true;
    }
    if (mTagWriter && mTagWriter->isRunning()) {
        mTagWriter->interrupt();
        any = true;
    }
    return any;
}

void DownloadJob::onOutputLine(const QByteArray &line)
{
    QJsonObject info;
    YtDlpProgress progress;
    if (YtDlpOutput::parseInfo(line, &info))
        onInfo(info);
    else if (YtDlpOutput::parseProgress(line, &progress))
        onProgress(progress);
}

QString DownloadJob::title() const
{
    // A list entry keeps the title the list showed; a direct file has only its file name.
    if (!mPosition.title.isEmpty())
        return mPosition.title;
    const QString title = YtDlpOutput::mediaTitle(mInfo);
    return title.isEmpty() ? QStringLiteral("audio") : title;
}

QString DownloadJob::fileBaseName() const
{
    QString prefix;
    if (mParams.addPlaylistIndex && mPosition.isSet()) {
        const int count = qMax(mPosition.count, mPosition.index);
        const int number = mParams.reversePlaylistIndex ? count - mPosition.index + 1 : mPosition.index;
        const int width = qMax(2, int(QString::number(count).size()));
        prefix = QStringLiteral("%1 - ").arg(number, width, 10, QLatin1Char('0'));
    }
    return SafeFileName::fromTitle(prefix + title());
}

void DownloadJob::onInfo(const QJsonObject &info)
{
    mInfo = info;
    // Asked while the media downloads when the page tells the song's length. A recording that
    // becomes an album asks for its tracks' lyrics instead, once they are cut out.
    if (albumTracks({}).isEmpty())
        mLookups->findLyricsOf(mInfo, TrackLookups::kNotFetched);
    prepareCover();
}

QString DownloadJob::fetchedCover() const
{
    // yt-dlp names the picture after the media while it downloads and renames it when done;
    // only the file name is taken, so the picture is always one of the job's files.
    const QJsonArray thumbnails = mInfo.value(QLatin1String("thumbnails")).toArray();
    for (const QJsonValue &thumbnail : thumbnails) {
        const QString path = thumbnail.toObject().value(QLatin1String("filepath")).toString();
        if (!path.isEmpty() && JobFiles::isPlainFile(jobFile(QFileInfo(path).fileName())))
            return jobFile(QFileInfo(path).fileName());
    }
    return QString();
}

void DownloadJob::prepareCover()
{
    const QString fetched = fetchedCover();
    if (fetched.isEmpty())
        return onCoverSettled();
    const QString suffix = QFileInfo(fetched).suffix().toLower();
    // The site named the picture; the cover's name and type are ours. A copy, because yt-dlp
    // still moves its own file when the download ends.
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("png")) {
        mCoverPath = jobFile(suffix == QLatin1String("png") ? QStringLiteral(".cover.png") : QStringLiteral(".cover.jpg"));
        QFile::remove(mCoverPath);
        if (!QFile::copy(fetched, mCoverPath))
            mCoverPath.clear();
        return onCoverSettled();
    }
    const QString source = jobFile(QStringLiteral(".cover.source"));
    QFile::remove(source);
    if (!QFile::copy(fetched, source))
        return onCoverSettled();
    const QString converted = privateFile(QStringLiteral("cover.jpg"));
    if (converted.isEmpty())
        return onCoverSettled();
    mCoverProcess = new ChildProcess(this);
    connect(mCoverProcess, &ChildProcess::ended, this, [this, source, converted](int exitCode) {
        QFile::remove(source);
        QFile::remove(mCoverPath);
        if (exitCode != 0 || !QFile::rename(converted, mCoverPath))
            mCoverPath.clear();
        onCoverSettled();
        if (isStopping())
            return fail(Stopped, QString());
        maybeEncode();
    });
    mCoverPath = jobFile(QStringLiteral(".cover.jpg"));
    mCoverProcess->startProgram(mFfmpeg, QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                                                     QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")}
                                             + FfmpegCommand::inputOptions(FfmpegCommand::Input::Picture)
                                             + QStringList{QStringLiteral("-i"), FfmpegCommand::filePath(source),
                                                           QStringLiteral("-frames:v"), QStringLiteral("1"),
                                                           QStringLiteral("-c:v"), QStringLiteral("mjpeg"), QStringLiteral("-f"),
                                                           QStringLiteral("image2"), FfmpegCommand::filePath(converted)});
}

QStringList DownloadJob::companionExtensions() const
{
    // The lyrics take the result's name, so that name must be free for them as well.
    return mParams.lyricLanguage.isEmpty() ? QStringList() : QStringList{QStringLiteral("lrc")};
}

void DownloadJob::onCoverSettled()
{
    mCoverSettled = true;
    writeSniff();
    maybeStream();
}

QString DownloadJob::reasonToEncodeAfter() const
{
    // The benchmarks time the job both ways.
    if (qEnvironmentVariableIsSet("TUNAVO_ENCODE_AFTER_DOWNLOAD"))
        return QStringLiteral("asked to by TUNAVO_ENCODE_AFTER_DOWNLOAD");
    if (mResumesPart)
        return QStringLiteral("a partial download is resumed");
    if (mMediaBytes > kMaxStreamedBytes)
        return QStringLiteral("the media is larger than %1 MB").arg(kMaxStreamedBytes / (1024 * 1024));
    if (mParams.splitChapters)
        return QStringLiteral("the media may be cut into tracks");
    // Whether the stream is copied, or at what rate it is encoded, is known only from the file.
    if (needsProbe())
        return QStringLiteral("the media's codec decides how it is made");
    if (mLookups->mayCut())
        return QStringLiteral("non-music parts may be cut out");
    // Lyrics that FFmpeg writes into the file must be known when it starts; an MP3's go in after.
    if (mParams.saveTags && FfmpegCommand::writesLyricsTag(mPreset) && mLookups->isBusy())
        return QStringLiteral("the lyrics are still looked up");
    return QString();
}

void DownloadJob::maybeStream()
{
    // Decided once, when the page is known, its cover is ready and the media starts to arrive.
    if (mStreamDecided || mInfo.isEmpty() || !mCoverSettled || !mMediaSeen || isStopping())
        return;
    mStreamDecided = true;
    const QString reason = reasonToEncodeAfter();
    if (!reason.isEmpty()) {
        ToolLog::write(QStringLiteral("encoding after the download: ") + reason);
        return;
    }
    EncodeRequest request = taggedRequest();
    if (request.output.isEmpty())
        return;
    mKbps = mPreset.bitRateKbps(mParams.bitRate, 0);
    request.kbps = mPreset.isLossless() ? 0 : mKbps;
    request.measureLoudness = mParams.loudnessTags && ReplayGainWriter::canTag(mPreset.container());
    mStreaming = new StreamingEncode(mFfmpeg, jobFile(YtDlpCommand::kMediaName + QLatin1String(".part")), this);
    connect(mStreaming, &StreamingEncode::ended, this, &DownloadJob::onStreamEnded);
    mStreaming->start(FfmpegCommand::encodeArguments(mPreset, request), sourceMs(),
                      FfmpegCommand::workingDirectory(mPreset, request));
}

void DownloadJob::onStreamEnded(bool ok, qint64 durationMs, const QString &why)
{
    if (isStopping())
        return fail(Stopped, QString());
    if (!ok) {
        ToolLog::write(QStringLiteral("encoding while downloading given up: ") + why);
        mStreaming->deleteLater();
        mStreaming = nullptr;
        // The finished download is encoded as a whole instead.
        return maybeEncode();
    }
    mEncoder = mStreaming->encoder();
    onEncoded(true, durationMs, QString());
}

void DownloadJob::writeSniff()
{
    QJsonObject msg{{QStringLiteral("title"), title()},
                    {QStringLiteral("thumbnail"), firstText(mInfo, {"thumbnail"})},
                    {QStringLiteral("local_thumbnail"), mCoverPath},
                    {QStringLiteral("filepath"), SafeFileName::uniquePath(mParams.savePath, fileBaseName(), mPreset.extension(),
                                                                          companionExtensions())}};
    const qint64 duration = YtDlpOutput::wholeSeconds(mInfo.value(QLatin1String("duration")));
    if (duration >= 0)
        msg.insert(QStringLiteral("duration"), duration);
    // A list yt-dlp found at an address that is not one of a list's entries: the application
    // offers the list instead of this first entry.
    const int listLength = YtDlpOutput::listLength(mInfo);
    if (!mPosition.isSet() && listLength > 1) {
        msg.insert(QStringLiteral("playlist_count"), listLength);
        msg.insert(QStringLiteral("playlist_title"), firstText(mInfo, {"playlist_title"}));
    }
    // The tracks the page's chapters would make.
    const int chapters = ChapterList::tracks(ChapterList::fromInfo(mInfo), double(duration)).size();
    if (chapters > 0)
        msg.insert(QStringLiteral("chapters"), chapters);
    MessageWriter::write(QStringLiteral("sniff"), msg);
}

void DownloadJob::onProgress(const YtDlpProgress &progress)
{
    if (QFileInfo(progress.filename).fileName() != YtDlpCommand::kMediaName)
        return;
    const bool last = progress.status == QLatin1String("finished");
    mFetchedBytes = qMax(mFetchedBytes, progress.downloaded);
    if (!mMediaSeen && !last) {
        mMediaSeen = true;
        mMediaBytes = progress.total > 0 ? progress.total : -1;
        maybeStream();
    }
    const QJsonObject msg{{QStringLiteral("progress"), last ? 1.0 : progress.fraction()},
                          {QStringLiteral("speed"), YtDlpOutput::speedText(progress.speed)},
                          {QStringLiteral("filesize"), last ? progress.downloaded : progress.total},
                          {QStringLiteral("eta"), qMax<qint64>(0, progress.eta)}};
    if (!last && mSinceProgress.isValid() && mSinceProgress.elapsed() < kProgressIntervalMs) {
        // Held back, not dropped: when no newer sample follows, this one is written when the
        // interval ends, so the row never shows less than what is on disk.
        mPendingProgress = msg;
        if (!mProgressFlush->isActive())
            mProgressFlush->start(int(kProgressIntervalMs - mSinceProgress.elapsed()));
        return;
    }
    writeProgress(msg);
    // The media has its final name now; converting it need not wait for yt-dlp to exit.
    if (last) {
        mStallWatch->stop();
        mMediaComplete = true;
        maybeEncode();
    }
}

void DownloadJob::writeProgress(const QJsonObject &msg)
{
    mProgressFlush->stop();
    mPendingProgress = QJsonObject();
    mSinceProgress.start();
    MessageWriter::write(QStringLiteral("downloading"), msg);
}

void DownloadJob::flushProgress()
{
    if (mPendingProgress.isEmpty())
        return;
    const QJsonObject pending = mPendingProgress;
    writeProgress(pending);
}

void DownloadJob::onFetched(int exitCode)
{
    ToolLog::write(QStringLiteral("yt-dlp ended: %1").arg(exitCode));
    mFetchDone = true;
    mStallWatch->stop();
    flushProgress();
    if (mStalled) {
        return fail(FetchFailed, QStringLiteral("The download stalled: less than %1 KB arrived in %2 s.")
                                     .arg(mStallWatch->minBytes() / 1024.0, 0, 'g', 3)
                                     .arg(mStallWatch->windowMs() / 1000.0, 0, 'g', 3));
    }
    if (isStopping() || exitCode != 0) {
        const QString error = mLastError.isEmpty()
            ? QStringLiteral("yt-dlp ended with exit code %1.").arg(exitCode) : mLastError;
        return fail(FetchFailed, error);
    }
    if (QFileInfo(jobFile(YtDlpCommand::kMediaName)).isSymLink())
        return fail(FetchFailed, QStringLiteral("The fetched media is not a regular file."));
    if (!JobFiles::isPlainFile(jobFile(YtDlpCommand::kMediaName)))
        return fail(FetchFailed, QStringLiteral("The page holds no media to download."));
    if (mInfo.isEmpty())
        writeSniff();
    mMediaComplete = true;
    maybeEncode();
    maybeFinish();
}

void DownloadJob::maybeEncode()
{
    if (mStreaming && mMediaComplete && !isStopping())
        return mStreaming->inputComplete(jobFile(YtDlpCommand::kMediaName));
    if (!mMediaComplete || mStreaming || mEncoder || mProbe || isStopping() || (mCoverProcess && mCoverProcess->isRunning()))
        return;
    probeMedia();
}

bool DownloadJob::needsProbe() const
{
    // The probe tells whether the stream can be copied and at what rate; it is skipped when
    // what yt-dlp said of the media already rules a copy out and the quality is a fixed rate.
    if (mParams.bitRate.trimmed().compare(QLatin1String("origin"), Qt::CaseInsensitive) == 0)
        return true;
    // The file's own chapters and its exact length are needed to cut it.
    if (mParams.splitChapters)
        return true;
    // A lyrics look-up still to be made needs the song's length, which the page did not tell.
    if (mLookups->wantsLyrics())
        return true;
    const QStringList codecs = FetchedCodecs::likely(mInfo);
    return codecs.isEmpty() || mPreset.copiesAnyOf(codecs);
}

void DownloadJob::probeMedia()
{
    // The fetched audio's codec and rate decide whether it is copied or encoded.
    const QString ffprobe = ToolPaths::ffmpegProgram(mParams.ffmpegLocation, QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty() || !needsProbe())
        return encodeAfterLookups();
    mProbe = new ChildProcess(this);
    connect(mProbe, &ChildProcess::outputLine, this, [this](const QByteArray &line) { mProbeOutput += line + '\n'; });
    connect(mProbe, &ChildProcess::ended, this, [this](int exitCode) {
        if (exitCode == 0)
            mSource = MediaProbe::fromReport(mProbeOutput);
        if (isStopping())
            return fail(Stopped, QString());
        encodeAfterLookups();
    });
    mProbe->startProgram(ffprobe, MediaProbe::arguments(jobFile(YtDlpCommand::kMediaName), FfmpegCommand::Input::FetchedMedia));
}

void DownloadJob::encodeAfterLookups()
{
    if (albumTracks({}).isEmpty())
        mLookups->findLyricsOf(mInfo, mSource.durationMs);
    if (mLookups->isBusy()) {
        mAwaitingLookups = true;
        return;
    }
    encode();
}

void DownloadJob::onLookupsSettled()
{
    if (mAwaitingAlbumLyrics) {
        mAwaitingAlbumLyrics = false;
        if (isStopping())
            return fail(Stopped, QString());
        return splitAlbum();
    }
    if (mAwaitingLyrics) {
        mAwaitingLyrics = false;
        if (isStopping())
            return fail(Stopped, QString());
        return finishEncoding();
    }
    if (!mAwaitingLookups)
        return;
    mAwaitingLookups = false;
    if (isStopping())
        return fail(Stopped, QString());
    encode();
}

qint64 DownloadJob::sourceMs() const
{
    // The probed audio's own length first: the page's may be its video's.
    const qint64 duration = YtDlpOutput::wholeSeconds(mInfo.value(QLatin1String("duration")));
    return mSource.durationMs > 0 ? mSource.durationMs : qMax<qint64>(0, duration * 1000);
}

EncodeRequest DownloadJob::taggedRequest()
{
    EncodeRequest request;
    request.fetchedInput = true;
    request.output = privateFile(kEncodedName);
    if (mParams.saveTags) {
        if (JobFiles::isPlainFile(mCoverPath))
            request.cover = mCoverPath;
        const QString track = mPosition.isSet()
            ? QStringLiteral("%1/%2").arg(mPosition.index).arg(qMax(mPosition.count, mPosition.index))
            : firstText(mInfo, {"track"});
        request.tags = {{QStringLiteral("title"), title()},
                        {QStringLiteral("artist"), firstText(mInfo, {"artist", "creator", "uploader"})},
                        {QStringLiteral("album"), mPosition.isSet() ? mPosition.name : firstText(mInfo, {"album"})},
                        {QStringLiteral("track"), track}};
        // An MP3's lyrics go into its tag once FFmpeg made it (finishEncoding).
        if (mPreset.container() != QLatin1String("mp3"))
            request.lyrics = mLookups->lyrics().plain;
    }
    return request;
}

void DownloadJob::encode()
{
    // A link is never converted: it would put another file into the result.
    if (!JobFiles::isPlainFile(jobFile(YtDlpCommand::kMediaName)))
        return fail(FetchFailed, QStringLiteral("The fetched media is not a regular file."));
    EncodeRequest request = taggedRequest();
    request.input = jobFile(YtDlpCommand::kMediaName);
    if (request.output.isEmpty())
        return fail(ConvertFailed, QStringLiteral("The job's folder cannot be written: ") + mParams.savePath);
    // Cutting parts out needs the audio decoded: a copied stream cannot be cut to the sample.
    request.cuts = AudioCuts::tidied(mLookups->cuts(), sourceMs());
    if (!request.cuts.isEmpty()) {
        ToolLog::write(QStringLiteral("cutting out %1 non-music parts, %2 s")
                           .arg(request.cuts.size())
                           .arg(AudioCuts::removedMs(request.cuts) / 1000.0));
    }
    const bool copies = request.cuts.isEmpty() && mPreset.copiesAudio(mSource.audioCodec, mParams.bitRate, mSource.audioKbps);
    // A copied stream keeps the source's rate, and the result says so.
    mKbps = copies ? (mPreset.isLossless() ? 0 : mSource.audioKbps) : mPreset.bitRateKbps(mParams.bitRate, mSource.audioKbps);
    mTracks = albumTracks(request.cuts);
    // Each track's lyrics are asked for while the whole is encoded; the cut waits for them.
    if (!mTracks.isEmpty())
        mLookups->findAlbumLyrics(mInfo, mTracks, sourceMs() - AudioCuts::removedMs(request.cuts));
    // An album is encoded whole once, then cut: in its own format when that cuts by copying,
    // else losslessly, each track then encoded once from the lossless master.
    mMasterPreset = !mTracks.isEmpty() && !mPreset.cutsByCopy() ? FormatPreset::losslessMaster() : mPreset;
    request.copyAudio = request.cuts.isEmpty() && mMasterPreset.copiesAudio(mSource.audioCodec, mParams.bitRate, mSource.audioKbps);
    request.kbps = mMasterPreset.isLossless() ? 0 : mKbps;
    // The tracks of an album are measured once cut (SplitAlbumLoudness).
    request.measureLoudness = mParams.loudnessTags && mTracks.isEmpty() && ReplayGainWriter::canTag(mPreset.container());
    if (!mTracks.isEmpty()) {
        // The tracks carry the tags and the cover; the master is only cut.
        mAlbumCover = request.cover;
        mAlbumTags.clear();
        if (mParams.saveTags) {
            const QString artist = firstText(mInfo, {"artist", "creator", "uploader"});
            mAlbumTags = {{QStringLiteral("album"), title()}, {QStringLiteral("artist"), artist},
                          {QStringLiteral("album_artist"), artist}};
        }
        request.cover.clear();
        request.tags.clear();
        // The whole recording's lyrics fit none of its tracks.
        request.lyrics.clear();
    }
    mEncoder = new AudioEncoder(mFfmpeg, this);
    connect(mEncoder, &AudioEncoder::ended, this, &DownloadJob::onEncoded);
    if (!mTracks.isEmpty())
        mEncoder->setProgressSpan(0, albumEncodeShare());
    const qint64 expectedMs = sourceMs() > 0 ? sourceMs() - AudioCuts::removedMs(request.cuts) : 0;
    mEncoder->start(FfmpegCommand::encodeArguments(mMasterPreset, request), expectedMs,
                    FfmpegCommand::workingDirectory(mMasterPreset, request));
}

void DownloadJob::onEncoded(bool ok, qint64 durationMs, const QString &error)
{
    if (!ok || isStopping())
        return fail(ConvertFailed, error);
    mEncodedMs = durationMs;
    if (!mTracks.isEmpty())
        return splitAlbum();
    if (mParams.loudnessTags && mEncoder->loudness().isComplete())
        return tagLoudness();
    finishEncoding();
}

double DownloadJob::albumEncodeShare() const
{
    const bool copied = mMasterPreset.codec() == mPreset.codec() && mMasterPreset.container() == mPreset.container();
    return copied ? kCopiedAlbumEncodeShare : kEncodedAlbumEncodeShare;
}

QVector<AlbumTrack> DownloadJob::albumTracks(const TimeRanges &cuts) const
{
    if (!mParams.splitChapters)
        return {};
    // The page's own chapters first, else those the fetched file carries; placed on the
    // audio as it is once the non-music parts are cut out.
    QVector<Chapter> chapters = ChapterList::fromInfo(mInfo);
    if (chapters.isEmpty())
        chapters = mSource.chapters;
    const qint64 keptMs = sourceMs() - AudioCuts::removedMs(cuts);
    return ChapterList::tracks(ChapterList::withoutParts(chapters, cuts), keptMs / 1000.0);
}

void DownloadJob::splitAlbum()
{
    // The lyrics FFmpeg writes into the tracks must be known when it tags them.
    if (mLookups->isBusy()) {
        mAwaitingAlbumLyrics = true;
        mLookups->limitAlbumWait();
        return;
    }
    AlbumRequest album;
    album.ffmpeg = mFfmpeg;
    album.master = privateFile(kEncodedName);
    album.masterMs = mEncodedMs;
    album.masterPreset = mMasterPreset;
    album.preset = mPreset;
    album.folder = privateFile(QStringLiteral("album"));
    if (album.folder.isEmpty() || !QDir().mkdir(album.folder))
        return fail(ConvertFailed, QStringLiteral("The job's folder cannot be written: ") + mParams.savePath);
    album.tracks = mTracks;
    album.cover = mAlbumCover;
    album.tags = mAlbumTags;
    if (mParams.saveTags && FfmpegCommand::writesLyricsTag(mPreset)) {
        for (int i = 0; i < mTracks.size(); ++i)
            album.lyrics += mLookups->albumLyrics(i).plain;
    }
    album.kbps = mKbps;
    album.progressFrom = albumEncodeShare();
    QVector<FoundLyrics> lyrics;
    for (int i = 0; i < mTracks.size(); ++i)
        lyrics += mLookups->albumLyrics(i);
    const bool mp3Lyrics = mParams.saveTags && mPreset.container() == QLatin1String("mp3");
    const bool loudnessTags = mParams.loudnessTags && ReplayGainWriter::canTag(mPreset.container());
    mAlbum = new AlbumFinishing(album, lyrics, mp3Lyrics, loudnessTags, this);
    connect(mAlbum, &AlbumFinishing::ended, this, [this](bool ok, const QString &error) {
        if (isStopping())
            return fail(Stopped, QString());
        if (!ok)
            return fail(ConvertFailed, error);
        mEncodeDone = true;
        maybeFinish();
    });
    mAlbum->start();
}

void DownloadJob::finishAlbum()
{
    const QStringList tracks = mAlbum->trackFiles();
    const QStringList lyricFiles = mAlbum->lyricFiles();
    QString placeError;
    const QString folder = ResultFile::placeInNewFolder(tracks + lyricFiles, mParams.savePath, fileBaseName(), &placeError);
    if (folder.isEmpty())
        return fail(ConvertFailed, placeError);
    removeIntermediates();

    qint64 size = 0;
    QJsonArray names;
    for (const QString &track : tracks) {
        const QString name = QFileInfo(track).fileName();
        size += QFileInfo(QDir(folder).filePath(name)).size();
        names.append(name);
    }
    QJsonObject finished = ResultMessage::finished(folder, mPreset.format(), size, mKbps, mEncodedMs);
    finished.insert(QStringLiteral("track_count"), tracks.size());
    finished.insert(QStringLiteral("tracks"), names);
    // What else the album's folder got, so that removing the album removes them as well.
    QJsonArray lyrics;
    for (const QString &file : lyricFiles)
        lyrics.append(QFileInfo(file).fileName());
    if (!lyrics.isEmpty())
        finished.insert(QStringLiteral("lyrics_files"), lyrics);
    succeed(finished);
}

void DownloadJob::tagLoudness()
{
    // The track tags go in before the file leaves its private folder.
    mLoudness = ReplayGain::fromSummary(mEncoder->loudness(), mEncodedMs);
    mTagWriter = new ReplayGainWriter(mFfmpeg, this);
    connect(mTagWriter, &ReplayGainWriter::written, this, [this](bool written) {
        mLoudnessTagged = written;
        if (isStopping())
            return fail(Stopped, QString());
        finishEncoding();
    });
    mTagWriter->write(privateFile(kEncodedName), mPreset.container(), ReplayGain::trackTags(mLoudness));
}

void DownloadJob::finishEncoding()
{
    // Encoded while it downloaded, the song may be ready before the lyrics look-up has answered.
    if (mLookups->isBusy()) {
        mAwaitingLyrics = true;
        return;
    }
    // The MP3 lyrics frame goes in last: FFmpeg's remux for the loudness tags would turn it into
    // a frame players do not show.
    if (mParams.saveTags && mPreset.container() == QLatin1String("mp3"))
        mMp3Lyrics = mLookups->lyrics().plain;
    mEncodeDone = true;
    ResultLyrics::embedInMp3(privateFile(kEncodedName), mMp3Lyrics);
    maybeFinish();
}

void DownloadJob::maybeFinish()
{
    // yt-dlp moves the subtitles into place as it ends, so the lyrics wait for both.
    if (!mFetchDone || !mEncodeDone)
        return;
    if (mAlbum)
        return finishAlbum();
    QString placeError;
    const QString target = ResultFile::placeUnderFreeName(privateFile(kEncodedName), mParams.savePath, fileBaseName(),
                                                          mPreset.extension(), companionExtensions(), &placeError);
    if (target.isEmpty())
        return fail(ConvertFailed, placeError);
    if (!mParams.lyricLanguage.isEmpty()) {
        const QString lyrics = ResultLyrics::lrcText(mParams.savePath, mParams.lyricLanguage, mLookups->lyrics().synced, title());
        ResultLyrics::placeBeside(lyrics, privateFile(QStringLiteral("lyrics.lrc")), target);
    }
    removeIntermediates();

    QJsonObject finished = ResultMessage::finished(target, mPreset.format(), QFileInfo(target).size(), mKbps, mEncodedMs);
    if (mLoudnessTagged)
        finished.insert(QStringLiteral("loudness"), ReplayGain::toMessage(mLoudness));
    succeed(finished);
}

void DownloadJob::removeIntermediates()
{
    mPrivateDir.reset();
    const QDir folder(mParams.savePath);
    QFile::remove(jobFile(YtDlpCommand::kMediaName));
    const QStringList leftovers = folder.entryList({YtDlpCommand::kSubtitleName + QLatin1String(".*"),
                                                    YtDlpCommand::kCoverName + QLatin1String(".*")},
                                                   QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers)
        QFile::remove(folder.filePath(name));
}
