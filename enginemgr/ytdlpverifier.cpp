/*
 * Checks a detached signature by running gpgv on files in a temporary folder. verify turns the key
 * into binary form, writes key, list and signature side by side and starts the process; its end
 * report, or an error found before the start, leads to finish, which clears both members and emits
 * finished. One check runs at a time, since the process and the folder are held in single members.
 */
#include "enginemgr/ytdlpverifier.h"

#include "app/appfolders.h"
#include "engine/operators/toolprogram.h"
#include "sdk/process/myprocess.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The flush makes a write that fails late, as on a full disk, count as a failure here and not go
// unnoticed at close.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

YtDlpVerifier::YtDlpVerifier(QObject *parent)
    : QObject(parent)
{
}

YtDlpVerifier::~YtDlpVerifier()
{
    // A running gpgv is ended at once; the process layer collects it.
    delete mProcess;
    // Goes after the process that reads from it; deleting the object also removes the folder and
    // its files from disk.
    delete mFolder;
}

QString YtDlpVerifier::defaultKeyFile()
{
    return dataFilesDir() + QLatin1String("/keys/yt-dlp-release.key");
}

// An armored block without an empty line after its header never reaches its body and gives an
// empty result, which verify reports as an unreadable key.
QByteArray YtDlpVerifier::dearmor(const QByteArray &key)
{
    if (!key.trimmed().startsWith("-----BEGIN"))
        return key;
    // Header lines end at the first empty line; the body runs to the "=" checksum or the end line.
    const QList<QByteArray> lines = key.split('\n');
    // Null means that no BEGIN line was seen yet; the empty but non-null value set below marks
    // that it was.
    QByteArray base64;
    bool inBody = false;
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (!inBody) {
            // Tested before the BEGIN check, so that blank lines ahead of the block do not open
            // the body. For the lines BEGIN, empty, "AAEC", "=...", only "AAEC" is collected,
            // which decodes to the bytes 0, 1, 2.
            inBody = line.isEmpty() && !base64.isNull();
            if (line.startsWith("-----BEGIN"))
                base64 = QByteArray("");
            continue;
        }
        if (line.startsWith('=') || line.startsWith("-----END"))
            break;
        base64 += line;
    }
    return QByteArray::fromBase64(base64);
}

void YtDlpVerifier::verify(const QByteArray &sums, const QByteArray &signature, const QString &keyFile)
{
    const QString gpgv = QStandardPaths::findExecutable(QStringLiteral("gpgv"));
    QFile key(keyFile);
    QByteArray keyBytes;
    if (key.open(QIODevice::ReadOnly))
        keyBytes = dearmor(key.readAll());
    mFolder = new QTemporaryDir;
    const QString keyring = mFolder->filePath(QStringLiteral("key.gpg"));
    const QString sumsPath = mFolder->filePath(QStringLiteral("SHA2-256SUMS"));
    const QString sigPath = mFolder->filePath(QStringLiteral("SHA2-256SUMS.sig"));
    QString error;
    // The first failing test gives the message, and files are written only when program, key and
    // signature are all there.
    if (gpgv.isEmpty())
        error = tr("gpgv is not installed, so the update cannot be verified (Debian package gpgv).");
    else if (keyBytes.isEmpty())
        error = tr("The release key %1 is missing or unreadable.").arg(keyFile);
    else if (signature.isEmpty())
        error = tr("The release has no signature.");
    else if (!mFolder->isValid() || !writeFile(keyring, keyBytes) || !writeFile(sumsPath, sums)
             || !writeFile(sigPath, signature))
        error = tr("Could not write temporary files to check the signature.");
    if (!error.isEmpty()) {
        // Reported from the event loop, so that the caller never gets finished from inside its own
        // verify call; the report is dropped if the verifier is deleted first.
        QTimer::singleShot(0, this, [this, error] { finish(false, error); });
        return;
    }
    mProcess = new MyProcess(this, MyProcess::Output::Raw);
    connect(mProcess, &MyProcess::runEnded, this, [this](const ProcessOutcome &outcome) {
        if (outcome.result == ProcessResult::FailedToStart)
            return finish(false, tr("gpgv could not be started: %1").arg(outcome.reason));
        // Both are needed: a successful exit and the status line, which "--status-fd 1" below
        // sends to standard output.
        const QByteArray out = mProcess->readAllStandardOutput();
        // gpgv reports VALIDSIG only for a good signature by a key in the keyring.
        const bool good = outcome.succeeded() && out.contains("[GNUPG:] VALIDSIG ");
        finish(good, good ? QString() : tr("The signature of the release's checksums is not valid."));
    });
    mProcess->start(gpgv, {QStringLiteral("--status-fd"), QStringLiteral("1"), QStringLiteral("--keyring"),
                           keyring, sigPath, sumsPath});
}

void YtDlpVerifier::finish(bool ok, const QString &error)
{
    if (mProcess) {
        // Called from its own end report: it goes once that returns.
        mProcess->disconnect(this);
        mProcess->deleteLater();
        mProcess = nullptr;
    }
    // Reset before the signal, so that a receiver can start the next check.
    delete mFolder;
    mFolder = nullptr;
    emit finished(ok, error);
}
