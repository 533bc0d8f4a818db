#include "engine/tasks/failurecause.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

using Cause = FailureCause::Cause;
using Local = FailureCause::Local;

enum class When {
    Always,
    NoJsRuntime, // only while no runtime is usable
    KnownSite,   // only when the address it names is on a site yt-dlp has long known
};

struct Pattern
{
    const char *words; // lower case; the text is lowered and its curly apostrophes made straight
    Cause cause;
    Local local = Local::None;
    When when = When::Always;
    bool geo = false;
};

// The first pattern found in the text decides. The order matters where one message holds words
// of two causes: a private video also says how to pass cookies, a 403 may follow a missing
// runtime, and any other HTTP error outranks the connection words after it.
const Pattern kPatterns[] = {
    // The tool's and FFmpeg's words for what is missing or full on this computer.
    {"ffmpeg was not found", Cause::LocalProblem, Local::FfmpegMissing},
    {"ffmpeg not found", Cause::LocalProblem, Local::FfmpegMissing},
    {"ffmpeg is not installed", Cause::LocalProblem, Local::FfmpegMissing},
    {"yt-dlp was not found", Cause::LocalProblem, Local::YtDlpMissing},
    {"no space left on device", Cause::LocalProblem, Local::DiskFull},
    {"disk quota exceeded", Cause::LocalProblem, Local::DiskFull},
    {"permission denied", Cause::LocalProblem, Local::NotWritable},
    {"read-only file system", Cause::LocalProblem, Local::NotWritable},
    {"cannot be written", Cause::LocalProblem, Local::NotWritable},
    {"unable to open for writing", Cause::LocalProblem, Local::NotWritable},

    {"http error 429", Cause::TooManyRequests},
    {"too many requests", Cause::TooManyRequests},
    {"the download stalled", Cause::Stalled},

    // The site's own words for a wall that a signed-in browser passes.
    {"sign in to confirm you're not a bot", Cause::SignInRequired},
    {"sign in to confirm your age", Cause::SignInRequired},
    {"members-only", Cause::SignInRequired},
    {"this video is available to this channel's members", Cause::SignInRequired},

    // Region locks first: they are unavailable too, but a proxy may help.
    {"not available in your country", Cause::Unavailable, Local::None, When::Always, true},
    {"available in your country", Cause::Unavailable, Local::None, When::Always, true},
    {"not available from your location", Cause::Unavailable, Local::None, When::Always, true},
    {"due to geo restriction", Cause::Unavailable, Local::None, When::Always, true},
    {"geo-restricted", Cause::Unavailable, Local::None, When::Always, true},
    {"private video", Cause::Unavailable},
    {"this video is private", Cause::Unavailable},
    {"video unavailable", Cause::Unavailable},
    {"this video is unavailable", Cause::Unavailable},
    {"has been removed", Cause::Unavailable},
    {"account associated with this video has been terminated", Cause::Unavailable},
    {"this video is no longer available", Cause::Unavailable},

    // yt-dlp's hint after any other sign-in wall.
    {"this video is only available for registered users", Cause::SignInRequired},
    {"login details are needed", Cause::SignInRequired},
    {"use --cookies-from-browser or --cookies for the authentication", Cause::SignInRequired},
    {"use --cookies, --cookies-from-browser", Cause::SignInRequired},

    {"no supported javascript runtime", Cause::NoJsRuntime},
    {"requested format is not available", Cause::NoJsRuntime, Local::None, When::NoJsRuntime},
    {"challenge solving failed", Cause::NoJsRuntime, Local::None, When::NoJsRuntime},
    {"signature solving failed", Cause::NoJsRuntime, Local::None, When::NoJsRuntime},

    {"http error 403", Cause::EngineOutdated},
    {"nsig extraction failed", Cause::EngineOutdated},
    {"signature extraction failed", Cause::EngineOutdated},
    {"challenge solving failed", Cause::EngineOutdated},
    {"signature solving failed", Cause::EngineOutdated},
    {"unable to extract", Cause::EngineOutdated},
    {"unsupported url", Cause::EngineOutdated, Local::None, When::KnownSite},
};

// How yt-dlp, Python and the tool word a connection that broke off.
const char *const kConnectionLost[] = {
    "connection reset", "connection aborted", "connection broken", "remote end closed connection",
    "incompleteread", "incomplete read", "timed out", "network is unreachable",
};

// Sites yt-dlp has had extractors for since long before any version still about: an
// "Unsupported URL" of theirs means the engine is behind the site, not that it never knew it.
const char *const kKnownSites[] = {
    "youtube.com", "youtu.be", "soundcloud.com", "bandcamp.com", "vimeo.com", "dailymotion.com",
    "mixcloud.com", "audiomack.com", "gaana.com", "twitch.tv", "tiktok.com", "instagram.com",
    "facebook.com", "twitter.com", "x.com", "bilibili.com", "nicovideo.jp",
};

bool namesKnownSite(const QString &text)
{
    static const QRegularExpression url(QStringLiteral("unsupported url: (\\S+)"));
    const QString host = QUrl(url.match(text).captured(1)).host();
    for (const char *site : kKnownSites) {
        const QLatin1String domain(site);
        if (host == domain || host.endsWith(QLatin1Char('.') + domain))
            return true;
    }
    return false;
}

bool applies(const Pattern &pattern, const QString &text, const FailureCause::Facts &facts)
{
    if (!text.contains(QLatin1String(pattern.words)))
        return false;
    switch (pattern.when) {
    case When::Always:
        return true;
    case When::NoJsRuntime:
        return !facts.jsRuntimeUsable;
    case When::KnownSite:
        return namesKnownSite(text);
    }
    return false;
}

// The path a local problem is about, from the original text (paths keep their case): quoted as
// Python quotes it, after the tool's "cannot be written: ", or before ": No space left" and
// " cannot be created".
QString pathIn(const QString &text)
{
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("'(/[^']+)'")),
        QRegularExpression(QStringLiteral("cannot be written: (/.+)$")),
        QRegularExpression(QStringLiteral("(/[^:']+): (?:No space left|Disk quota|Permission denied|Read-only)")),
        QRegularExpression(QStringLiteral("(/.+) cannot be created")),
    };
    for (const QRegularExpression &pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (match.hasMatch())
            return match.captured(1).trimmed();
    }
    return QString();
}

} // namespace

FailureCause FailureCause::classify(const QString &exception, const Facts &facts)
{
    QString text = exception.toLower();
    text.replace(QChar(0x2019), QLatin1Char('\'')); // the site writes "you’re" as often as "you're"
    FailureCause result;
    for (const Pattern &pattern : kPatterns) {
        if (!applies(pattern, text, facts))
            continue;
        result.mCause = pattern.cause;
        result.mLocal = pattern.local;
        result.mGeoRestricted = pattern.geo;
        if (pattern.cause == LocalProblem)
            result.mPath = pathIn(exception);
        return result;
    }
    // Any other answer of the server is its last word: a missing page does not come back.
    static const QRegularExpression httpError(QStringLiteral("http error \\d{3}"));
    if (httpError.match(text).hasMatch())
        return result;
    for (const char *words : kConnectionLost) {
        if (text.contains(QLatin1String(words))) {
            result.mCause = ConnectionLost;
            return result;
        }
    }
    return result;
}

bool FailureCause::isPermanent() const
{
    return mCause == SignInRequired || mCause == NoJsRuntime || mCause == Unavailable || mCause == LocalProblem;
}

bool FailureCause::isRetriedAfterWait() const
{
    return mCause == TooManyRequests || mCause == Stalled || mCause == ConnectionLost;
}
