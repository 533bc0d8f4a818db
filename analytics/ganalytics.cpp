/*
 * Front of the usage analytics client: the setters change state held in Private and signal only
 * real changes, while sendEvent turns one event into a hit and leaves it in Private's queue. The
 * tracking id, user id, language and viewport are copied into a hit when it is queued, so a later
 * change reaches only later hits. The sending itself runs from Private's timer and needs an event
 * loop.
 */
#include "analytics/ganalytics.h"

#include "analytics/ganalytics_p.h"
#include "analytics/operatingsystem.h"
#include "sdk/log/applog.h"

#include <QLocale>

GAnalytics::GAnalytics(const QString &trackingID, QObject *parent)
    : QObject(parent)
    , d(new Private(this))
{
    // Private's constructor ran with an empty id and left the timer at rest; a non-empty id starts
    // it here.
    setTrackingID(trackingID);
}

// Private is a child QObject, so the base destructor deletes it.
GAnalytics::~GAnalytics() = default;

GAnalytics::LogLevel GAnalytics::logLevel() const
{
    return d->logLevel;
}

void GAnalytics::setLogLevel(LogLevel level)
{
    if (d->logLevel == level)
        return;
    d->logLevel = level;
    emit logLevelChanged();
}

QString GAnalytics::viewportSize() const
{
    return d->viewportSize;
}

void GAnalytics::setViewportSize(const QString &size)
{
    if (d->viewportSize == size)
        return;
    d->viewportSize = size;
    emit viewportSizeChanged();
}

QString GAnalytics::language() const
{
    return d->language;
}

void GAnalytics::setLanguage(const QString &language)
{
    if (d->language == language)
        return;
    d->language = language;
    emit languageChanged();
}

QString GAnalytics::trackingID() const
{
    return d->trackingID;
}

void GAnalytics::setTrackingID(const QString &trackingID)
{
    if (d->trackingID == trackingID)
        return;
    d->trackingID = trackingID;
    // While a hit is under way the timer must stay stopped, or a tick would post the same head
    // again; the end of sending restarts it.
    if (!d->isSending)
        d->restartTimer();
    emit trackingIDChanged();
}

QString GAnalytics::userID() const
{
    return d->userID;
}

void GAnalytics::setUserID(const QString &userID)
{
    if (d->userID == userID)
        return;
    d->userID = userID;
    emit userIDChanged();
}

int GAnalytics::sendInterval() const
{
    return d->timer.interval();
}

void GAnalytics::setSendInterval(int milliseconds)
{
    if (d->timer.interval() == milliseconds)
        return;
    d->timer.setInterval(milliseconds);
    emit sendIntervalChanged();
}

bool GAnalytics::isSending() const
{
    return d->isSending;
}

void GAnalytics::sendEvent(const QString &category, const QString &action, const QString &label,
                           const QVariant &value, const QVariantMap &customValues)
{
    if (d->trackingID.isEmpty())
        return; // analytics are off
    QUrlQuery query = d->buildStandardPostQuery(QStringLiteral("event"));
    addHitParameter(query, QStringLiteral("an"), d->appName);
    addHitParameter(query, QStringLiteral("av"), d->appVersion);
    addHitParameter(query, QStringLiteral("ec"), category);
    addHitParameter(query, QStringLiteral("ea"), action);
    if (!label.isEmpty())
        addHitParameter(query, QStringLiteral("el"), label);
    // An invalid QVariant, the default, leaves the value out; a valid 0 is sent as "0".
    if (value.isValid())
        addHitParameter(query, QStringLiteral("ev"), value.toString());
    for (auto it = customValues.constBegin(); it != customValues.constEnd(); ++it)
        addHitParameter(query, it.key(), it.value().toString());
    d->enqueQueryWithCurrentTime(query);
}

void GAnalytics::sendSystemInfo()
{
    const QLocale locale = QLocale::system();
    const QString events[][2] = {
        {QStringLiteral("SysOS"), operatingSystemText()},
        {QStringLiteral("SysLanguage"), locale.name()},
        {QStringLiteral("SysCountry"), QLocale::countryToString(locale.country())},
        {QStringLiteral("SysScreenResolution"), d->screenResolution},
    };
    for (const auto &event : events) {
        // The name becomes the action and the text the label, so an empty text gives an event
        // without a label.
        sendEvent(QStringLiteral("System"), event[0], event[1]);
        // Logged even without a tracking id, when sendEvent queues nothing.
        appLog(event[0], event[1]);
    }
}
