/*
 * Runs an installation as a chain of asynchronous steps: release document, checksum, archive,
 * unpacking, self-test, switch. Each step starts the next from its own completion signal and
 * passes data on through mRelease, mSum and mArchive. A run that has begun ends in finish, and an
 * error goes through fail, which first removes what the run wrote. The store's current version
 * changes only in activate, after the self-test has passed. sAnyRunning spans all installers of
 * the process and also blocks rollBack.
 */
#include "enginemgr/denoinstaller.h"

#include "app/settingskeys.h"
#include "enginemgr/cappeddownload.h"
#include "enginemgr/denoselftest.h"
#include "enginemgr/denostore.h"
#include "enginemgr/denounpacker.h"
#include "enginemgr/ytdlprelease.h"
#include "enginemgr/ytdlpusage.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// Two runs would race for the same folders and the state file.
bool sAnyRunning = false;
} // namespace

DenoInstaller::DenoInstaller(QObject *parent)
    : QObject(parent)
    , mNetwork(new QNetworkAccessManager(this))
{
}

DenoInstaller::~DenoInstaller()
{
    // Only the installer that owns the run may release the flag; an idle one destroyed meanwhile
    // must not unlock another's run.
    if (mRunning)
        sAnyRunning = false;
    // An unpacking under way finishes on its own: its file is never switched to, and the next
    // pruning removes its folder.
    if (mUnpacking)
        mUnpacking->disconnect(this);
}

// Replaces the transfer held in mDownload and starts the next. A completed transfer stays in
// mDownload, so its handler can still read the body or the hash; the handler must do so before it
// asks for another download.
CappedDownload *DenoInstaller::download(const QUrl &url, qint64 maxBytes, QIODevice *sink)
{
    if (mDownload) {
        // Called from the previous transfer's own signal: it goes once that returns.
        mDownload->disconnect(this);
        mDownload->deleteLater();
    }
    mDownload = new CappedDownload(mNetwork, this);
    mDownload->start(url, maxBytes, mLimits.stallMs, sink);
    return mDownload;
}

void DenoInstaller::install(bool automatic)
{
    // A second call on the same installer is ignored without a signal, since the finished of the
    // running installation is still to come. Another installer gets its own refusal below.
    if (mRunning)
        return;
    if (sAnyRunning) {
        emit finished(false, tr("Deno is already being installed."));
        return;
    }
    sAnyRunning = mRunning = true;
    mAutomatic = automatic;
    // Clearing the release keeps an early fail from discarding the version of an earlier run:
    // discardFolder does nothing while mRelease is invalid.
    mRelease = DenoRelease();
    const QString archive = DenoRelease::archiveName();
    if (archive.isEmpty())
        return fail(tr("Deno publishes no build for this machine (%1).").arg(QSysInfo::currentCpuArchitecture()));
    const QUrl url(QSettings().value(kEngine_JsRuntimeReleaseUrl, kEngine_JsRuntimeReleaseUrl_Standard).toString());
    emit stepChanged(tr("Looking for the newest Deno..."));
    connect(download(url, mLimits.documentBytes), &CappedDownload::finished, this, &DenoInstaller::onDocument);
}

void DenoInstaller::onDocument(bool ok, const QString &error)
{
    if (!ok)
        return fail(error);
    QString problem;
    mRelease = DenoRelease::fromJson(mDownload->body(), DenoRelease::archiveName(), &problem);
    if (!mRelease.isValid())
        return fail(problem);
    const DenoStore store;
    // An equal or older release ends the run as a success: with 2.5.6 installed, a published 2.5.6
    // or 2.5.5 downloads nothing more.
    if (!store.current().isEmpty() && YtDlpRelease::compareVersions(mRelease.version, store.current()) <= 0)
        return finish(true, tr("Deno %1 is up to date.").arg(store.current()));
    // Only the declined version itself is passed over. A later release is installed automatically
    // again, and a run that is not automatic installs even the declined one.
    if (mAutomatic && mRelease.version == store.declined())
        return finish(true, tr("Deno %1 is left out: you returned from it.").arg(mRelease.version));
    fetchSum();
}

// The checksum comes before the archive, so a missing or unreadable one ends the run before the
// large transfer begins.
void DenoInstaller::fetchSum()
{
    emit stepChanged(tr("Downloading Deno %1...").arg(mRelease.version));
    connect(download(mRelease.sumUrl, mLimits.sumBytes), &CappedDownload::finished, this,
            [this](bool ok, const QString &error) {
                if (!ok)
                    return fail(error);
                mSum = DenoRelease::checksumFor(mDownload->body(), mRelease.archive);
                if (mSum.isEmpty())
                    return fail(tr("The published checksum of %1 cannot be read.").arg(mRelease.archive));
                fetchArchive();
            });
}

void DenoInstaller::fetchArchive()
{
    const QString root = DenoStore().root();
    // The temporary file lies in the store's root and is deleted with its object, so resetting
    // mArchive is all the cleaning up it needs. The folder must exist before open, which creates
    // the file there.
    mArchive = std::make_unique<QTemporaryFile>(QDir(root).filePath(QStringLiteral(".download-XXXXXX.zip")));
    if (!QDir().mkpath(root) || !mArchive->open())
        return fail(tr("Cannot write to %1: %2").arg(root, mArchive->errorString()));
    CappedDownload *transfer = download(mRelease.archiveUrl, mLimits.archiveBytes, mArchive.get());
    connect(transfer, &CappedDownload::progressed, this, &DenoInstaller::progressed);
    connect(transfer, &CappedDownload::finished, this, &DenoInstaller::onArchive);
}

