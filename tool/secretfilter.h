#pragma once

#include <QString>
#include <QStringList>

// Remembers the secrets of a job (a proxy password) so that no error text the tool prints and
// no line it logs carries them, even when a child process quotes them. Structured values
// (progress, sizes, titles) are left alone: a short password must not mangle them.
class SecretFilter
{
public:
    static void addSecret(const QString &secret);
    static QString redact(QString text);

private:
    static QStringList &secrets();
};
