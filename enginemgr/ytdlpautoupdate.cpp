#include "enginemgr/ytdlpautoupdate.h"

#include "app/settingskeys.h"
#include "enginemgr/denoupkeep.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlpstore.h"
#include "enginemgr/ytdlpupdateevents.h"
#include "enginemgr/ytdlpupdater.h"
#include "enginemgr/ytdlpversionprobe.h"

#include <QDate>
#include <QDateTime>
#include <QSettings>
#include <QTimer>

namespace {

const qint64 kDaySeconds = 24 * 60 * 60;

QString &lastTold()
{
    static QString line;
    return line;
}

} // namespace

YtDlpAutoUpdate::YtDlpAutoUpdate(QObject *parent)
    : QObject(parent)
    , mUpdater(new YtDlpUpdater(this))
    , mRuntimeUpkeep(new DenoUpkeep(this))
    , mTimer(new QTimer(this))
{
    connect(mRuntimeUpkeep, &DenoUpkeep::told, this, [this](const QString &line) {
        lastTold() = line;
        emit told(line);
    });
    connect(mTimer, &QTimer::timeout, mRuntimeUpkeep, &DenoUpkeep::checkIfDue);
    connect(mUpdater, &YtDlpUpdater::installed, this, [this] { mInstalled = true; });
    connect(mUpdater, &YtDlpUpdater::finished, this, &YtDlpAutoUpdate::onFinished);
    connect(mTimer, &QTimer::timeout, this, &YtDlpAutoUpdate::checkIfDue);
}

QString YtDlpAutoUpdate::lastLine()
{
    return lastTold();
}

void YtDlpAutoUpdate::setDownloadsRunning(std::function<bool()> downloadsRunning)
{
    mDownloadsRunning = std::move(downloadsRunning);
}

void YtDlpAutoUpdate::start(std::function<bool()> downloadsRunning)
{
    setDownloadsRunning(std::move(downloadsRunning));
    mRuntimeUpkeep->start();
    (new YtDlpVersionProbe(this))->probe(YtDlpChoice::current().program);
    // A look an hour after the day is up is soon enough.
    mTimer->start(60 * 60 * 1000);
    // An old or missing yt-dlp would fail the first downloads: it is replaced before them.
    if (isStale(YtDlpStore().current(), QDate::currentDate()) && updateNow())
        return;
    QTimer::singleShot(2 * 60 * 1000, this, &YtDlpAutoUpdate::checkIfDue);
}

bool YtDlpAutoUpdate::isStale(const QString &managedVersion, const QDate &today)
{
    if (managedVersion.isEmpty())
        return true;
    // Releases are named by the day they were made: "2025.10.22", "2025.12.13.232735".
    const QStringList parts = managedVersion.split(QLatin1Char('.'));
    const QDate made = parts.size() < 3 ? QDate()
                                        : QDate(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
    return !made.isValid() || made.daysTo(today) > kStaleDays;
}

bool YtDlpAutoUpdate::mayUpdate() const
{
    return QSettings().value(kEngine_AutoUpdate, kEngine_AutoUpdate_Standard).toBool()
           && !YtDlpChoice::current().isUserSet();
}

bool YtDlpAutoUpdate::isRunning() const
{
    return mUpdater->isUpdating();
}

bool YtDlpAutoUpdate::updateNow()
{
    if (!mayUpdate())
        return false;
    // The dialog's update serves as well as this object's own.
    if (YtDlpUpdateEvents::instance()->isUpdating())
        return true;
    // A look for the newest version alone (the dialog's) holds the folders; the hourly look
    // comes back.
    if (YtDlpUpdater::isAnyRunning())
        return false;
    mInstalled = false;
    mUpdater->update(true);
    return true;
}

bool YtDlpAutoUpdate::checkIfDue()
{
    if (!mayUpdate() || mUpdater->isRunning() || (mDownloadsRunning && mDownloadsRunning()))
        return false;
    QSettings settings;
    const QDateTime last = QDateTime::fromString(settings.value(kEngine_LastCheck).toString(), Qt::ISODate);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A clock set back makes the last check look to be in the future: look again.
    if (last.isValid() && last <= now && last.secsTo(now) < kDaySeconds)
        return false;
    mInstalled = false;
    mUpdater->update(true);
    return true;
}

void YtDlpAutoUpdate::onFinished(bool ok, const QString &message)
{
    QSettings().setValue(kEngine_LastCheck, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    // Only what changed something, or failed, is worth a line.
    if (ok && !mInstalled)
        return;
    lastTold() = message;
    emit told(message);
}
