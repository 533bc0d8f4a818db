#pragma once

#include "enginemgr/ytdlprelease.h"

#include <QObject>

#include <memory>

class CappedDownload;
class QIODevice;
class QNetworkAccessManager;
class QSaveFile;
class YtDlpSelfTest;
class YtDlpVerifier;

// Brings the managed yt-dlp to the newest published release: reads the latest-release
// document of the channel followed (YtDlpChannel: stable or nightly), checks the signature of the checksum list against
// the release key and the program's checksum against its line, writes the program under a
// temporary name into its own version folder, tries it, and only then switches. Any failure
// leaves the current version in use and no partial file behind. One run at a time per process.
class YtDlpUpdater : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        qint64 documentBytes = 1024 * 1024;
        qint64 checksumBytes = 1024 * 1024;
        qint64 programBytes = 64 * 1024 * 1024;
        int stallMs = 30 * 1000;
    };

    static QString defaultReleaseUrl();

    explicit YtDlpUpdater(QObject *parent);
    ~YtDlpUpdater() override;

    void setLimits(const Limits &limits) { mLimits = limits; }
    // The public key the checksum list must be signed with; yt-dlp's own by default.
    void setKeyFile(const QString &path) { mKeyFile = path; }

    bool isRunning() const { return mRunning; }
    // Running, and able to install a version (more than a look for the newest one).
    bool isUpdating() const { return mRunning && mMode != Mode::Check; }
    // Some updater of the process runs, if only to look for the newest version.
    static bool isAnyRunning();
    // Only looking for the newest version: an update asked for now continues this run.
    bool isChecking() const { return mRunning && mMode == Mode::Check; }
    // Only learns the newest version: latestFound, then finished.
    void checkLatest();
    // Installs the newest version when it is newer than the managed one. Automatic runs pass
    // over a version the user rolled back from. Asked while a check runs, the check goes on
    // as this update once the release document is in.
    void update(bool automatic = false);
    // Installs the newest release of the channel even when it is older than the managed
    // version: the way back from a nightly build to the stable releases, when the user asks.
    void installNewest();
    // Ends the run at once, with whatever it started (a self-test's processes included).
    void cancel();

    // Returns to the previous managed version, or from the only one to the system's yt-dlp;
    // message says what happened.
    static bool rollBack(QString *message);
    static bool canRollBack();

signals:
    // A run that can install began (also a look that an update joined); YtDlpUpdateEvents
    // tells the same for every updater of the process.
    void started();
    void latestFound(const QString &version);
    void stepChanged(const QString &text);
    void progressed(qint64 received, qint64 total);
    // Just before finished, when a new version became current.
    void installed(const QString &version);
    // One line for the user, also written to the log.
    void finished(bool ok, const QString &message);

private:
    enum class Mode { Check, Update, Automatic, Replace };

    void start(Mode mode);
    void announceStart();
    void onDocument(bool ok, const QString &error);
    void fetchChecksums();
    void fetchSignature();
    void verify();
    void fetchProgram();
    void onProgram(bool ok, const QString &error);
    void selfTest();
    void activate();
    void fail(const QString &error);
    void finish(bool ok, const QString &message);
    CappedDownload *download(const QUrl &url, qint64 maxBytes, QIODevice *sink = nullptr);
    void discardProgram();

    Limits mLimits;
    QString mKeyFile;
    Mode mMode = Mode::Update;
    bool mRunning = false;
    bool mInstalled = false;
    QNetworkAccessManager *mNetwork;
    CappedDownload *mDownload = nullptr;
    YtDlpVerifier *mVerifier = nullptr;
    YtDlpSelfTest *mSelfTest = nullptr;
    std::unique_ptr<QSaveFile> mProgramFile;
    bool mMadeFolder = false;
    YtDlpRelease mRelease;
    QByteArray mSums;
    QByteArray mSignature;
};
