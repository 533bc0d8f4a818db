/*
 * Runs RFImageView against a local HTTP server that answers with generated pictures and records
 * each requested path. A case loads an address, waits for a signal or a recorded request, then
 * compares the picture, the loaded state and the list of requests. The server is shared by the
 * cases, so init empties its list and sets the standard answers before each one. Replies arrive
 * through the event loop, which is why results are awaited with the QTRY macros.
 */
#include "tests/common/testenvironment.h"
#include "tests/ui/widgets/localhttpserver.h"
#include "ui/widgets/rfimageview.h"

#include <QApplication>
#include <QBuffer>

#include <memory>
#include <QImage>
#include <QNetworkAccessManager>

namespace {

QByteArray pngOf(const QColor &color)
{
    QImage image(40, 24, QImage::Format_RGB32);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

QColor centreOf(const RFImageView &view)
{
    const QImage image = view.pixmap().toImage();
    // An invalid colour equals none of the expected ones, so a view without a picture fails the
    // comparison instead of having a pixel read from a null image.
    return image.isNull() ? QColor() : QColor(image.pixel(image.width() / 2, image.height() / 2));
}

// Replies the view has handled: the spy hears each one after the view's own handler.
std::unique_ptr<QSignalSpy> handledReplies(RFImageView &view)
{
    // The manager is found as a child of the view, so it must exist as soon as the view is
    // constructed. Qt calls receivers in the order they were connected, so the spy comes after a
    // handler the view connected earlier.
    auto *network = view.findChild<QNetworkAccessManager *>();
    return std::make_unique<QSignalSpy>(network, &QNetworkAccessManager::finished);
}

void unsetProxyEnvironment()
{
    // Both spellings are cleared because programs differ in which one they read. A proxy
    // configured on the machine could otherwise take requests meant for the local server.
    for (const char *name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                             "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
}

} // namespace

class TestRFImageView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        unsetProxyEnvironment();
        mServer.requests.clear();
        mServer.set("/red.png", {200, pngOf(Qt::red), "image/png"});
        mServer.set("/blue.png", {200, pngOf(Qt::blue), "image/png"});
        // The status and type claim a good picture, so the transfer succeeds and only decoding can
        // fail, unlike the 404 row.
        mServer.set("/garbage.png", {200, "this is not an image", "image/png"});
        QVERIFY(mServer.isListening());
    }

    void loadsImage()
    {
        RFImageView view;
        view.resize(100, 60);
        QCOMPARE(view.sizeHint(), QSize(100, 60));
        QSignalSpy downloaded(&view, &RFImageView::imageDownloaded);
        view.load(mServer.url(QStringLiteral("/red.png")));
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, 20000);
        QCOMPARE(downloaded.first().at(1).toString(), mServer.url(QStringLiteral("/red.png")));
        QCOMPARE(downloaded.first().at(0).value<QPixmap>().size(), QSize(40, 24));
        QVERIFY(view.isLoaded());
        QCOMPARE(centreOf(view), QColor(Qt::red));
        QCOMPARE(mServer.requests, QList<QByteArray>{"/red.png"});
    }

    // A failed or undecodable download keeps the picture and emits nothing; the view tries the
    // address again when asked.
    void failuresKeepPicture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("404") << QStringLiteral("/missing.png");
        QTest::newRow("not an image") << QStringLiteral("/garbage.png");
    }

    void failuresKeepPicture()
    {
        QFETCH(QString, path);
        RFImageView view;
        view.resize(100, 60);
        QPixmap previous(100, 60);
        previous.fill(Qt::green);
        // The view gets a green picture beforehand so that a failed load which cleared or replaced
        // it would show in the centre pixel.
        view.setPixmap(previous);
        QSignalSpy downloaded(&view, &RFImageView::imageDownloaded);
        const auto handled = handledReplies(view);

        view.load(mServer.url(path));
        // A failure emits nothing on the view, so there is no signal of its own to wait for. Only
        // after the reply has been handled does a download count of 0 mean anything.
        QTRY_COMPARE_WITH_TIMEOUT(handled->count(), 1, 20000);
        QCOMPARE(mServer.requests.size(), 1);
        QCOMPARE(downloaded.count(), 0);
        QVERIFY(!view.isLoaded());
        QCOMPARE(centreOf(view), QColor(Qt::green));

        view.reloadIfNeeded();
        QTRY_COMPARE_WITH_TIMEOUT(mServer.requests.size(), 2, 20000);
        QCOMPARE(mServer.requests.at(1), path.toLatin1());
    }

    void reloadIfNeededSkipsLoadedOrEmpty()
    {
        RFImageView view;
        view.reloadIfNeeded(); // no address yet: no request
        view.load(mServer.url(QStringLiteral("/red.png")));
        QTRY_VERIFY_WITH_TIMEOUT(view.isLoaded(), 20000);
        // The view is loaded, so this must send nothing. A stray request would appear as a second
        // /red.png in the list, which is compared only after the blue picture has arrived.
        view.reloadIfNeeded();
        view.load(mServer.url(QStringLiteral("/blue.png")));
        QTRY_COMPARE_WITH_TIMEOUT(centreOf(view), QColor(Qt::blue), 20000);
        // The parentheses keep the comma inside the braces from being taken as a separator of
        // macro arguments.
        QCOMPARE(mServer.requests, (QList<QByteArray>{"/red.png", "/blue.png"}));
    }

    // Only the latest address may set the picture, whatever order the replies come in.
    void staleReplyIgnored()
    {
        RFImageView view;
        view.resize(100, 60);
        QSignalSpy downloaded(&view, &RFImageView::imageDownloaded);
        const auto handled = handledReplies(view);
        view.load(mServer.url(QStringLiteral("/red.png")));
        view.load(mServer.url(QStringLiteral("/blue.png")));
        // QNetworkAccessManager reports finished for an aborted reply too, so two are expected
        // even if the second load cancels the first. Waiting for both gives the red reply its
        // chance to do harm before the downloads are counted.
        QTRY_COMPARE_WITH_TIMEOUT(handled->count(), 2, 20000);
        QCOMPARE(downloaded.count(), 1);
        QCOMPARE(downloaded.first().at(1).toString(), mServer.url(QStringLiteral("/blue.png")));
        QCOMPARE(centreOf(view), QColor(Qt::blue));
    }

    // The environment's proxy carries the request: the test server plays the proxy and gets
    // the full address of a host that does not exist.
    void usesSystemProxy()
    {
        const QByteArray remote = "http://covers.invalid/cover.png";
        mServer.set(remote, {200, pngOf(Qt::red), "image/png"});
        qputenv("http_proxy", QStringLiteral("127.0.0.1:%1").arg(mServer.serverPort()).toLatin1());
        RFImageView view;
        // The variable exists only while the view is constructed and is gone before load, so the
        // case passes only if the view takes up its proxy in the constructor.
        unsetProxyEnvironment();
        QSignalSpy downloaded(&view, &RFImageView::imageDownloaded);
        view.load(QString::fromLatin1(remote));
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, 20000);
        QCOMPARE(mServer.requests, QList<QByteArray>{remote});
    }

private:
    LocalHttpServer mServer;
};

TUNAVO_TEST_MAIN_WIDGETS(TestRFImageView)
#include "tst_rfimageview.moc"
