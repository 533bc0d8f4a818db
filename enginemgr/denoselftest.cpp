/*
 * Tries a Deno program in two child processes, one after the other: it must report the expected
 * version, then evaluate a small script correctly. startStep launches each step and stepRan and
 * takeOutput handle its end; the first failure skips the rest. Both steps share a temporary cache
 * folder, and every outcome leaves through finish. An object handles one run at a time.
 */
#include "enginemgr/denoselftest.h"

#include "enginemgr/jsruntime.h"
#include "sdk/process/myprocess.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {
// Computed, so that only a working engine prints the expected answer.
const QLatin1String kScript("console.log([1, 2, 3, 4].map((n) => n * n).reduce((a, b) => a + b))");
// The squares 1, 4, 9 and 16 add up to 30.
const QLatin1String kExpected("30");
} // namespace

DenoSelfTest::DenoSelfTest(QObject *parent)
    : QObject(parent)
{
}

DenoSelfTest::~DenoSelfTest()
{
    // The process goes first, as it may still be using the folder.
    delete mProcess;
    delete mFolder;
}

void DenoSelfTest::run(const QString &program, const QString &version)
{
    mProgram = program;
    mVersion = version;
    // Deno's cache goes to a folder of the test's own, removed afterwards.
    mFolder = new QTemporaryDir;
    startStep({QStringLiteral("--version")}, &DenoSelfTest::onVersionEnded);
}

void DenoSelfTest::startStep(const QStringList &arguments, void (DenoSelfTest::*onEnded)(const ProcessOutcome &))
{
    // Overwrites mProcess, so the step before must have given up its process through takeOutput.
    mProcess = new MyProcess(this, MyProcess::Output::Raw);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Colour codes in the output would break the comparison with plain text.
    environment.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    environment.insert(QStringLiteral("DENO_NO_UPDATE_CHECK"), QStringLiteral("1"));
    environment.insert(QStringLiteral("DENO_DIR"), mFolder->path());
    mProcess->setProcessEnvironment(environment);
    mProcess->setTimeLimit(mStepTimeLimitMs);
    connect(mProcess, &MyProcess::runEnded, this, onEnded);
    mProcess->start(mProgram, arguments);
}

// Catches only a failed start and a timeout. Other failures return true and are left to the
// caller's checks. After false, finished has already been emitted, so the caller must return at
// once.
bool DenoSelfTest::stepRan(const ProcessOutcome &outcome)
{
    if (outcome.result == ProcessResult::FailedToStart) {
        finish(false, tr("The downloaded Deno could not be started: %1").arg(outcome.reason));
        return false;
    }
    if (outcome.result == ProcessResult::TimedOut) {
        finish(false, tr("The downloaded Deno did not answer within %1 seconds.").arg(mStepTimeLimitMs / 1000));
        return false;
    }
    return true;
}

// Works once per step, since it also gives up the process. Trimming lets "30" with its line break
// equal the expected answer.
QString DenoSelfTest::takeOutput()
{
    const QString output = QString::fromUtf8(mProcess->readAllStandardOutput()).trimmed();
    mProcess->deleteLater();
    mProcess = nullptr;
    return output;
}

void DenoSelfTest::onVersionEnded(const ProcessOutcome &outcome)
{
    if (!stepRan(outcome))
        return;
    const QString reported = JsRuntime::versionIn(QStringLiteral("deno"), takeOutput());
    if (reported != mVersion) {
        finish(false, tr("The downloaded Deno reports version \"%1\" instead of %2.").arg(reported, mVersion));
        return;
    }
    QString reason;
    if (!JsRuntime::isAccepted(QStringLiteral("deno"), reported, &reason)) {
        finish(false, reason);
        return;
    }
    startStep({QStringLiteral("eval"), kScript}, &DenoSelfTest::onEvalEnded);
}

void DenoSelfTest::onEvalEnded(const ProcessOutcome &outcome)
{
    if (!stepRan(outcome))
        return;
    const QString answer = takeOutput();
    // The right output is not enough: the process must also have succeeded.
    if (!outcome.succeeded() || answer != kExpected) {
        finish(false, tr("The downloaded Deno does not run a script: it answered \"%1\".").arg(answer.left(80)));
        return;
    }
    finish(true, QString());
}

void DenoSelfTest::finish(bool ok, const QString &error)
{
    // The cache folder is removed before the signal, so it is gone when the receiver acts.
    delete mFolder;
    mFolder = nullptr;
    emit finished(ok, error);
}
