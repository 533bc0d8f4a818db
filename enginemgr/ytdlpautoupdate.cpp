#include "enginemgr/ytdlpautoupdate.h"

#include "app/settingskeys.h"
#include "enginemgr/denoupkeep.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlpupdater.h"
#include "enginemgr/ytdlpversionprobe.h"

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
    // A look an hour after the day is up is soon enough; the first one waits for the start to settle.
    mTimer->start(60 * 60 * 1000);
    QTimer::singleShot(2 * 60 * 1000, this, &YtDlpAutoUpdate::checkIfDue);
}

bool YtDlpAutoUpdate::checkIfDue()
{
    QSettings settings;
    if (!settings.value(kEngine_AutoUpdate, kEngine_AutoUpdate_Standard).toBool() || mUpdater->isRunning()
        || YtDlpChoice::current().isUserSet() || (mDownloadsRunning && mDownloadsRunning()))
        return false;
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
