/*
 * Loads, scales and keeps one cover picture per task. A call to cover returns at once with the
 * kept picture or the default one and, if the source is new, starts a load: local files go
 * straight to a pool thread, web addresses are downloaded first. The worker hands its images back
 * to decoded, which stores the pixmap and emits the signals. Entries are keyed by task pointer,
 * and a generation number ties a result to the load that asked for it, so late results for a
 * replaced or forgotten entry are dropped.
 */
#include "ui/widgets/covercache.h"

#include "engine/tasks/snifftask.h"
#include "sdk/process/backgroundthread.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

namespace {

// Fills size completely, keeping the aspect ratio, cutting the overflow evenly.
QImage coverImage(const QImage &image, const QSize &pixels)
{
    // The null image returned here is what decoded later treats as a failed load.
    if (image.isNull() || pixels.isEmpty())
        return QImage();
    const QImage scaled = image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // A 200x100 image wanted at 50x50 is scaled to 100x50, then x = 25 cuts 25 columns from either
    // side.
    const int x = (scaled.width() - pixels.width()) / 2;
    const int y = (scaled.height() - pixels.height()) / 2;
    return scaled.copy(x, y, pixels.width(), pixels.height());
}

qreal pixelRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

CoverCache *CoverCache::instance()
{
    // Created on first use and not deleted, so it lives until the process ends.
    static auto *cache = new CoverCache();
    return cache;
}

CoverCache::CoverCache(QObject *parent)
    : QObject(parent)
    , mNetwork(new QNetworkAccessManager(this))
{
    mNetwork->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QPixmap CoverCache::defaultCover(const QSize &size)
{
    static QHash<quint64, QPixmap> scaled;
    // Width fills the upper 32 bits and height the lower, so 40x30 and 30x40 get different keys.
    const quint64 key = (quint64(size.width()) << 32) | quint64(size.height());
    auto it = scaled.find(key);
    if (it == scaled.end()) {
        const qreal ratio = pixelRatio();
        QPixmap pixmap = QPixmap::fromImage(
            coverImage(QImage(QStringLiteral(":/tunavo-icon/default_cover.jpg")), size * ratio));
        // At ratio 2 a 50x50 cover holds 100x100 pixels; setting the ratio makes it draw at 50x50
        // again.
        pixmap.setDevicePixelRatio(ratio);
        it = scaled.insert(key, pixmap);
    }
    return *it;
}

CoverCache::Entry &CoverCache::entryOf(const SniffTask *task)
{
    auto it = mEntries.find(task);
    if (it == mEntries.end()) {
        it = mEntries.insert(task, Entry());
        // A task can go while its picture loads: its address may then come back for another.
        connect(task, &QObject::destroyed, this, [this, task] { forget(task); });
    }
    return *it;
}

QPixmap CoverCache::cover(const SniffTask *task, const QString &localPath, const QString &url,
                          const QSize &size, const QString &coverPath)
{
    if (!task)
        return defaultCover(size);
    // This reference is valid only until the hash changes, so later callbacks look the entry up
    // again.
    Entry &entry = entryOf(task);
    // The source is recorded when a load starts, so repeated calls while painting neither restart
    // it nor retry a failure. A new local path replaces a picture already held, whereas a URL is
    // used only while there is none.
    if (!localPath.isEmpty() && entry.source != localPath && !(entry.failed && entry.source == localPath))
        startLocal(task, entry, localPath, size, localPath != coverPath);
    else if (localPath.isEmpty() && !url.isEmpty() && entry.source != url && entry.pixmap.isNull())
        startRemote(task, entry, url, size);
    // Compares in logical units: 100x100 pixels at ratio 2 match a requested 50x50. Another size
    // is scaled from the kept pixmap without loading again.
    if (!entry.pixmap.isNull() && entry.pixmap.size() / entry.pixmap.devicePixelRatio() == size)
        return entry.pixmap;
    return entry.pixmap.isNull() ? defaultCover(size)
                                 : entry.pixmap.scaled(size * pixelRatio(), Qt::KeepAspectRatio);
}

bool CoverCache::hasCover(const SniffTask *task) const
{
    const auto it = mEntries.constFind(task);
    return it != mEntries.constEnd() && !it->pixmap.isNull();
}

void CoverCache::reload(const SniffTask *task)
{
    auto it = mEntries.find(task);
    // Clearing the source makes the next cover call see a changed one and load again. A pending
    // load is left alone so that it is not started twice.
    if (it != mEntries.end() && it->pixmap.isNull() && !it->pending)
        it->source.clear();
}

void CoverCache::forget(const SniffTask *task)
{
    // Loads still running find no entry when they finish and are dropped.
    mEntries.remove(task);
}

void CoverCache::startLocal(const SniffTask *task, Entry &entry, const QString &path, const QSize &size,
                            bool report)
{
    entry.source = path;
    entry.pending = true;
    entry.failed = false;
    // The counter is shared by the whole cache, so a new task at a reused address cannot match a
    // load started for the old one. The old pixmap stays visible until the new picture is decoded.
    entry.generation = ++mGeneration;
    decodeLater(task, entry.generation, QByteArray(), path, size, report);
}

void CoverCache::startRemote(const SniffTask *task, Entry &entry, const QString &url, const QSize &size)
{
    entry.source = url;
    entry.pending = true;
    entry.failed = false;
    entry.generation = ++mGeneration;
    const QUrl address(url);
    // Covers come from web pages: only web addresses are fetched, never local files.
    if (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")) {
        // With the source recorded and nothing pending, the refused address is not tried again
        // until reload clears it.
        entry.pending = false;
        entry.failed = true;
        return;
    }
    QNetworkReply *reply = mNetwork->get(QNetworkRequest(address));
    const quint64 generation = entry.generation;
    connect(reply, &QNetworkReply::finished, this, [this, reply, task, generation, size] {
        // Scheduled before the checks so that the early returns also release the reply.
        reply->deleteLater();
        const auto it = mEntries.constFind(task);
        if (it == mEntries.constEnd() || it->generation != generation)
            return;
        if (reply->error() != QNetworkReply::NoError) {
            mEntries[task].pending = false;
            mEntries[task].failed = true;
            return;
        }
        // An empty path tells the worker to decode the downloaded bytes instead of opening a file.
        decodeLater(task, generation, reply->readAll(), QString(), size, true);
    });
}

void CoverCache::decodeLater(const SniffTask *task, quint64 generation, const QByteArray &data,
                             const QString &path, const QSize &size, bool report)
{
    const QSize pixels = size * pixelRatio();
    QPointer<CoverCache> self(this);
    QThreadPool::globalInstance()->start([self, task, generation, data, path, pixels, report] {
        lowerThisThreadsPriority();
        QImage original = path.isEmpty() ? QImage::fromData(data) : QImage(path);
        const QImage scaled = coverImage(original, pixels);
        if (!report)
            original = QImage(); // nobody needs the full picture of a cover file
        if (!self)
            return;
        // Pixmaps belong to the GUI thread, so the worker passes plain images and the queued call
        // runs decoded in the cache's own thread.
        QMetaObject::invokeMethod(self.data(), [self, task, generation, original, scaled, report] {
            if (self)
                self->decoded(task, generation, original, scaled, report);
        }, Qt::QueuedConnection);
    });
}

void CoverCache::decoded(const SniffTask *task, quint64 generation, const QImage &original,
                         const QImage &scaled, bool report)
{
    auto it = mEntries.find(task);
    if (it == mEntries.end() || it->generation != generation)
        return;
    it->pending = false;
    // A failed decode leaves an earlier pixmap in place.
    if (scaled.isNull()) {
        it->failed = true;
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(scaled);
    pixmap.setDevicePixelRatio(pixelRatio());
    it->pixmap = pixmap;
    // Copied before emitting, because a slot may change the hash and leave the iterator invalid.
    const QString url = it->source;
    emit coverChanged(task);
    if (report)
        emit pictureArrived(task, original, url);
}
