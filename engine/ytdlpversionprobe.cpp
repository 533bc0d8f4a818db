/*
 * Runs a program with --version and answers with one probed signal, whose version is empty when
 * the run gives no usable one. Just one process runs at a time: a call made meanwhile is dropped
 * and gets no signal of its own.
 */
#include "engine/ytdlpversionprobe.h"

#include "engine/ytdlpchoice.h"
#include "engine/ytdlprelease.h"

#include <QProcess>
#include <QTimer>

YtDlpVersionProbe::YtDlpVersionProbe(QObject *parent)
    : QObject(parent)
{
}

void YtDlpVersionProbe::probe(const QString &program)
{
    if (mProcess)
        return;
    if (program.isEmpty()) {
        QTimer::singleShot(0, this, [this] { emit probed(QString(), QString()); });
        return;
    }
    mProcess = new QProcess(this);
    auto done = [this, program](const QString &version) {
        // Disconnecting keeps a run to one answer, and mProcess is cleared before the signal so
        // that a receiver can start the next probe at once.
        mProcess->disconnect(this);
        mProcess->deleteLater();
        mProcess = nullptr;
        if (!version.isEmpty())
            YtDlpChoice::rememberVersion(program, version);
        emit probed(program, version);
    };
    connect(mProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this, done] {
        const QString answer = QString::fromUtf8(mProcess->readAllStandardOutput()).trimmed();
        done(YtDlpRelease::isVersion(answer) ? answer : QString());
    });
    connect(mProcess, &QProcess::errorOccurred, this, [done](QProcess::ProcessError error) {
        // A program that never started sends no finished signal; after a crash or a kill, finished
        // still follows and gives the answer.
        if (error == QProcess::FailedToStart)
            done(QString());
    });
    // A yt-dlp that hangs would keep the answer from every later job.
    QTimer::singleShot(60 * 1000, mProcess, &QProcess::kill);
    mProcess->start(program, {QStringLiteral("--ignore-config"), QStringLiteral("--version")});
}
