/*
 * Runs yt-dlp once to describe a page and turns what it prints into a single message. start()
 * builds the command and connects the child's signals. onOutputLine() then takes lines of standard
 * output until one gives an answer and sets mAnswered, while error lines leave their text in
 * mLastError. When the child ends, onEnded() uses both to choose between a quiet end and a
 * failure. playlistMessage() works on its arguments alone, so it needs no running job.
 */
#include "tool/infojob.h"

#include "tool/chapterlist.h"
#include "tool/childprocess.h"
#include "tool/messagewriter.h"
#include "tool/playlisturl.h"
#include "tool/safefilename.h"
#include "tool/toollog.h"
#include "tool/toolpaths.h"
#include "tool/ytdlpcommand.h"
#include "tool/ytdlpoutput.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Without a single "thumbnail" the last of the list is taken, as yt-dlp orders them from worst to
// best.
QString entryThumbnail(const QJsonObject &entry)
{
    const QString thumbnail = entry.value(QLatin1String("thumbnail")).toString();
    if (!thumbnail.isEmpty())
        return thumbnail;
    const QJsonArray thumbnails = entry.value(QLatin1String("thumbnails")).toArray();
    return thumbnails.isEmpty() ? QString() : thumbnails.last().toObject().value(QLatin1String("url")).toString();
}

// The tracks an entry's chapters would make; 0 when it has none.
int chapterTracks(const QJsonObject &entry)
{
    return ChapterList::tracks(ChapterList::fromInfo(entry), entry.value(QLatin1String("duration")).toDouble()).size();
}

// The first key holding a web address wins; a "url" that is something else, such as a bare id, is
// passed over for the next key. An empty result makes playlistMessage() leave the entry out.
QString entryUrl(const QJsonObject &entry)
{
    for (const char *key : {"url", "webpage_url", "original_url"}) {
        const QString url = entry.value(QLatin1String(key)).toString();
        if (isWebUrl(url))
            return url;
    }
    return QString();
}

} // namespace

InfoJob::InfoJob(const ToolParams &params, QObject *parent)
    : Job(params, parent)
{
}

void InfoJob::start()
{
    const QString ytdlp = ToolPaths::ytdlp(mParams.ytdlpPath);
    if (ytdlp.isEmpty())
        return fail(FetchFailed, QStringLiteral("yt-dlp was not found; install it or set TUNAVO_YTDLP."));
    YtDlpCommand::Context context;
    context.url = PlaylistUrl::withoutToolItems(mParams.url);
    context.jsRuntime = mParams.jsRuntime;
    if (mParams.readCookie)
        context.cookieBrowser = ToolPaths::cookieBrowser(mParams.cookieBrowser);
    const QStringList arguments = mParams.mode == ToolMode::Playlist ? YtDlpCommand::playlistArguments(context)
                                                                     : YtDlpCommand::sniffArguments(context);
    mYtdlp = new ChildProcess(this);
    mYtdlp->setProcessEnvironment(YtDlpCommand::environment(mParams.proxy, QProcessEnvironment::systemEnvironment()));
    connect(mYtdlp, &ChildProcess::outputLine, this, &InfoJob::onOutputLine);
    // An error line alone does not fail the job, since an answer may still come. Only the latest
    // text is kept, for onEnded() to report.
    connect(mYtdlp, &ChildProcess::errorLine, this, [this](const QByteArray &line) {
        const QString error = YtDlpOutput::errorText(line);
        if (!error.isEmpty())
            mLastError = error;
    });
    connect(mYtdlp, &ChildProcess::ended, this, &InfoJob::onEnded);
    ToolLog::write(QStringLiteral("yt-dlp ") + arguments.join(QLatin1Char(' ')));
    mYtdlp->startProgram(ytdlp, arguments);
    // The address goes in through standard input here, and closing the channel gives yt-dlp the
    // end of input it would otherwise wait for.
    if (YtDlpCommand::needsStandardInput(context.url)) {
        mYtdlp->write(YtDlpCommand::urlForStandardInput(context.url));
        mYtdlp->closeWriteChannel();
    }
}

bool InfoJob::interruptChildren()
{
    // False makes Job::stop() report the end itself. After true, the end has to come through
    // onEnded().
    if (!mYtdlp || !mYtdlp->isRunning())
        return false;
    mYtdlp->interrupt();
    return true;
}

