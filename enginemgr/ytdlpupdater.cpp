/*
 * Drives a yt-dlp update as a chain of asynchronous steps: release document, checksums, signature,
 * verification, program, self-test, switch. Each step starts the next from its finished signal,
 * and the successful, failed and cancelled runs all end in finish, failures passing through fail
 * first. One mDownload serves the transfers in turn, so a step must copy the body before it starts
 * the next. sAnyRunning is shared by the updaters of the process and admits one run at a time;
 * rollBack respects it too, because it writes the same state.
 */
#include "enginemgr/ytdlpupdater.h"

#include "app/settingskeys.h"
#include "enginemgr/cappeddownload.h"
#include "enginemgr/ytdlpchannel.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlpselftest.h"
#include "enginemgr/ytdlpstore.h"
#include "enginemgr/ytdlpupdateevents.h"
#include "enginemgr/ytdlpusage.h"
#include "enginemgr/ytdlpverifier.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSaveFile>

namespace {
// Two runs would race for the same folders and the state file.
bool sAnyRunning = false;
} // namespace

QString YtDlpUpdater::defaultReleaseUrl()
{
    return kEngine_ReleaseUrl_Standard;
}

YtDlpUpdater::YtDlpUpdater(QObject *parent)
    : QObject(parent)
    , mKeyFile(YtDlpVerifier::defaultKeyFile())
    , mNetwork(new QNetworkAccessManager(this))
{
}

YtDlpUpdater::~YtDlpUpdater()
{
    // A destroyed updater emits no finished signal, but it must still free the process-wide flag,
    // or no later run could start, and close the started report.
    if (mRunning) {
        discardProgram();
        sAnyRunning = false;
        if (isUpdating())
            YtDlpUpdateEvents::instance()->reportEnded(false);
    }
}

bool YtDlpUpdater::isAnyRunning()
{
    return sAnyRunning;
}

void YtDlpUpdater::checkLatest()
{
    start(Mode::Check);
}

void YtDlpUpdater::update(bool automatic)
{
    start(automatic ? Mode::Automatic : Mode::Update);
}

void YtDlpUpdater::installNewest()
{
    start(Mode::Replace);
}

void YtDlpUpdater::cancel()
{
    if (!mRunning)
        return;
    // During the self-test the program file is already committed, so the tidying in fail no longer
    // reaches it; the version folder has to be discarded here.
    if (mSelfTest) {
        // Deleting the self-test ends its processes; the version it tried is not kept.
        delete mSelfTest;
        mSelfTest = nullptr;
        YtDlpStore().discard(mRelease.version);
    }
    fail(tr("Stopped."));
}

CappedDownload *YtDlpUpdater::download(const QUrl &url, qint64 maxBytes, QIODevice *sink)
{
    // Without the disconnect, a late signal of the old transfer could run a step a second time.
    if (mDownload) {
        // Called from the previous transfer's own signal: it goes once that returns.
        mDownload->disconnect(this);
        mDownload->deleteLater();
    }
    mDownload = new CappedDownload(mNetwork, this);
    mDownload->start(url, maxBytes, mLimits.stallMs, sink);
    return mDownload;
}

void YtDlpUpdater::start(Mode mode)
{
    // A request during a run of this updater starts nothing new and gets no finished signal of its
    // own; the one that ends the current run serves both.
    if (mRunning) {
        // The document a check waits for serves an update as well.
        if (mMode == Mode::Check && mode != Mode::Check) {
            // Only possible while the document is awaited, since a check ends as soon as the
            // document is read. onDocument looks at mMode then and carries on as an update. Other
            // modes are not changed midway: installNewest during an automatic run leaves it
            // automatic.
            mMode = mode;
            announceStart();
        }
        return;
    }
    if (sAnyRunning) {
        emit finished(false, tr("Another yt-dlp update is already running."));
        return;
    }
    // Set before any signal goes out, so a slot that calls back into the updater finds it running.
    sAnyRunning = mRunning = true;
    mMode = mode;
    mInstalled = false;
    mRelease = YtDlpRelease();
    // A mere check is not announced; finish makes the matching distinction through isUpdating.
    if (mode != Mode::Check)
        announceStart();
    const QUrl url(YtDlpChannel::releaseUrl());
    emit stepChanged(tr("Looking for the newest yt-dlp..."));
    connect(download(url, mLimits.documentBytes), &CappedDownload::finished, this, &YtDlpUpdater::onDocument);
}

void YtDlpUpdater::announceStart()
{
    YtDlpUpdateEvents::instance()->reportStarted();
    emit started();
}

