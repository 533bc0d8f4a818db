#pragma once

#include <QString>

// The proxy password for the run, which the jobs read. Filled at start from the desktop's
// keyring and by the Preferences; never written to the settings file or the log.
class ProxyCredentials
{
public:
    // Where the password lives beyond this run, as far as the last keyring call told.
    enum class Storage { Unknown, Keyring, RunOnly };

    static QString password();
    static void setPassword(const QString &password);
    static Storage storage();
    static void setStorage(Storage storage);

private:
    static QString &stored();
    static Storage &storageState();
};
