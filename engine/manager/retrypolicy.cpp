/*
 * Decides whether a failed task is worth another try, how long to wait first, and how the reason
 * and countdown read. A failure's cause becomes a reason, and the retry's number picks a wait from
 * mWaits, which the constructor never leaves empty.
 */
#include "engine/manager/retrypolicy.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

const QList<int> kStandardWaits{30, 120, 480};

} // namespace

RetryPolicy::RetryPolicy(const QList<int> &waitSeconds)
    : mWaits(waitSeconds.isEmpty() ? kStandardWaits : waitSeconds)
{
}

RetryPolicy RetryPolicy::fromEnvironment()
{
    // An unset variable splits into one empty part, which is no number, so the default policy
    // applies. One bad entry, as in "30,x", discards the whole list.
    const QStringList parts = QString::fromLocal8Bit(qgetenv("TUNAVO_RETRY_WAITS")).split(QLatin1Char(','));
    QList<int> waits;
    for (const QString &part : parts) {
        bool ok = false;
        const int seconds = part.trimmed().toInt(&ok);
        if (!ok || seconds < 0)
            return RetryPolicy();
        waits += seconds;
    }
    return RetryPolicy(waits);
}

RetryPolicy::Reason RetryPolicy::reasonOf(const FailureCause &cause)
{
    switch (cause.cause()) {
    case FailureCause::TooManyRequests:
        return TooManyRequests;
    case FailureCause::Stalled:
        return Stalled;
    case FailureCause::ConnectionLost:
        return ConnectionLost;
    default:
        return NoRetry;
    }
}

QString RetryPolicy::reasonText(Reason reason)
{
    switch (reason) {
    case TooManyRequests:
        return QCoreApplication::translate("QObject", "429 Too Many Requests");
    case Stalled:
        return QCoreApplication::translate("QObject", "stalled");
    case ConnectionLost:
        return QCoreApplication::translate("QObject", "connection lost");
    case NoRetry:
        break;
    }
    return QString();
}

qint64 RetryPolicy::waitMs(int retry) const
{
    // Retries count from 1, and those past the end repeat the last wait: with 30, 120, 480, retry
    // 5 gives 480000 ms.
    return qint64(mWaits.value(qBound(1, retry, mWaits.size()) - 1)) * 1000;
}

QString RetryPolicy::siteKey(const QString &url)
{
    QString host = QUrl(url).host().toLower();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return host;
}

QString RetryPolicy::countdownText(qint64 ms)
{
    // Rounds up, so 1 ms still shows "0:01" and 61001 ms shows "1:02"; zero appears only when the
    // wait is over.
    const qint64 seconds = (qMax<qint64>(0, ms) + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
