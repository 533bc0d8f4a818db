#pragma once

#include <QSet>
#include <QString>

class YtDlpStore;

// Which managed yt-dlp versions running processes use, so that none is removed under a job:
// a yt-dlp started from a version's folder, or a downloader tool whose parameter file names
// one. Reads the process table of the system (/proc); finds nothing where there is none.
class YtDlpUsage
{
public:
    static QSet<QString> versionsInUse(const YtDlpStore &store);
    // The versions named by one process's arguments (NUL-separated, as /proc gives them).
    static QSet<QString> versionsIn(const YtDlpStore &store, const QByteArray &commandLine);
};
