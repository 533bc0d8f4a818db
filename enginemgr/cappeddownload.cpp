/*
 * Fetches one URL into a sink or into mBody, with limits on size, silence and redirect targets.
 * Data passes from onReadyRead through the size check to the hash and then to the store. Success
 * ends in onFinished and everything else in fail; both set mDone and emit finished, and whichever
 * comes first wins. mDone, mReceived and mHash are not reset in start, so an object serves one
 * download.
 */
#include "enginemgr/cappeddownload.h"

#include "enginemgr/ytdlprelease.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

CappedDownload::CappedDownload(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , mNetwork(network)
    , mStallTimer(new QTimer(this))
{
    mStallTimer->setSingleShot(true);
    connect(mStallTimer, &QTimer::timeout, this, [this] {
        fail(tr("The release server stopped sending (no data for %1 seconds): %2")
                 .arg(mStallTimer->interval() / 1000.0)
                 .arg(mUrl.toDisplayString()));
    });
}

CappedDownload::~CappedDownload()
{
    if (mReply) {
        // abort makes the reply emit finished, which must not reach an object that is being
        // destroyed.
        mReply->disconnect(this);
        mReply->abort();
        mReply->deleteLater();
    }
}

void CappedDownload::start(const QUrl &url, qint64 maxBytes, int stallMs, QIODevice *sink)
{
    mUrl = url;
    mMaxBytes = maxBytes;
    mSink = sink;
    if (!YtDlpRelease::isAllowedUrl(url)) {
        // Reported from the event loop, like every other end.
        QTimer::singleShot(0, this, [this] { fail(tr("Not an https address: %1").arg(mUrl.toDisplayString())); });
        return;
    }
    QNetworkRequest request(url);
    // With this policy the reply waits at each redirect until redirectAllowed is emitted, so every
    // hop passes the same test as the first address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tunavo"));
    request.setRawHeader("Accept", "application/vnd.github+json, application/octet-stream, */*");
    mReply = mNetwork->get(request);
    connect(mReply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        if (YtDlpRelease::isAllowedUrl(target))
            emit mReply->redirectAllowed();
        else
            fail(tr("The release server redirected to an address that is not https: %1").arg(target.toDisplayString()));
    });
    connect(mReply, &QNetworkReply::metaDataChanged, this, [this] {
        // A missing length reads as 0 and passes; the count in onReadyRead then enforces the
        // limit.
        const qint64 length = mReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (length > mMaxBytes)
            fail(tr("%1 is larger than the allowed %2 MB.").arg(mUrl.fileName()).arg(mMaxBytes / 1048576.0, 0, 'f', 1));
    });
    connect(mReply, &QNetworkReply::readyRead, this, &CappedDownload::onReadyRead);
    connect(mReply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
        emit progressed(mReceived, total);
    });
    connect(mReply, &QNetworkReply::finished, this, &CappedDownload::onFinished);
    mStallTimer->start(stallMs);
}

void CappedDownload::abort()
{
    fail(tr("Stopped."));
}

QByteArray CappedDownload::sha256Hex() const
{
    return mHash.result().toHex();
}

void CappedDownload::onReadyRead()
{
    if (mDone)
        return;
    // Restarts with the interval set in start, so the limit applies to each pause between data and
    // not to the whole download.
    mStallTimer->start();
    const QByteArray chunk = mReply->readAll();
    // An error page is no part of the file.
    if (mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400)
        return;
    mReceived += chunk.size();
    // Exactly mMaxBytes is still allowed. The check precedes hash and store, so the chunk that
    // goes over reaches neither.
    if (mReceived > mMaxBytes) {
        fail(tr("%1 is larger than the allowed %2 MB.").arg(mUrl.fileName()).arg(mMaxBytes / 1048576.0, 0, 'f', 1));
        return;
    }
    mHash.addData(chunk);
    if (!mSink) {
        mBody += chunk;
        return;
    }
    if (mSink->write(chunk) != chunk.size())
        fail(tr("Could not write the download: %1").arg(mSink->errorString()));
}

void CappedDownload::onFinished()
{
    if (mDone)
        return;
    // Data may still be waiting in the reply; taking it can itself fail, hence the second look at
    // mDone.
    onReadyRead();
    if (mDone)
        return;
    const int status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt also sets an error for HTTP failures: a 404 skips this branch and is reported with its
    // number below.
    if (mReply->error() != QNetworkReply::NoError && status < 400) {
        fail(tr("Could not reach the release server: %1").arg(mReply->errorString()));
        return;
    }
    if (status >= 400 || status == 0) {
        fail(tr("The release server answered HTTP %1 for %2").arg(status).arg(mUrl.toDisplayString()));
        return;
    }
    mDone = true;
    mStallTimer->stop();
    mReply->deleteLater();
    emit finished(true, QString());
}

void CappedDownload::fail(const QString &error)
{
    if (mDone)
        return;
    // Set before the abort and the signal, so that nothing they trigger can end the download a
    // second time.
    mDone = true;
    mStallTimer->stop();
    if (mReply) {
        mReply->disconnect(this);
        mReply->abort();
        mReply->deleteLater();
    }
    // Bytes already written to the sink stay there, for its owner to discard.
    mBody.clear();
    emit finished(false, error);
}
