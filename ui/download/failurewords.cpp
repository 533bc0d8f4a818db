/*
 * Turns a failure cause into the user's words and into the action offered for it, by plain
 * switches without stored state. The short line and the long explanation share localLine() for
 * problems on this computer, and the explanation also builds on causeLine() for stalled and broken
 * downloads. Rewording a short line can therefore change the text of the details window too. The
 * action is chosen apart from its words, so a caller can test for None before it asks for a label.
 */
#include "ui/download/failurewords.h"

namespace {

// Names the path when the cause carries one and falls back to a general sentence otherwise: a full
// disk with the path /data gives "The disk is full: free some space on /data, then retry."
// Local::None gives an empty string. The strings go through FailureWords::tr because a free
// function has no translation context of its own.
QString localLine(const FailureCause &cause)
{
    const QString path = cause.path();
    switch (cause.local()) {
    case FailureCause::Local::FfmpegMissing:
        return FailureWords::tr("FFmpeg is missing: install the ffmpeg package.");
    case FailureCause::Local::YtDlpMissing:
        return FailureWords::tr("yt-dlp is missing: install the yt-dlp package.");
    case FailureCause::Local::DiskFull:
        return path.isEmpty() ? FailureWords::tr("The disk is full: free some space, then retry.")
                              : FailureWords::tr("The disk is full: free some space on %1, then retry.").arg(path);
    case FailureCause::Local::NotWritable:
        return path.isEmpty() ? FailureWords::tr("The download folder cannot be written: choose another in Preferences.")
                              : FailureWords::tr("%1 cannot be written: allow it or choose another folder in Preferences.").arg(path);
    case FailureCause::Local::None:
        break;
    }
    return QString();
}

} // namespace

QString FailureWords::causeLine(const FailureCause &cause, bool awaitsUpdate)
{
    // Tested before the cause, so an outdated engine does not tell the user to update it while
    // that update is awaited.
    if (awaitsUpdate)
        return tr("It is tried again once the download engine is updated.");
    switch (cause.cause()) {
    case FailureCause::SignInRequired:
        return tr("The site asks for a signed-in browser: turn on cookies in Preferences.");
    case FailureCause::EngineOutdated:
        return tr("The download engine is out of date: update it, then retry.");
    case FailureCause::NoJsRuntime:
        return tr("The download engine needs a JavaScript runtime: get one, then retry.");
    case FailureCause::Unavailable:
        return cause.isGeoRestricted()
            ? tr("Not available in your region; a proxy (Preferences) may help.")
            : tr("The media is private, removed or unavailable.");
    case FailureCause::TooManyRequests:
        return tr("The site refused too many requests.");
    case FailureCause::LocalProblem:
        return localLine(cause);
    case FailureCause::Stalled:
        return tr("The download stopped moving.");
    case FailureCause::ConnectionLost:
        return tr("The connection broke off.");
    case FailureCause::Unknown:
        // The switch has no default label, so a compiler that warns about unhandled enumerators
        // points here when a cause is added.
        break;
    }
    return QString();
}

// Unlike causeLine(), this has a sentence for an unknown cause as well: it leaves the switch and
// points the reader to the error text shown below it.
QString FailureWords::explanation(const FailureCause &cause)
{
    switch (cause.cause()) {
    case FailureCause::SignInRequired:
        return tr("The site lets only a signed-in browser have this media. Turn on cookies in Preferences "
                  "and choose the browser you are signed in with, then retry.");
    case FailureCause::EngineOutdated:
        return tr("The site changed, and the download engine (yt-dlp) no longer follows it. Update the "
                  "download engine; the download is then tried again.");
    case FailureCause::NoJsRuntime:
        return tr("The download engine needs a JavaScript runtime for this site, and none that it "
                  "accepts is installed. Get one in the Download engine dialog, then retry.");
    case FailureCause::Unavailable:
        return cause.isGeoRestricted()
            ? tr("The media is not available in your region. It is not tried again by itself; a proxy "
                 "in another region (Preferences) may reach it.")
            : tr("The media is private, removed or otherwise unavailable. It is not tried again by itself.");
    case FailureCause::TooManyRequests:
        return tr("The site refused because too many requests came from this computer. Downloads from "
                  "it wait a while and are tried again; turning on cookies in Preferences may help.");
    case FailureCause::LocalProblem:
        return localLine(cause) + QLatin1Char(' ') + tr("It is not tried again by itself.");
    case FailureCause::Stalled:
    case FailureCause::ConnectionLost:
        // causeLine() has a sentence for both of these causes, so the first half is not empty:
        // "The connection broke off. It was tried again a few times; retry later."
        return causeLine(cause) + QLatin1Char(' ') + tr("It was tried again a few times; retry later.");
    case FailureCause::Unknown:
        break;
    }
    return tr("The download failed. The error below may tell why.");
}

FailureWords::Action FailureWords::actionOf(const FailureCause &cause)
{
    switch (cause.cause()) {
    case FailureCause::SignInRequired:
    // Shares the cookies action with the sign-in case, in line with explanation(), which says that
    // cookies may help here.
    case FailureCause::TooManyRequests:
        return Action::TurnOnCookies;
    case FailureCause::EngineOutdated:
        return Action::UpdateEngine;
    case FailureCause::NoJsRuntime:
        return Action::GetJsRuntime;
    // Unavailable media, local problems, stalled or broken downloads and unknown causes have no
    // action. A newly added cause lands here too, without a compiler warning, until it gets a
    // case.
    default:
        return Action::None;
    }
}

QString FailureWords::actionText(Action action)
{
    switch (action) {
    case Action::TurnOnCookies:
        return tr("Turn on cookies...");
    case Action::UpdateEngine:
        return tr("Update download engine");
    case Action::GetJsRuntime:
        return tr("Get JavaScript runtime");
    case Action::None:
        break;
    }
    return QString();
}
