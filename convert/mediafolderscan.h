#pragma once

#include <QStringList>

#include <functional>

class QObject;

// Turns paths handed to the conversion intake (files, and folders dropped or opened) into the
// files to probe. A folder gives its media files, sub-folders included but not hidden ones
// nor folders reached through a link, so a scan always ends. What names no usable file (gone,
// a device, a folder without media) is kept apart for the user to hear of.
class MediaFolderScan
{
public:
    struct Result
    {
        QStringList files;
        QStringList unusable;
    };

    // Reads the disk: on a worker thread, or in tests.
    static Result scan(const QStringList &paths);
    // Scans on a worker of the global pool and calls done on context's thread; never when
    // context is gone by then.
    static void scanInBackground(const QStringList &paths, QObject *context, std::function<void(const Result &)> done);
};
