#include "enginemgr/denoupkeep.h"

#include "app/settingskeys.h"
#include "enginemgr/denoinstaller.h"
#include "enginemgr/denostore.h"
#include "enginemgr/jsruntime.h"

#include <QDateTime>
#include <QSettings>

namespace {
const qint64 kDaySeconds = 24 * 60 * 60;

bool autoUpdateOn()
{
    return QSettings().value(kEngine_AutoUpdate, kEngine_AutoUpdate_Standard).toBool();
}
} // namespace

DenoUpkeep::DenoUpkeep(QObject *parent)
    : QObject(parent)
    , mRuntime(new JsRuntime(this))
    , mInstaller(new DenoInstaller(this))
{
    connect(mRuntime, &JsRuntime::searched, this, &DenoUpkeep::onSearched);
    connect(mInstaller, &DenoInstaller::installed, this, [this] { mInstalled = true; });
    connect(mInstaller, &DenoInstaller::finished, this, &DenoUpkeep::onFinished);
}

void DenoUpkeep::start()
{
    mStarted = true;
    mRuntime->search();
}

void DenoUpkeep::onSearched(const QString &name)
{
    if (!mStarted)
        return;
    mStarted = false;
    QSettings settings;
    if (!name.isEmpty() || !autoUpdateOn() || settings.value(kEngine_JsRuntimeAutoInstalled).toBool()
        || mInstaller->isRunning())
        return;
    // Once: a failure (no network at the first start) is not tried again at every start; the
    // "Download engine" dialog offers it from then on.
    settings.setValue(kEngine_JsRuntimeAutoInstalled, true);
    settings.setValue(kEngine_JsRuntimeLastCheck, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    mInstalled = false;
    mInstaller->install(true);
}

bool DenoUpkeep::checkIfDue()
{
    QSettings settings;
    if (!autoUpdateOn() || mInstaller->isRunning() || DenoStore().current().isEmpty())
        return false;
    const QDateTime last = QDateTime::fromString(settings.value(kEngine_JsRuntimeLastCheck).toString(), Qt::ISODate);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A clock set back makes the last check look to be in the future: look again.
    if (last.isValid() && last <= now && last.secsTo(now) < kDaySeconds)
        return false;
    settings.setValue(kEngine_JsRuntimeLastCheck, now.toString(Qt::ISODate));
    mInstalled = false;
    mInstaller->install(true);
    return true;
}

void DenoUpkeep::onFinished(bool ok, const QString &message)
{
    if (mInstalled)
        mRuntime->search(); // the jobs that start from now on get the new Deno
    // Only what changed something, or failed, is worth a line.
    if (ok && !mInstalled)
        return;
    emit told(message);
}
