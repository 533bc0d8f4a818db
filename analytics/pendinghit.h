#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QUrlQuery>

// One queued analytics hit: its parameters and when it was queued.
struct PendingHit
{
    QUrlQuery query;
    QDateTime time;
};

// Adds a parameter exactly as given (QUrlQuery would take "%41" for an encoded "A").
void addHitParameter(QUrlQuery &query, const QString &key, const QString &value);

// The POST body of a hit: "key=value" pairs joined by "&", every character outside the
// unreserved set percent-encoded as UTF-8. "+" is encoded too: in a form body it means a blank.
QByteArray hitBody(const QUrlQuery &query);
