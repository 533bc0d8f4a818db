#include "convert/mediafolderscan.h"

#include "convert/mediaextensions.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent>

namespace {

// Files of a folder by name, then its sub-folders by name; QDir leaves hidden entries out.
void collectFolder(const QString &folder, QStringList *files)
{
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsLast);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            if (!entry.isSymLink())
                collectFolder(entry.filePath(), files);
        } else if (entry.isFile() && hasMediaFileExtension(entry.fileName())) {
            files->append(entry.filePath());
        }
    }
}

} // namespace

MediaFolderScan::Result MediaFolderScan::scan(const QStringList &paths)
{
    Result result;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const int before = result.files.size();
            collectFolder(info.absoluteFilePath(), &result.files);
            if (result.files.size() == before)
                result.unusable.append(path);
        } else if (info.isFile()) {
            // A file named on purpose is the probe's to judge, whatever its name.
            result.files.append(info.absoluteFilePath());
        } else {
            result.unusable.append(path);
        }
    }
    result.files.removeDuplicates();
    return result;
}

void MediaFolderScan::scanInBackground(const QStringList &paths, QObject *context,
                                       std::function<void(const Result &)> done)
{
    // The watcher belongs to the context: gone with it, it calls nothing.
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcher<Result>::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([paths] { return scan(paths); }));
}
