/*
 * Chooses a song's lyrics, writes them as a file beside the audio and puts plain lyrics into an
 * MP3's tag. lrcText supplies the text that placeBeside can write, while embedInMp3 works on its
 * own. Lyrics are optional throughout: empty text means nothing to do, and a failed placement or
 * embedding is logged without an error for the caller.
 */
#include "tool/resultlyrics.h"

#include "tool/ffmpegcommand.h"
#include "tool/id3tag.h"
#include "tool/jobfiles.h"
#include "tool/lyricconverter.h"
#include "tool/resultfile.h"
#include "tool/safefilename.h"
#include "tool/toollog.h"
#include "tool/ytdlpcommand.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace ResultLyrics {

QString lrcText(const QString &jobFolder, const QString &language, const QString &serviceSynced, const QString &title)
{
    const QDir folder(jobFolder);
    const QStringList found = folder.entryList({YtDlpCommand::kSubtitleName + QLatin1String(".*")},
                                               QDir::Files | QDir::Hidden, QDir::Name);
    QString chosen;
    for (const QString &name : found) {
        // The part between the base name and the next dot: "en-GB" from a name ending in
        // ".en-GB.vtt".
        const QString subtitleLanguage = name.mid(YtDlpCommand::kSubtitleName.size() + 1).section(QLatin1Char('.'), 0, 0);
        // A variant is taken only while nothing is chosen, an exact match at any time. For "en",
        // "en-GB" is kept over a later "en-US" but gives way to "en".
        if (subtitleLanguage == language || (chosen.isEmpty() && subtitleLanguage.startsWith(language)))
            chosen = name;
    }
    // The page's own subtitles first; else what the lyrics service had.
    if (chosen.isEmpty())
        return LyricConverter::fromSynced(serviceSynced, title);
    QFile subtitles(folder.filePath(chosen));
    if (!JobFiles::isPlainFile(subtitles.fileName()) || !subtitles.open(QIODevice::ReadOnly))
        return QString();
    return LyricConverter::toLrc(subtitles.readAll(), title);
}

QString placeBeside(const QString &lyrics, const QString &workPath, const QString &audioPath)
{
    // Written whole in the job's own folder first: QSaveFile follows a link planted under the
    // final name, the placement does not.
    QSaveFile file(workPath);
    // The empty cases come first, so that no file is opened for them.
    if (lyrics.isEmpty() || workPath.isEmpty() || !file.open(QIODevice::WriteOnly))
        return QString();
    file.write(lyrics.toUtf8());
    const QString path = SafeFileName::companionPath(audioPath, QStringLiteral("lrc"));
    QString error;
    // The commit has to come first, since only then does workPath exist under its name. It also
    // fails after a write error, which is why the write above is not checked. A file already at
    // the final path is left alone.
    if (!file.commit() || !ResultFile::placeAt(workPath, path, &error)) {
        ToolLog::write(QStringLiteral("lyrics not written: ") + error);
        return QString();
    }
    return path;
}

void embedInMp3(const QString &mp3Path, const QString &plain)
{
    if (plain.isEmpty())
        return;
    QString error;
    if (!Id3Tag::embedLyrics(mp3Path, FfmpegCommand::tagValue(plain, FfmpegCommand::kMaxLyricsLength), &error))
        ToolLog::write(QStringLiteral("lyrics not put into the MP3's tag: ") + error);
}

} // namespace ResultLyrics
