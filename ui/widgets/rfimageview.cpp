/*
 * Fetches a picture by URL and shows it cropped to the inside of the frame. load() remembers the
 * URL and sends the request; the manager's finished signal brings the reply to onReplyFinished(),
 * which checks it against that URL, shows the picture and announces it. Until a download has
 * succeeded, reloadIfNeeded() can repeat the request.
 */
#include "ui/widgets/rfimageview.h"

#include "app/systemhelpers.h"
#include "ui/widgets/desktophelpers.h"
#include "ui/widgets/pixmaphelpers.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// "host:port" (or a bare host, port 80) as an HTTP proxy.
QNetworkProxy proxyFrom(const QString &hostAndPort)
{
    const int colon = hostAndPort.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    // "proxy:8080" gives port 8080. With no colon, a leading colon or no number after it, ok stays
    // false and the whole text becomes the host.
    const int port = colon > 0 ? hostAndPort.mid(colon + 1).toInt(&ok) : 0;
    if (!ok)
        return QNetworkProxy(QNetworkProxy::HttpProxy, hostAndPort, 80);
    return QNetworkProxy(QNetworkProxy::HttpProxy, hostAndPort.left(colon), quint16(port));
}

} // namespace

RFImageView::RFImageView(QWidget *parent)
    : QFrame(parent)
    , mLabel(new QLabel(this))
    , mNetwork(new QNetworkAccessManager(this))
{
    const QString proxy = systemProxy();
    if (!proxy.isEmpty())
        mNetwork->setProxy(proxyFrom(proxy));
    connect(mNetwork, &QNetworkAccessManager::finished, this, &RFImageView::onReplyFinished);

    mLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    mLabel->setScaledContents(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mLabel);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
}

QSize RFImageView::sizeHint() const
{
    return QSize(100, 60);
}

void RFImageView::load(const QString &url)
{
    // Stored before the request goes out, because onReplyFinished() accepts only a reply whose
    // request matches it.
    mUrl = url;
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    mNetwork->get(request);
}

void RFImageView::reloadIfNeeded()
{
    if (!mUrl.isEmpty() && !mLoaded)
        load(mUrl);
}

void RFImageView::setPixmap(const QPixmap &pixmap)
{
    // The picture fills the inside of the frame exactly, at the screen's pixel density.
    QSize inside = contentsRect().size();
    // Before a layout has given the view a size, the hint of 100x60 stands in.
    if (inside.isEmpty())
        inside = sizeHint();
    mLabel->setPixmap(coverPixmap(pixmap, inside, screenScale()));
}

QPixmap RFImageView::pixmap() const
{
    return mLabel->pixmap(Qt::ReturnByValue);
}

void RFImageView::onReplyFinished(QNetworkReply *reply)
{
    // Deletion is deferred, so the reply can still be read below, and asking for it first covers
    // the early returns too.
    reply->deleteLater();
    // A reply for an address that was replaced meanwhile must not overwrite the newer picture.
    if (reply->error() != QNetworkReply::NoError || reply->request().url() != QUrl(mUrl))
        return;
    QPixmap pixmap;
    if (!pixmap.loadFromData(reply->readAll()) || pixmap.isNull())
        return;
    setPixmap(pixmap);
    // Set only by a download, so a picture given through setPixmap() does not keep
    // reloadIfNeeded() from fetching.
    mLoaded = true;
    // Listeners get the picture as downloaded, not the cropped copy in the label.
    emit imageDownloaded(pixmap, mUrl);
}
