#pragma once

#include <QString>

// Which of yt-dlp's releases the managed yt-dlp follows: the stable ones (the default) or the
// nightly builds, published in a repository of their own with the same assets and signed with
// the same key. Kept in the setting kEngine_Channel; each channel's latest-release document
// can be pointed elsewhere (kEngine_ReleaseUrl, kEngine_NightlyReleaseUrl).
class YtDlpChannel
{
public:
    enum class Kind { Stable, Nightly };

    static Kind current();
    static void set(Kind kind);
    // The latest-release document of kind, or of the channel followed now.
    static QString releaseUrl(Kind kind);
    static QString releaseUrl();
};
