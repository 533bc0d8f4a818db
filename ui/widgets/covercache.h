#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSize>

class QNetworkAccessManager;
class QNetworkReply;
class SniffTask;

// The cover pictures of all task rows. One network access manager serves every row; a picture
// is fetched only when a row in view asks for it, decoded and scaled off the GUI thread, and
// kept at the row's size. Until it arrives the shared default cover stands in.
class CoverCache : public QObject
{
    Q_OBJECT

public:
    static CoverCache *instance();
    explicit CoverCache(QObject *parent = nullptr);

    // The task's cover at size, from its local file when there is one, else from the URL.
    // A local picture other than coverPath is reported through pictureArrived as well.
    // Starts loading what is missing and returns the default cover meanwhile.
    QPixmap cover(const SniffTask *task, const QString &localPath, const QString &url, const QSize &size,
                  const QString &coverPath = QString());
    // Whether the task has a picture of its own (not the default cover).
    bool hasCover(const SniffTask *task) const;
    // Forgets a failed or missing picture so that the next request tries again.
    void reload(const SniffTask *task);
    void forget(const SniffTask *task);
    QPixmap defaultCover(const QSize &size);

signals:
    void coverChanged(const SniffTask *task);
    // A picture arrived from a source other than the task's cover file (a URL or a thumbnail
    // in the task's temporary folder): the task may keep it as its cover file.
    void pictureArrived(const SniffTask *task, const QImage &image, const QString &source);

private:
    struct Entry
    {
        QString source;      // local path or URL the picture comes from
        QPixmap pixmap;
        bool pending = false;
        bool failed = false;
        quint64 generation = 0;
    };

    void startLocal(const SniffTask *task, Entry &entry, const QString &path, const QSize &size,
                    bool report);
    void startRemote(const SniffTask *task, Entry &entry, const QString &url, const QSize &size);
    void decodeLater(const SniffTask *task, quint64 generation, const QByteArray &data,
                     const QString &path, const QSize &size, bool report);
    void decoded(const SniffTask *task, quint64 generation, const QImage &original,
                 const QImage &scaled, bool report);
    Entry &entryOf(const SniffTask *task);

    QNetworkAccessManager *mNetwork = nullptr;
    QHash<const SniffTask *, Entry> mEntries;
    quint64 mGeneration = 0;
};