void DenoInstaller::onArchive(bool ok, const QString &error)
{
    if (!ok)
        return fail(error);
    // The hash was summed while the bytes arrived, so the file need not be read again. The
    // comparison comes before unpacking, so nothing from a mismatched archive is written to the
    // version folder.
    if (mDownload->sha256Hex() != mSum)
        return fail(tr("The downloaded Deno does not match its published checksum."));
    // The unpacker opens the archive by name, so bytes still in this object's buffer would be
    // missing from what it reads.
    if (!mArchive->flush())
        return fail(tr("Cannot write to %1: %2").arg(mArchive->fileName(), mArchive->errorString()));
    const DenoStore store;
    const QString program = store.programPath(mRelease.version);
    const QString folder = QFileInfo(program).path();
    // Must be noted before mkpath, after which a new folder cannot be told from an old one.
    // discardFolder removes the folder only if this run made it.
    mMadeFolder = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder))
        return fail(tr("Cannot write to %1.").arg(folder));
    emit stepChanged(tr("Unpacking Deno %1...").arg(mRelease.version));
    mUnpacking = new QFutureWatcher<QString>(this);
    connect(mUnpacking, &QFutureWatcher<QString>::finished, this, &DenoInstaller::onUnpacked);
    const QString archive = mArchive->fileName();
    const QString name = store.programName();
    const qint64 maxBytes = mLimits.programBytes;
    // The worker gets copies of all it needs and no pointer to the installer, so it can outlive
    // it. An empty result stands for success, any other text is the error to show.
    mUnpacking->setFuture(QtConcurrent::run([archive, name, program, maxBytes] {
        QString problem;
        return DenoUnpacker::unpack(archive, name, program, maxBytes, &problem) ? QString() : problem;
    }));
}

void DenoInstaller::onUnpacked()
{
    const QString problem = mUnpacking->result();
    mUnpacking->deleteLater();
    mUnpacking = nullptr;
    // The worker is done with the zip here, so it is deleted before the self-test starts.
    mArchive.reset();
    if (!problem.isEmpty())
        return fail(problem);
    selfTest();
}

void DenoInstaller::selfTest()
{
    emit stepChanged(tr("Trying Deno %1...").arg(mRelease.version));
    mSelfTest = new DenoSelfTest(this);
    connect(mSelfTest, &DenoSelfTest::finished, this, [this](bool ok, const QString &error) {
        mSelfTest->deleteLater();
        // Cleared before fail or activate, because both lead to finish, which deletes mSelfTest at
        // once. That would destroy the test while it is still emitting this signal.
        mSelfTest = nullptr;
        if (!ok)
            return fail(error);
        activate();
    });
    mSelfTest->run(DenoStore().programPath(mRelease.version), mRelease.version);
}

void DenoInstaller::activate()
{
    DenoStore store;
    QString error;
    if (!store.switchTo(mRelease.version, &error))
        return fail(error);
    // The folder now holds the current version, so it no longer counts as something to clean up.
    // Pruning follows the switch and is told which versions are in use.
    mMadeFolder = false;
    store.prune(YtDlpUsage::versionsInUse(store));
    emit installed(mRelease.version);
    finish(true, tr("Deno %1 is installed and in use as the JavaScript runtime.").arg(mRelease.version));
}

void DenoInstaller::discardFolder()
{
    mArchive.reset();
    if (!mRelease.isValid())
        return;
    // A version that is current or previous is never touched; a folder this run made goes whole.
    const DenoStore store;
    store.discard(mRelease.version);
    // rmdir removes only an empty folder, so the store has to discard the version's contents
    // first.
    if (mMadeFolder)
        QDir().rmdir(QFileInfo(store.programPath(mRelease.version)).path());
    mMadeFolder = false;
}

void DenoInstaller::fail(const QString &error)
{
    // The order matters: finish resets mMadeFolder, which discardFolder still needs to know whose
    // folder it is.
    discardFolder();
    const QString current = DenoStore().current();
    finish(false, current.isEmpty() ? tr("Deno not installed: %1").arg(error)
                                    : tr("Deno not updated, %1 stays in use: %2").arg(current, error));
}

void DenoInstaller::finish(bool ok, const QString &message)
{
    if (mDownload) {
        mDownload->disconnect(this);
        // finish may be running inside this transfer's signal, so the transfer is disconnected now
        // and deleted later.
        mDownload->deleteLater();
        mDownload = nullptr;
    }
    delete mSelfTest;
    mSelfTest = nullptr;
    mArchive.reset();
    mMadeFolder = false;
    mRunning = false;
    sAnyRunning = false;
    qInfo().noquote() << "Deno install:" << message;
    // Emitted last, when all state is reset, so a receiver may start a new installation from its
    // slot.
    emit finished(ok, message);
}

// With 2.5.6 current and 2.5.5 before it, the store goes back to 2.5.5; with 2.5.6 alone, it
// leaves Deno for the system's runtimes. message is written on every path and must not be null.
bool DenoInstaller::rollBack(QString *message)
{
    if (sAnyRunning) {
        *message = tr("Wait until Deno's installation ends.");
        return false;
    }
    DenoStore store;
    QString error;
    // The first Deno has none before it: the runtimes the system has are the way back.
    const bool toSystem = store.previous().isEmpty() && !store.current().isEmpty();
    if (!(toSystem ? store.leaveCurrent(&error) : store.rollBack(&error))) {
        *message = error;
        return false;
    }
    *message = toSystem ? tr("Deno installed by Tunavo is no longer used; the system's runtimes are.")
                        : tr("Back to Deno %1.").arg(store.current());
    qInfo().noquote() << "Deno install:" << *message;
    return true;
}

bool DenoInstaller::canRollBack()
{
    const DenoStore store;
    return !store.previous().isEmpty() || !store.current().isEmpty();
}