void YtDlpUpdater::onDocument(bool ok, const QString &error)
{
    if (!ok)
        return fail(error);
    QString problem;
    mRelease = YtDlpRelease::fromJson(mDownload->body(), &problem);
    if (!mRelease.isValid())
        return fail(problem);
    emit latestFound(mRelease.version);
    const YtDlpStore store;
    if (mMode == Mode::Check)
        return finish(true, tr("The newest yt-dlp is %1.").arg(mRelease.version));
    // No current version counts as older, so anything is installed. Otherwise newest 2025.11.12
    // against current 2025.11.10 gives 1 and goes on, against itself 0 and stops even in Replace
    // mode, and against 2025.11.12.1 gives -1, which only Replace passes.
    const int age = store.current().isEmpty() ? 1 : YtDlpRelease::compareVersions(mRelease.version, store.current());
    if (age == 0)
        return finish(true, tr("yt-dlp %1 is up to date.").arg(store.current()));
    // A nightly build in use is newer than the newest stable release: going back to stable
    // waits for a newer release, unless the user asks for it.
    if (age < 0 && mMode != Mode::Replace)
        return finish(true, tr("yt-dlp %1 stays in use: it is newer than the newest release, %2.")
                                .arg(store.current(), mRelease.version));
    // Only this exact version is skipped, and only by the automatic run: the next release is tried
    // again, and a user who asks gets the declined one too.
    if (mMode == Mode::Automatic && mRelease.version == store.declined())
        return finish(true, tr("yt-dlp %1 is left out: you returned from it.").arg(mRelease.version));
    fetchChecksums();
}

void YtDlpUpdater::fetchChecksums()
{
    emit stepChanged(tr("Checking yt-dlp %1...").arg(mRelease.version));
    connect(download(mRelease.sumsUrl, mLimits.checksumBytes), &CappedDownload::finished, this,
            [this](bool ok, const QString &error) {
                if (!ok)
                    return fail(error);
                // Copied now, because fetchSignature replaces mDownload.
                mSums = mDownload->body();
                fetchSignature();
            });
}

void YtDlpUpdater::fetchSignature()
{
    connect(download(mRelease.signatureUrl, mLimits.checksumBytes), &CappedDownload::finished, this,
            [this](bool ok, const QString &error) {
                if (!ok)
                    return fail(tr("The release's signature could not be read: %1").arg(error));
                mSignature = mDownload->body();
                verify();
            });
}

// Stands between fetching the checksums and using them: fetchProgram takes the expected hash from
// mSums, so it may run only after the signature over them was accepted.
void YtDlpUpdater::verify()
{
    mVerifier = new YtDlpVerifier(this);
    connect(mVerifier, &YtDlpVerifier::finished, this, [this](bool ok, const QString &error) {
        // This runs inside the verifier's own signal. Clearing the pointer keeps finish, which
        // deletes mVerifier outright, from destroying it while it is still emitting.
        mVerifier->deleteLater();
        mVerifier = nullptr;
        if (!ok)
            return fail(error);
        fetchProgram();
    });
    mVerifier->verify(mSums, mSignature, mKeyFile);
}

void YtDlpUpdater::fetchProgram()
{
    // Asked before any folder is made or program fetched, so a list without the line costs no
    // download and leaves nothing behind.
    if (YtDlpRelease::checksumFor(mSums, YtDlpRelease::kProgramAsset).isEmpty())
        return fail(tr("The release's checksums have no line for %1.").arg(YtDlpRelease::kProgramAsset));
    const YtDlpStore store;
    const QString program = store.programPath(mRelease.version);
    const QString folder = QFileInfo(program).path();
    // Must be read before mkpath creates the folder. It records whether this run made it, so that
    // a failure does not touch a folder that was there before.
    mMadeFolder = !QFileInfo::exists(folder);
    // The bytes go to a temporary file; a program already at this path stays as it is until
    // commit.
    mProgramFile = std::make_unique<QSaveFile>(program);
    if (!QDir().mkpath(folder) || !mProgramFile->open(QIODevice::WriteOnly))
        return fail(tr("Cannot write to %1: %2").arg(folder, mProgramFile->errorString()));
    emit stepChanged(tr("Downloading yt-dlp %1...").arg(mRelease.version));
    CappedDownload *transfer = download(mRelease.programUrl, mLimits.programBytes, mProgramFile.get());
    connect(transfer, &CappedDownload::progressed, this, &YtDlpUpdater::progressed);
    connect(transfer, &CappedDownload::finished, this, &YtDlpUpdater::onProgram);
}

void YtDlpUpdater::onProgram(bool ok, const QString &error)
{
    if (!ok)
        return fail(error);
    const QByteArray expected = YtDlpRelease::checksumFor(mSums, YtDlpRelease::kProgramAsset);
    // Compared before commit, so a file with the wrong hash does not appear under the program's
    // name.
    if (mDownload->sha256Hex() != expected)
        return fail(tr("The downloaded yt-dlp does not match its published checksum."));
    // Set before commit, so the program is already executable when it takes its final name, as the
    // self-test needs.
    mProgramFile->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                 | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                 | QFileDevice::ExeOther);
    if (!mProgramFile->commit())
        return fail(tr("Cannot write to %1: %2").arg(QFileInfo(mProgramFile->fileName()).path(),
                                                      mProgramFile->errorString()));
    // From here on discardProgram finds no file and leaves the folder alone; later failures remove
    // the version through the store's discard instead.
    mProgramFile.reset();
    selfTest();
}

