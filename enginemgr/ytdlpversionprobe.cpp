/*
 * Runs a yt-dlp with its version option and passes on the answer only when the run succeeded and
 * the text has the form of a version; a good answer is also remembered under the program's path.
 */
#include "enginemgr/ytdlpversionprobe.h"

#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlprelease.h"
#include "sdk/process/myprocess.h"

#include <QTimer>

YtDlpVersionProbe::YtDlpVersionProbe(QObject *parent)
    : QObject(parent)
{
}

void YtDlpVersionProbe::probe(const QString &program)
{
    // A call during a run starts nothing; the one signal that follows names the program of the
    // earlier call.
    if (mProcess)
        return;
    if (program.isEmpty()) {
        QTimer::singleShot(0, this, [this] { emit probed(QString(), QString()); });
        return;
    }
    // Ended without waiting when the application quits while it runs.
    mProcess = new MyProcess(this, MyProcess::Output::Raw);
    connect(mProcess, &MyProcess::runEnded, this, [this, program](const ProcessOutcome &outcome) {
        const QString answer = QString::fromUtf8(mProcess->readAllStandardOutput()).trimmed();
        const QString version = outcome.succeeded() && YtDlpRelease::isVersion(answer)
            ? answer : QString();
        // Deleted later because this runs inside the process's own signal; cleared before probed,
        // so that a receiver can probe again.
        mProcess->deleteLater();
        mProcess = nullptr;
        if (!version.isEmpty())
            YtDlpChoice::rememberVersion(program, version);
        emit probed(program, version);
    });
    // A yt-dlp that hangs would keep the answer from every later job.
    mProcess->setTimeLimit(60 * 1000);
    mProcess->start(program, {QStringLiteral("--ignore-config"), QStringLiteral("--version")});
}
