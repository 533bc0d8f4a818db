/*
 * Runs each keyring operation as a job that is started and left alone; its finished handler
 * updates ProxyCredentials and emits a signal. The password for the run is set before a write or
 * delete starts, so it is usable whatever the keyring answers. The storage state follows from the
 * result: Keyring when the keyring answered as needed, RunOnly otherwise.
 */
#include "app/proxypasswordstore.h"

#include "app/proxycredentials.h"
#include "app/settingskeys.h"

#include <QDebug>
#include <QSettings>

#include <qt5keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Tunavo");
const QString kKey = QStringLiteral("proxy-password");

// Gives the read, write and delete jobs the same entry and rules. A job deletes itself once it has
// finished, so no caller may keep the pointer. With the insecure fallback off, a job fails when
// there is no keyring instead of storing the password in plain text.
template <typename JobType>
JobType *newJob()
{
    auto *job = new JobType(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(kKey);
    return job;
}

} // namespace

ProxyPasswordStore *ProxyPasswordStore::instance()
{
    // Has no parent and is not deleted, so a job that finishes late still finds its receiver.
    static auto *store = new ProxyPasswordStore;
    return store;
}

ProxyPasswordStore::ProxyPasswordStore(QObject *parent)
    : QObject(parent)
{
}

void ProxyPasswordStore::load()
{
    const QString clearText = QSettings().value(kProxy_Setting_Password).toString();
    // A clear text left in the settings takes precedence and the keyring is not read; the outcome
    // then arrives through saveFinished.
    if (!clearText.isEmpty()) {
        ProxyCredentials::setPassword(clearText);
        write(clearText, true);
        return;
    }
    auto *job = newJob<QKeychain::ReadPasswordJob>();
    // The lambda keeps this copy, which tells later whether save() ran while the read was under
    // way.
    const int generation = mGeneration;
    connect(job, &QKeychain::Job::finished, this,
            [this, generation](QKeychain::Job *done) { onReadFinished(done, generation); });
    job->start();
}

void ProxyPasswordStore::onReadFinished(QKeychain::Job *job, int generation)
{
    // If load() starts at 0 and save() raises the count to 1, the late read still carries 0 and
    // changes neither password nor state.
    if (generation == mGeneration) {
        const QKeychain::Error error = job->error();
        // The cast holds because load() connects this handler to a read job only.
        if (error == QKeychain::NoError)
            ProxyCredentials::setPassword(static_cast<QKeychain::ReadPasswordJob *>(job)->textData());
        else if (error == QKeychain::EntryNotFound)
            ProxyCredentials::setPassword(QString());
        // A missing entry still means a working keyring, one that simply holds no password. Other
        // errors leave the password of the run as it is.
        const bool reachable = error == QKeychain::NoError || error == QKeychain::EntryNotFound;
        ProxyCredentials::setStorage(reachable ? ProxyCredentials::Storage::Keyring
                                               : ProxyCredentials::Storage::RunOnly);
        if (!reachable)
            qDebug() << "proxy password: no keyring:" << job->errorString();
    }
    emit loadFinished();
}

void ProxyPasswordStore::save(const QString &password)
{
    // Raised before the new password is set, so a read still under way counts as outdated.
    ++mGeneration;
    ProxyCredentials::setPassword(password);
    // A clear text of older settings that never reached the keyring is outdated now.
    QSettings().remove(kProxy_Setting_Password);
    // Removing an entry that does not exist counts as success, because the keyring ends up without
    // a password either way.
    if (password.isEmpty()) {
        auto *job = newJob<QKeychain::DeletePasswordJob>();
        connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *done) {
            const bool ok = done->error() == QKeychain::NoError
                            || done->error() == QKeychain::EntryNotFound;
            ProxyCredentials::setStorage(ok ? ProxyCredentials::Storage::Keyring
                                            : ProxyCredentials::Storage::RunOnly);
            emit saveFinished(ok);
        });
        job->start();
        return;
    }
    write(password, false);
}

void ProxyPasswordStore::write(const QString &password, bool fromSettings)
{
    auto *job = newJob<QKeychain::WritePasswordJob>();
    job->setTextData(password);
    // The lambda carries the written password along, so the handler can compare it with what the
    // settings hold by then.
    connect(job, &QKeychain::Job::finished, this, [this, password, fromSettings](QKeychain::Job *done) {
        onWriteFinished(done, password, fromSettings);
    });
    job->start();
}

void ProxyPasswordStore::onWriteFinished(QKeychain::Job *job, const QString &password, bool fromSettings)
{
    const bool ok = job->error() == QKeychain::NoError;
    ProxyCredentials::setStorage(ok ? ProxyCredentials::Storage::Keyring
                                    : ProxyCredentials::Storage::RunOnly);
    if (!ok)
        qDebug() << "proxy password: not stored in the keyring:" << job->errorString();
    // The clear text leaves the settings only once the keyring holds it.
    QSettings settings;
    // The comparison protects a text that changed while the job ran: only the one that was really
    // stored is removed.
    if (ok && fromSettings && settings.value(kProxy_Setting_Password).toString() == password)
        settings.remove(kProxy_Setting_Password);
    emit saveFinished(ok);
}
