#pragma once

#include <QObject>

namespace QKeychain {
class Job;
}

// Keeps the proxy password in the desktop's keyring (the Secret Service) and fills
// ProxyCredentials from it. Every keyring call runs asynchronously: a keyring that is
// installed but not running answers only after its activation times out, and neither the
// start nor the Preferences may wait for that. Without a keyring the password lasts the run.
class ProxyPasswordStore : public QObject
{
    Q_OBJECT

public:
    static ProxyPasswordStore *instance();

    // At start: moves a clear-text password of older settings into the keyring (the settings
    // keep it until the keyring took it), otherwise reads the keyring.
    void load();
    // Takes the password for the run at once and stores it in the keyring; an empty password
    // removes the keyring entry.
    void save(const QString &password);

signals:
    void loadFinished();
    void saveFinished(bool inKeyring);

private:
    explicit ProxyPasswordStore(QObject *parent = nullptr);
    void write(const QString &password, bool fromSettings);
    void onReadFinished(QKeychain::Job *job, int generation);
    void onWriteFinished(QKeychain::Job *job, const QString &password, bool fromSettings);

    // Counts changes made in this run, so a slow read cannot undo a newer choice.
    int mGeneration = 0;
};
