/*
 * Keeps the password and its storage state in two function-local statics, created on first use.
 * The private accessors return references to them, so the setters overwrite what the getters copy
 * out.
 */
#include "app/proxycredentials.h"

QString ProxyCredentials::password()
{
    return stored();
}

void ProxyCredentials::setPassword(const QString &password)
{
    stored() = password;
}

ProxyCredentials::Storage ProxyCredentials::storage()
{
    return storageState();
}

void ProxyCredentials::setStorage(Storage storage)
{
    storageState() = storage;
}

QString &ProxyCredentials::stored()
{
    static QString password;
    return password;
}

ProxyCredentials::Storage &ProxyCredentials::storageState()
{
    static Storage storage = Storage::Unknown;
    return storage;
}