void InfoJob::onOutputLine(const QByteArray &line)
{
    if (mAnswered)
        return;
    QJsonObject info;
    if (mParams.mode == ToolMode::SniffOnly && YtDlpOutput::parseInfo(line, &info)) {
        QJsonObject msg{{QStringLiteral("title"), YtDlpOutput::mediaTitle(info)},
                        {QStringLiteral("thumbnail"), info.value(QLatin1String("thumbnail")).toString()}};
        const qint64 duration = YtDlpOutput::wholeSeconds(info.value(QLatin1String("duration")));
        if (duration >= 0)
            msg.insert(QStringLiteral("duration"), duration);
        if (chapterTracks(info) > 0)
            msg.insert(QStringLiteral("chapters"), chapterTracks(info));
        MessageWriter::write(QStringLiteral("sniff"), msg);
        mAnswered = true;
    } else if (mParams.mode == ToolMode::Playlist && line.startsWith('{')) {
        const QJsonObject list = QJsonDocument::fromJson(line).object();
        // Broken JSON also ends up as an empty object. mAnswered stays false, so a later line can
        // still answer and, if none does, onEnded() fails the job.
        if (list.isEmpty())
            return;
        MessageWriter::write(QStringLiteral("playlist"), playlistMessage(list, mParams.url));
        mAnswered = true;
    }
}

void InfoJob::onEnded(int exitCode)
{
    ToolLog::write(QStringLiteral("yt-dlp ended: %1").arg(exitCode));
    // The answer counts more than the exit code: once a message is out, a non-zero code is still a
    // quiet end. A requested stop goes to fail() even after an answer, and fail() reports it as
    // Stopped.
    if (mAnswered && !isStopping())
        return endQuietly();
    fail(FetchFailed, mLastError.isEmpty() ? QStringLiteral("yt-dlp ended with exit code %1.").arg(exitCode)
                                           : mLastError);
}

QJsonObject InfoJob::playlistMessage(const QJsonObject &list, const QString &pageUrl)
{
    const QString title = list.value(QLatin1String("title")).toString();
    QJsonArray entries = list.value(QLatin1String("entries")).toArray();
    // The test is for the key, not for an empty array: a list that has "entries" but nothing in it
    // gives a message without videos.
    if (!list.contains(QLatin1String("entries"))) {
        // Not a list after all: the page itself is its only entry.
        QJsonObject single = list;
        // Replaces any "url" already there, which for a single item can be the media stream's own
        // address; entryUrl() looks at this key first.
        single.insert(QStringLiteral("url"), pageUrl);
        entries = {single};
    }
    // Filtered before numbering, because each address carries the count as well as the index. Of
    // three entries whose second has no web address, the others become 1 of 2 and 2 of 2.
    QVector<QJsonObject> usable;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        if (!entryUrl(entry).isEmpty())
            usable.append(entry);
    }
    PlaylistPosition position;
    position.name = SafeFileName::fromTitle(title, QStringLiteral("Playlist"));
    position.count = usable.size();
    QJsonArray videos;
    for (const QJsonObject &entry : usable) {
        ++position.index;
        const QString url = entryUrl(entry);
        position.title = entry.value(QLatin1String("title")).toString().trimmed();
        // An untitled entry shows its address as the title, while position.title stays empty.
        QJsonObject video{{QStringLiteral("title"), position.title.isEmpty() ? url : position.title},
                          {QStringLiteral("url"), PlaylistUrl::withPosition(url, position)}};
        const qint64 duration = YtDlpOutput::wholeSeconds(entry.value(QLatin1String("duration")));
        if (duration >= 0)
            video.insert(QStringLiteral("duration"), duration);
        const QString thumbnail = entryThumbnail(entry);
        if (!thumbnail.isEmpty())
            video.insert(QStringLiteral("thumbnail"), thumbnail);
        // Known for a page that holds one media element, which the user may split.
        if (chapterTracks(entry) > 0)
            video.insert(QStringLiteral("chapters"), chapterTracks(entry));
        videos.append(video);
    }
    return {{QStringLiteral("title"), title}, {QStringLiteral("videos"), videos}};
}
