/*
 * Fetches one small answer over HTTP and gives up as soon as a limit is passed. start() arms the
 * timer and connects the reply; the timeout, the redirect and size checks and the normal finish
 * all lead to end(), where mRunning lets only the first through. start() does not drop an earlier
 * reply, so a running request must finish or be aborted before the next one.
 */
#include "tool/lookup/cappedget.h"

#include "app/version.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
constexpr int kMaxRedirects = 3;
}

CappedGet::CappedGet(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , mNetwork(network)
    , mTimeout(new QTimer(this))
{
    mTimeout->setSingleShot(true);
    connect(mTimeout, &QTimer::timeout, this, [this] {
        end(0, QStringLiteral("no answer within %1 s").arg(mTimeout->interval() / 1000.0));
    });
}

CappedGet::~CappedGet()
{
    dropReply();
}

bool CappedGet::isAllowedService(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

QString CappedGet::userAgent()
{
    return QStringLiteral("Tunavo/%1 (%2)").arg(kAppVersion, kAppHomepage);
}

void CappedGet::start(const QUrl &url, int timeoutMs, qint64 maxBytes)
{
    mBody.clear();
    mMaxBytes = maxBytes;
    mRunning = true;
    mTimeout->start(timeoutMs);
    if (!isAllowedService(url)) {
        // Deferred so that the caller is not called back from inside start(). An abort() before
        // then clears mRunning, and end() does nothing.
        QTimer::singleShot(0, this, [this, url] {
            end(0, QStringLiteral("not an https address: ") + url.toDisplayString());
        });
        return;
    }
    QNetworkRequest request(url);
    // With this policy Qt waits for redirectAllowed() at each redirect, so every target is checked
    // before it is requested.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setRawHeader("Accept", "application/json");
    mReply = mNetwork->get(request);
    connect(mReply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        if (isAllowedService(target))
            emit mReply->redirectAllowed();
        else
            end(0, QStringLiteral("redirected to an address that is not https: ") + target.toDisplayString());
    });
    connect(mReply, &QNetworkReply::metaDataChanged, this, [this] {
        // A missing length header reads as 0 and passes, which is why onReadyRead() counts the
        // bytes as well.
        if (mReply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > mMaxBytes)
            end(0, QStringLiteral("the answer is larger than %1 KB").arg(mMaxBytes / 1024));
    });
    connect(mReply, &QNetworkReply::readyRead, this, &CappedGet::onReadyRead);
    connect(mReply, &QNetworkReply::finished, this, &CappedGet::onFinished);
}

void CappedGet::abort()
{
    mRunning = false;
    mTimeout->stop();
    dropReply();
}

void CappedGet::onReadyRead()
{
    if (!mRunning || !mReply)
        return;
    mBody += mReply->readAll();
    if (mBody.size() > mMaxBytes)
        end(0, QStringLiteral("the answer is larger than %1 KB").arg(mMaxBytes / 1024));
}

void CappedGet::onFinished()
{
    if (!mRunning || !mReply)
        return;
    // Takes in what is still unread; that can pass the size limit and end the request, hence the
    // second check.
    onReadyRead();
    if (!mRunning)
        return;
    const int status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        return end(0, mReply->errorString());
    if (status < 200 || status >= 300)
        mBody.clear();
    end(status, QString());
}

void CappedGet::end(int status, const QString &error)
{
    if (!mRunning)
        return;
    mRunning = false;
    mTimeout->stop();
    // Dropped before the signal, so a handler may call start() again at once.
    dropReply();
    const QByteArray body = error.isEmpty() ? mBody : QByteArray();
    mBody.clear();
    emit finished(status, body, error);
}

void CappedGet::dropReply()
{
    if (!mReply)
        return;
    // abort() emits finished on the reply straight away, which would come back into onFinished()
    // if still connected.
    mReply->disconnect(this);
    mReply->abort();
    mReply->deleteLater();
    mReply = nullptr;
}
