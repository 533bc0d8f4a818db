#pragma once

#include "tool/job.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <memory>

class QSocketNotifier;

// vidoray-dl --serve: conversions one after another in one process, so that a long list of
// short files does not pay the tool's start for each. Each line of standard input names a
// parameter file, whose job runs as `vidoray-dl <file>` would run it; once the job and its
// private files are gone, one "served" line gives the exit code that run would have ended with.
// Only conversions are served; any other job is refused with a "finished" line saying so.
// The end of standard input ends an idle server; during a job it means that the application is
// gone, and the job stops as a single run's would. A stop signal stops the current job and
// ends the server, with everything it started.
class JobServer : public QObject
{
    Q_OBJECT

public:
    explicit JobServer(QObject *parent = nullptr);
    ~JobServer() override;

    // Reads standard input and watches for the stop signals; ended follows once, when the
    // server is done.
    void start();

signals:
    void ended(int exitCode);

private:
    void onInput();
    void takeNext();
    void onJobEnded(int exitCode);
    void stop();

    QSocketNotifier *mInput = nullptr;
    QByteArray mPartialLine;
    QStringList mWaiting; // parameter files named while a job ran
    std::unique_ptr<Job> mJob;
    bool mInputEnded = false;
    bool mStopping = false;
    bool mEnded = false;
};
