#pragma once

#include <QObject>

#include <functional>

class DenoUpkeep;
class QTimer;
class YtDlpUpdater;

// The daily look for a newer yt-dlp: at most once a day (kEngine_LastCheck), only while the
// setting kEngine_AutoUpdate is on, no yt-dlp is set by the user and no download runs. Also
// learns, once at start, the JavaScript runtime and the version of the yt-dlp in use, which
// the jobs need for their options, and keeps that runtime (DenoUpkeep).
class YtDlpAutoUpdate : public QObject
{
    Q_OBJECT

public:
    explicit YtDlpAutoUpdate(QObject *parent);

    // downloadsRunning tells whether a download runs now; checked before every look.
    void start(std::function<bool()> downloadsRunning);
    void setDownloadsRunning(std::function<bool()> downloadsRunning);
    // Looks now when a look is due and allowed; true when it started one.
    bool checkIfDue();

    YtDlpUpdater *updater() const { return mUpdater; }
    DenoUpkeep *runtimeUpkeep() const { return mRuntimeUpkeep; }
    // The last line told, for the dialog.
    static QString lastLine();

signals:
    // An install or a failure, in one line for the user.
    void told(const QString &line);

private:
    void onFinished(bool ok, const QString &message);

    std::function<bool()> mDownloadsRunning;
    YtDlpUpdater *mUpdater;
    DenoUpkeep *mRuntimeUpkeep;
    QTimer *mTimer;
    bool mInstalled = false;
};
