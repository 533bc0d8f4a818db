#pragma once

#include "engine/tasks/failurecause.h"

#include <QList>
#include <QString>

// Which failed downloads are worth another try by themselves, how long each try waits and
// which site a page belongs to. Pure: the counts and the clock are the caller's.
class RetryPolicy
{
public:
    enum Reason { NoRetry, TooManyRequests, Stalled, ConnectionLost };
    static constexpr int kMaxRetries = 3;

    // Seconds to wait before retries 1, 2, 3; empty: 30 s, 2 min, then 8 min.
    explicit RetryPolicy(const QList<int> &waitSeconds = {});
    // The standard waits, or those of TUNAVO_RETRY_WAITS ("1,1,1" seconds) when it is valid.
    static RetryPolicy fromEnvironment();

    // What a failed run's cause says about trying again after a wait.
    static Reason reasonOf(const FailureCause &cause);
    // The same from the exception text, read by FailureCause's table.
    static Reason classify(const QString &failure) { return reasonOf(FailureCause::classify(failure)); }
    // The reason as the Downloading page shows it, translated.
    static QString reasonText(Reason reason);
    // The wait before retry number `retry` (from 1), in ms.
    qint64 waitMs(int retry) const;
    // The site a page belongs to, for holding back after a refusal: its host in lower case,
    // without "www."; empty when the address has no host.
    static QString siteKey(const QString &url);
    // "m:ss", rounded up to whole seconds.
    static QString countdownText(qint64 ms);

private:
    QList<int> mWaits;
};
