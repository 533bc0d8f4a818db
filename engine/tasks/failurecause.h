#pragma once

#include <QString>

// What a failed run's exception text says happened, read from yt-dlp's, FFmpeg's and the
// tool's own words by one table of patterns. Pure: what the engine manager knows of the machine
// (whether a JavaScript runtime is usable) comes in with the text.
class FailureCause
{
public:
    enum Cause {
        Unknown,         // none of the patterns: the plain failure
        SignInRequired,  // the site wants a signed-in browser: cookies help
        EngineOutdated,  // yt-dlp no longer follows the site: an update helps
        NoJsRuntime,     // yt-dlp needs a JavaScript runtime and has none
        Unavailable,     // private, removed or region-locked: nothing helps
        TooManyRequests, // the site throttles us: waiting helps
        LocalProblem,    // a missing program, a full disk, a folder we may not write
        Stalled,         // the download stopped moving
        ConnectionLost,  // the connection broke off
    };
    // Which local problem, for the words that say what to install or free.
    enum class Local { None, FfmpegMissing, YtDlpMissing, DiskFull, NotWritable };

    struct Facts
    {
        // A runtime yt-dlp accepts is at hand; without one, a missing format is its lack.
        bool jsRuntimeUsable = true;
    };

    FailureCause() = default;
    static FailureCause classify(const QString &exception, const Facts &facts);
    static FailureCause classify(const QString &exception) { return classify(exception, Facts()); }

    Cause cause() const { return mCause; }
    Local local() const { return mLocal; }
    // A region lock: the proxy setting may help.
    bool isGeoRestricted() const { return mGeoRestricted; }
    // The file or folder a local problem is about, when the text names one.
    QString path() const { return mPath; }

    // Trying again by itself cannot help: the user has to act, or nobody can.
    bool isPermanent() const;
    // Tried again by itself after a wait.
    bool isRetriedAfterWait() const;

private:
    Cause mCause = Unknown;
    Local mLocal = Local::None;
    bool mGeoRestricted = false;
    QString mPath;
};
