#pragma once

#include <QString>
#include <QStringList>

// Remembers the secrets of a job (a proxy password) so that no text the tool prints or logs
// ever carries them, not even inside an error message of a child process.
class SecretFilter
{
public:
    static void addSecret(const QString &secret);
    static QString redact(QString text);

private:
    static QStringList &secrets();
};
