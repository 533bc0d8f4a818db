#pragma once

#include "enginemgr/denorelease.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>

class CappedDownload;
class DenoSelfTest;
class QNetworkAccessManager;
class QTemporaryFile;

// Installs the newest Deno for this machine, or brings the one Tunavo installed up to date:
// reads the latest-release document (the setting kEngine_JsRuntimeReleaseUrl), downloads the
// zip for this machine and the SHA-256 published beside it, checks the zip, unpacks the
// program with libarchive off the GUI thread into its own version folder, tries it, and only
// then switches. Any failure leaves the current state as it was and no partial file behind.
// One run at a time per process.
class DenoInstaller : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        qint64 documentBytes = 1024 * 1024;
        qint64 sumBytes = 64 * 1024;
        qint64 archiveBytes = 256 * 1024 * 1024;
        qint64 programBytes = 512 * 1024 * 1024;
        int stallMs = 30 * 1000;
    };

    explicit DenoInstaller(QObject *parent);
    ~DenoInstaller() override;

    void setLimits(const Limits &limits) { mLimits = limits; }

    bool isRunning() const { return mRunning; }
    // Installs the newest Deno when it is newer than the one installed (or none is). Automatic
    // runs pass over a version the user returned from.
    void install(bool automatic = false);

    // Returns to the previous Deno, or from the only one to the runtimes the system has;
    // message says what happened.
    static bool rollBack(QString *message);
    static bool canRollBack();

signals:
    void stepChanged(const QString &text);
    void progressed(qint64 received, qint64 total);
    // Just before finished, when a new version became current.
    void installed(const QString &version);
    // One line for the user, also written to the log.
    void finished(bool ok, const QString &message);

private:
    void onDocument(bool ok, const QString &error);
    void fetchSum();
    void fetchArchive();
    void onArchive(bool ok, const QString &error);
    void onUnpacked();
    void selfTest();
    void activate();
    void fail(const QString &error);
    void finish(bool ok, const QString &message);
    CappedDownload *download(const QUrl &url, qint64 maxBytes, QIODevice *sink = nullptr);
    void discardFolder();

    Limits mLimits;
    bool mAutomatic = false;
    bool mRunning = false;
    QNetworkAccessManager *mNetwork;
    CappedDownload *mDownload = nullptr;
    DenoSelfTest *mSelfTest = nullptr;
    QFutureWatcher<QString> *mUnpacking = nullptr;
    std::unique_ptr<QTemporaryFile> mArchive;
    bool mMadeFolder = false;
    DenoRelease mRelease;
    QByteArray mSum;
};
