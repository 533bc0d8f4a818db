#pragma once

#include <QObject>

#include <functional>

class DenoUpkeep;
class QDate;
class QTimer;
class YtDlpUpdater;

// The daily look for a newer yt-dlp: at most once a day (kEngine_LastCheck), only while the
// setting kEngine_AutoUpdate is on, no yt-dlp is set by the user and no download runs. Also
// learns, once at start, the JavaScript runtime and the version of the yt-dlp in use, which
// the jobs need for their options, and keeps that runtime (DenoUpkeep).
//
// A start with no managed yt-dlp yet, or with one older than kStaleDays, looks at once, even
// when a look ended within the day and while downloads run: none has made progress yet, an
// update installs beside the version in use, and a running job keeps the program it started
// with. Other starts leave the first look two minutes later, once the start has settled.
class YtDlpAutoUpdate : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStaleDays = 60;

    explicit YtDlpAutoUpdate(QObject *parent);

    // downloadsRunning tells whether a download runs now; checked before every daily look.
    void start(std::function<bool()> downloadsRunning);
    void setDownloadsRunning(std::function<bool()> downloadsRunning);
    // Looks now when a look is due and allowed; true when it started one.
    bool checkIfDue();
    // Looks now whatever the time of the last look or the downloads, when automatic updates
    // are on and no yt-dlp is set by the user; true when a look runs (begun before or now).
    bool updateNow();
    // An update of this object's runs now; YtDlpUpdateEvents covers every updater.
    bool isRunning() const;

    // Whether a start with managedVersion current (empty: none) looks at once, on today.
    static bool isStale(const QString &managedVersion, const QDate &today);

    YtDlpUpdater *updater() const { return mUpdater; }
    DenoUpkeep *runtimeUpkeep() const { return mRuntimeUpkeep; }
    // The last line told, for the dialog.
    static QString lastLine();

signals:
    // An install or a failure, in one line for the user.
    void told(const QString &line);

private:
    bool mayUpdate() const;
    void onFinished(bool ok, const QString &message);

    std::function<bool()> mDownloadsRunning;
    YtDlpUpdater *mUpdater;
    DenoUpkeep *mRuntimeUpkeep;
    QTimer *mTimer;
    bool mInstalled = false;
};
