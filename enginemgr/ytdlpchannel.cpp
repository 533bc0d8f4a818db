/*
 * Keeps the followed release channel in the settings and reads it afresh at each call, so a switch
 * counts from the next call on.
 */
#include "enginemgr/ytdlpchannel.h"

#include "app/settingskeys.h"

#include <QSettings>

namespace {
const QLatin1String kNightly("nightly");
const QLatin1String kStable("stable");
} // namespace

YtDlpChannel::Kind YtDlpChannel::current()
{
    // Anything but "nightly" is the default, so a mistyped value never leaves stable releases.
    return QSettings().value(kEngine_Channel).toString() == kNightly ? Kind::Nightly : Kind::Stable;
}

void YtDlpChannel::set(Kind kind)
{
    QSettings().setValue(kEngine_Channel, kind == Kind::Nightly ? kNightly : kStable);
}

QString YtDlpChannel::releaseUrl(Kind kind)
{
    // Each channel has its own setting and default, so redirecting one leaves the other alone.
    if (kind == Kind::Nightly)
        return QSettings().value(kEngine_NightlyReleaseUrl, kEngine_NightlyReleaseUrl_Standard).toString();
    return QSettings().value(kEngine_ReleaseUrl, kEngine_ReleaseUrl_Standard).toString();
}

QString YtDlpChannel::releaseUrl()
{
    return releaseUrl(current());
}
