/*
 * Keeps one list of strings for the whole process, which addSecret fills and redact replaces with
 * "***", so a secret must be added before the first text that quotes it.
 */
#include "tool/secretfilter.h"

#include <QUrl>

QStringList &SecretFilter::secrets()
{
    static QStringList list;
    return list;
}

void SecretFilter::addSecret(const QString &secret)
{
    if (secret.isEmpty())
        return;
    secrets().append(secret);
    // The same secret as it appears inside a URL.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
    if (encoded != secret)
        secrets().append(encoded);
}

QString SecretFilter::redact(QString text)
{
    for (const QString &secret : secrets())
        text.replace(secret, QLatin1String("***"));
    return text;
}
