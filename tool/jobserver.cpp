#include "tool/jobserver.h"

#include "tool/jobstart.h"
#include "tool/messagewriter.h"
#include "tool/processcontrol.h"
#include "tool/toolparams.h"

#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

JobServer::JobServer(QObject *parent)
    : QObject(parent)
{
}

JobServer::~JobServer() = default;

void JobServer::start()
{
    ProcessControl::watchForStopSignals([this] { stop(); });
    mInput = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(mInput, &QSocketNotifier::activated, this, &JobServer::onInput);
}

void JobServer::onInput()
{
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0)
        return; // interrupted: the notifier comes again
    if (got == 0) {
        mInput->setEnabled(false);
        mInputEnded = true;
        if (mJob)
            stop(); // the application went away in the middle of a job
        else
            takeNext();
        return;
    }
    mPartialLine.append(buffer, int(got));
    int end;
    while ((end = mPartialLine.indexOf('\n')) >= 0) {
        const QString path = QString::fromUtf8(mPartialLine.left(end)).trimmed();
        mPartialLine.remove(0, end + 1);
        if (!path.isEmpty())
            mWaiting.append(path);
    }
    if (!mJob)
        takeNext();
}

void JobServer::takeNext()
{
    while (!mJob && !mEnded) {
        if (mStopping || (mWaiting.isEmpty() && mInputEnded)) {
            mEnded = true;
            emit ended(0);
            return;
        }
        if (mWaiting.isEmpty())
            return;
        const ToolParamsResult parsed = readToolParams(mWaiting.takeFirst());
        int refused = 0;
        if (!parsed.ok)
            refused = refuseJob(parsed.error);
        else if (parsed.params.mode != ToolMode::Conversion)
            refused = refuseJob(QStringLiteral("Only conversions are served; this job needs a run of its own."));
        if (refused) {
            MessageWriter::write(QStringLiteral("served"), {{QStringLiteral("exit_code"), refused}});
            continue;
        }
        mJob = beginJob(parsed.params);
        connect(mJob.get(), &Job::ended, this, &JobServer::onJobEnded);
        QTimer::singleShot(0, mJob.get(), &Job::start);
    }
}

void JobServer::onJobEnded(int exitCode)
{
    // The job is still inside its own signal: it goes from the event loop, and with it its
    // private files, before the application hears that it is done.
    QTimer::singleShot(0, this, [this, exitCode] {
        mJob.reset();
        if (mStopping) // whatever a child left behind goes with the group, as after a single run
            ProcessControl::endOwnGroup();
        MessageWriter::write(QStringLiteral("served"), {{QStringLiteral("exit_code"), exitCode}});
        takeNext();
    });
}

void JobServer::stop()
{
    if (mStopping)
        return;
    mStopping = true;
    if (!mJob) {
        takeNext();
        return;
    }
    stopJob(*mJob);
}
