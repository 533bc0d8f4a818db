#pragma once

#include <QObject>

// One place in the process that tells when a yt-dlp update that can install a new version
// starts and ends, whoever asked for it (the daily check, the "Download engine" dialog, a
// download that failed on an outdated yt-dlp). A mere look for the newest version is not one.
// Lives on the GUI thread, like every updater.
class YtDlpUpdateEvents : public QObject
{
    Q_OBJECT

public:
    static YtDlpUpdateEvents *instance();

    bool isUpdating() const { return mUpdating; }

    // Called by the updater only.
    void reportStarted();
    void reportEnded(bool installed);

signals:
    void started();
    // installed: a new version became current; the next job runs it.
    void ended(bool installed);

private:
    YtDlpUpdateEvents() = default;

    bool mUpdating = false;
};
