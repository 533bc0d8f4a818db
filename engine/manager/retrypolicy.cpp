#include "engine/manager/retrypolicy.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QList<int> kStandardWaits{30, 120, 480};

// How yt-dlp, Python and the tool word a connection that broke off.
const char *const kConnectionLost[] = {
    "connection reset", "connection aborted", "connection broken", "remote end closed connection",
    "incompleteread", "incomplete read", "timed out", "network is unreachable",
};

} // namespace

RetryPolicy::RetryPolicy(const QList<int> &waitSeconds)
    : mWaits(waitSeconds.isEmpty() ? kStandardWaits : waitSeconds)
{
}

RetryPolicy RetryPolicy::fromEnvironment()
{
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

RetryPolicy::Reason RetryPolicy::classify(const QString &failure)
{
    if (failure.contains(QLatin1String("HTTP Error 429"), Qt::CaseInsensitive)
        || failure.contains(QLatin1String("Too Many Requests"), Qt::CaseInsensitive))
        return TooManyRequests;
    if (failure.startsWith(QLatin1String("The download stalled")))
        return Stalled;
    // Any other answer of the server is its last word: a missing page does not come back.
    static const QRegularExpression httpError(QStringLiteral("HTTP Error \\d{3}"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (httpError.match(failure).hasMatch())
        return NoRetry;
    for (const char *words : kConnectionLost) {
        if (failure.contains(QLatin1String(words), Qt::CaseInsensitive))
            return ConnectionLost;
    }
    return NoRetry;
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
    const qint64 seconds = (qMax<qint64>(0, ms) + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
