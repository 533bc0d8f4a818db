/*
 * Puts loudness tags into one file at a time and announces the outcome through written. write
 * edits MP4, MP3 and FLAC files directly; the other containers, and MP3 or FLAC files whose edit
 * failed, go to remux, which starts FFmpeg and leaves the rest to onRemuxed. Both paths end in
 * report, which emits from the event loop. The path, the temporary file, the process and the last
 * complaint are members shared by these steps, so the next write has to wait for written.
 */
#include "tool/replaygainwriter.h"

#include "tool/childprocess.h"
#include "tool/ffmpegcommand.h"
#include "tool/flaccomments.h"
#include "tool/id3tag.h"
#include "tool/jobfiles.h"
#include "tool/mp4freeformtags.h"
#include "tool/toollog.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// These three FFmpeg muxers write the same family of files, so one box editor serves them all.
bool isMp4(const QString &container)
{
    return container == QLatin1String("ipod") || container == QLatin1String("mp4") || container == QLatin1String("mov");
}

// What the muxer needs to write ID3v2 the way the presets do.
QStringList muxerOptions(const QString &container)
{
    // FFmpeg writes ID3v2.4 unless told otherwise, and its AIFF muxer writes no ID3v2 at all
    // without the switch below.
    if (container == QLatin1String("mp3"))
        return {QStringLiteral("-id3v2_version"), QStringLiteral("3")};
    if (container == QLatin1String("aiff"))
        return {QStringLiteral("-write_id3v2"), QStringLiteral("1"), QStringLiteral("-id3v2_version"), QStringLiteral("3")};
    return {};
}

} // namespace

ReplayGainWriter::ReplayGainWriter(const QString &ffmpeg, QObject *parent)
    : QObject(parent)
    , mFfmpeg(ffmpeg)
{
}

// Defaulted here and not in the header, where QTemporaryFile is only declared: the unique_ptr
// needs the complete type to delete it.
ReplayGainWriter::~ReplayGainWriter() = default;

// The case of the extension does not matter: "M4A" gives "ipod". An unknown extension gives an
// empty name, which canTag refuses.
QString ReplayGainWriter::containerOfExtension(const QString &extension)
{
    const QString lower = extension.toLower();
    if (lower == QLatin1String("mp3"))
        return QStringLiteral("mp3");
    if (lower == QLatin1String("m4a") || lower == QLatin1String("mp4"))
        return QStringLiteral("ipod");
    if (lower == QLatin1String("flac"))
        return QStringLiteral("flac");
    if (lower == QLatin1String("ogg") || lower == QLatin1String("oga") || lower == QLatin1String("opus"))
        return QStringLiteral("ogg");
    if (lower == QLatin1String("mka"))
        return QStringLiteral("matroska");
    if (lower == QLatin1String("aiff") || lower == QLatin1String("aif"))
        return QStringLiteral("aiff");
    return QString();
}

bool ReplayGainWriter::canTag(const QString &container)
{
    return isMp4(container) || container == QLatin1String("mp3") || container == QLatin1String("flac")
        || container == QLatin1String("ogg") || container == QLatin1String("matroska") || container == QLatin1String("aiff");
}

void ReplayGainWriter::write(const QString &path, const QString &container, const TagList &tags)
{
    // Set before the first check, because report names this path in the log even for a refused
    // file.
    mPath = path;
    if (!JobFiles::isPlainFile(path))
        return report(false, QStringLiteral("not a regular file"));
    if (!canTag(container))
        return report(false, QStringLiteral("the format %1 holds no such tags").arg(container));
    QString error;
    // A failure here is final and does not fall through to the remux: FFmpeg's MP4 muxer would
    // drop these tags and still end with success.
    if (isMp4(container))
        return report(Mp4FreeformTags::write(path, tags, &error), error);
    // Where the tag can be edited in place of a remux, it is: FFmpeg would read and write every
    // audio frame again and take a fifth of a second more for each song. A tag in a form the
    // edit does not take (another tagger's, say) is left to FFmpeg.
    bool edited = false;
    if (container == QLatin1String("mp3"))
        edited = Id3Tag::setUserTexts(path, tags, &error);
    else if (container == QLatin1String("flac"))
        edited = FlacComments::set(path, tags, &error);
    if (edited)
        return report(true, QString());
    // Containers without an editor of their own arrive here with an empty error, so only a failed
    // edit is logged before the remux.
    if (!error.isEmpty())
        ToolLog::write(QStringLiteral("tags left to FFmpeg (%1): %2").arg(error, path));
    remux(path, container, tags);
}