void YtDlpUpdater::selfTest()
{
    emit stepChanged(tr("Trying yt-dlp %1...").arg(mRelease.version));
    mSelfTest = new YtDlpSelfTest(this);
    connect(mSelfTest, &YtDlpSelfTest::finished, this, [this](bool ok, const QString &error) {
        // Same reason as for the verifier: finish would otherwise delete the self-test in the
        // middle of its signal.
        mSelfTest->deleteLater();
        mSelfTest = nullptr;
        if (!ok) {
            YtDlpStore().discard(mRelease.version);
            return fail(error);
        }
        activate();
    });
    mSelfTest->run(YtDlpStore().programPath(mRelease.version), mRelease.version);
}

void YtDlpUpdater::activate()
{
    YtDlpStore store;
    QString error;
    // Up to this point the state still names the old version, so a failure in any earlier step
    // leaves the next job's yt-dlp unchanged.
    if (!store.switchTo(mRelease.version, &error)) {
        store.discard(mRelease.version);
        return fail(error);
    }
    // Must follow the switch: before it, the new version is neither current nor previous and its
    // folder would be removed. Versions that are still in use are kept as well.
    store.prune(YtDlpUsage::versionsInUse(store));
    // finish passes this on as the result of the update, so it has to be set before either call
    // below.
    mInstalled = true;
    emit installed(mRelease.version);
    if (YtDlpChoice::current().isUserSet())
        return finish(true, tr("yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.")
                                .arg(mRelease.version));
    finish(true, tr("yt-dlp %1 is installed and in use.").arg(mRelease.version));
}

// Harmless when there is nothing to discard. The folder's name is taken from the save file and so
// must be read before the reset.
void YtDlpUpdater::discardProgram()
{
    // An uncommitted save file removes its temporary file; an empty new folder goes too.
    const QString folder = mProgramFile ? QFileInfo(mProgramFile->fileName()).path() : QString();
    if (mProgramFile)
        mProgramFile->cancelWriting();
    mProgramFile.reset();
    // Comes after the reset, which removes the temporary file; rmdir succeeds only on an empty
    // folder.
    if (mMadeFolder && !folder.isEmpty())
        QDir().rmdir(folder);
    mMadeFolder = false;
}

void YtDlpUpdater::fail(const QString &error)
{
    // Has to precede finish, which clears mMadeFolder and with it the knowledge that the folder is
    // ours to remove.
    discardProgram();
    if (mMode == Mode::Check)
        return finish(false, tr("The newest yt-dlp is not known: %1").arg(error));
    const QString current = YtDlpStore().current();
    finish(false, current.isEmpty() ? tr("yt-dlp not updated: %1").arg(error)
                                    : tr("yt-dlp not updated, %1 stays in use: %2").arg(current, error));
}

void YtDlpUpdater::finish(bool ok, const QString &message)
{
    // finish may be running inside this transfer's signal, hence the deferred delete; the
    // disconnect keeps it from continuing the chain after the end.
    if (mDownload) {
        mDownload->disconnect(this);
        mDownload->deleteLater();
        mDownload = nullptr;
    }
    // Both are null when their own step ended the run; a verifier is still here if cancel came
    // during verification.
    delete mVerifier;
    mVerifier = nullptr;
    delete mSelfTest;
    mSelfTest = nullptr;
    mMadeFolder = false;
    // Read before the flags are cleared and signalled after: the reports need the state of the run
    // that ends, while a slot of either signal must be able to start the next one.
    const bool wasUpdating = isUpdating();
    mRunning = false;
    sAnyRunning = false;
    qInfo().noquote() << "yt-dlp update:" << message;
    if (wasUpdating)
        YtDlpUpdateEvents::instance()->reportEnded(mInstalled);
    emit finished(ok, message);
}

bool YtDlpUpdater::rollBack(QString *message)
{
    // A run in progress writes the same state file and could switch versions right after the
    // return.
    if (sAnyRunning) {
        *message = tr("Wait until the running yt-dlp update ends.");
        return false;
    }
    YtDlpStore store;
    QString error;
    const QString system = YtDlpChoice::systemProgram();
    // The first managed version has none before it: the system's yt-dlp is the way back.
    const bool toSystem = store.previous().isEmpty() && !store.current().isEmpty() && !system.isEmpty();
    // With only A managed and a yt-dlp on PATH, leaveCurrent empties the state and declines A. In
    // all other cases the store's rollBack decides, and it supplies the message when there is
    // nothing to return to.
    if (!(toSystem ? store.leaveCurrent(&error) : store.rollBack(&error))) {
        *message = error;
        return false;
    }
    *message = toSystem ? tr("Back to the system's yt-dlp (%1).").arg(system)
                        : tr("Back to yt-dlp %1.").arg(store.current());
    qInfo().noquote() << "yt-dlp update:" << *message;
    return true;
}

bool YtDlpUpdater::canRollBack()
{
    const YtDlpStore store;
    // Mirrors the two ways in rollBack but reads only the state and PATH. Whether the previous
    // version's program can still be executed is tested by the rollback itself, so that can fail
    // after a true answer.
    return !store.previous().isEmpty() || (!store.current().isEmpty() && !YtDlpChoice::systemProgram().isEmpty());
}