void ReplayGainWriter::remux(const QString &path, const QString &container, const TagList &tags)
{
    // Made exclusively beside the file, so that the rename over it stays on one file system.
    const QFileInfo info(path);
    // For "/music/a.ogg" this makes something like "/music/.tags-Ab12Cd.ogg". The object owns the
    // file and deletes it when reset, so the failure paths in onRemuxed need no other cleanup.
    mRemuxed = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.tags-XXXXXX.") + info.suffix());
    if (!mRemuxed->open())
        return report(false, QStringLiteral("no file can be made beside it"));
    // Closing keeps the file and its name. FFmpeg therefore finds an existing file and needs the
    // -y given below to write over it.
    mRemuxed->close();
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                          QStringLiteral("-loglevel"), QStringLiteral("level+error")};
    // "-map 0" takes every stream, where FFmpeg would otherwise pick one of each type, and "-c
    // copy" leaves them unencoded. The old tags come over with "-map_metadata 0", and a -metadata
    // option then replaces the tag of the same name.
    arguments << FfmpegCommand::inputOptions(FfmpegCommand::Input::LocalMedia) << QStringLiteral("-i")
              << FfmpegCommand::filePath(path) << QStringLiteral("-map") << QStringLiteral("0") << QStringLiteral("-c")
              << QStringLiteral("copy") << QStringLiteral("-map_metadata") << QStringLiteral("0");
    for (const auto &tag : tags)
        arguments << QStringLiteral("-metadata") << tag.first + QLatin1Char('=') + tag.second;
    arguments << muxerOptions(container) << QStringLiteral("-f") << container
              << FfmpegCommand::filePath(mRemuxed->fileName());
    // Cleared so that a complaint about an earlier file is not reported for this one. During the
    // run the latest non-empty complaint replaces the one before.
    mLastError.clear();
    mProcess = new ChildProcess(this);
    connect(mProcess, &ChildProcess::errorLine, this, [this](const QByteArray &line) {
        const QString complaint = FfmpegCommand::complaintFromLog(line);
        if (!complaint.isEmpty())
            mLastError = complaint;
    });
    connect(mProcess, &ChildProcess::ended, this, &ReplayGainWriter::onRemuxed);
    ToolLog::write(QStringLiteral("ffmpeg ") + arguments.join(QLatin1Char(' ')));
    mProcess->startProgram(mFfmpeg, arguments);
}

void ReplayGainWriter::onRemuxed(int exitCode)
{
    // Deleted later, since this slot runs inside a signal of that very object. With the pointer
    // null, interrupt and isRunning see no process any more.
    mProcess->deleteLater();
    mProcess = nullptr;
    if (exitCode != 0) {
        mRemuxed.reset();
        return report(false, mLastError.isEmpty() ? QStringLiteral("FFmpeg ended with %1").arg(exitCode) : mLastError);
    }
    // The file keeps its own permissions, not those of a private temporary file.
    QFile::setPermissions(mRemuxed->fileName(), QFileInfo(mPath).permissions());
    const QByteArray from = QFile::encodeName(mRemuxed->fileName());
    // The rename replaces the old file in one step, so a reader finds either the old or the new
    // one. The permissions are already set by then, and the file never shows up under its final
    // name with the temporary ones.
    if (::rename(from.constData(), QFile::encodeName(mPath).constData()) != 0) {
        // Read before the reset, because deleting the temporary file can change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        mRemuxed.reset();
        return report(false, reason);
    }
    mRemuxed->setAutoRemove(false); // it is the file now
    mRemuxed.reset();
    report(true, QString());
}

void ReplayGainWriter::report(bool ok, const QString &error)
{
    ToolLog::write(ok ? QStringLiteral("loudness tags written: ") + mPath
                      : QStringLiteral("loudness tags not written (%1): %2").arg(error, mPath));
    // Always from the event loop, so that a caller may start the next file from the slot.
    QTimer::singleShot(0, this, [this, ok, error] { emit written(ok, error); });
}

// Only a remux can be interrupted; the direct edits run to their end inside write. Nothing is
// reported from here, that is left to onRemuxed.
void ReplayGainWriter::interrupt()
{
    if (mProcess)
        mProcess->interrupt();
}

// False also during a direct edit and while the signal from report is still waiting in the event
// loop, so written, not this, tells that a job is over.
bool ReplayGainWriter::isRunning() const
{
    return mProcess && mProcess->isRunning();
}
