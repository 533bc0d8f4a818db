#include "tool/jobserver.h"
#include "tool/jobstart.h"
#include "tool/processcontrol.h"
#include "tool/toolparams.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace {

int serve(QCoreApplication &app)
{
    JobServer server;
    QObject::connect(&server, &JobServer::ended, &app, [](int exitCode) { QCoreApplication::exit(exitCode); });
    server.start();
    return app.exec();
}

} // namespace

// vidoray-dl <parameter file>: one job described by a JSON file, reported as one JSON
// message per line on standard output. vidoray-dl --serve: conversions, one per line of
// standard input (JobServer).
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ProcessControl::becomeGroupLeader();

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return refuseJob(QStringLiteral("Usage: vidoray-dl <parameter file> | --serve"));
    if (arguments.at(1) == QLatin1String("--serve"))
        return serve(app);
    const ToolParamsResult parsed = readToolParams(arguments.at(1));
    if (!parsed.ok)
        return refuseJob(parsed.error);

    std::unique_ptr<Job> job = beginJob(parsed.params);
    bool stopping = false;
    QObject::connect(job.get(), &Job::ended, &app, [](int exitCode) { QCoreApplication::exit(exitCode); });
    ProcessControl::watchForStop([&stopping, &job] {
        if (stopping)
            return;
        stopping = true;
        stopJob(*job);
    });
    QTimer::singleShot(0, job.get(), &Job::start);
    const int exitCode = app.exec();
    // The job's private files go first; after a stop, whatever a child left behind then goes
    // with the group.
    job.reset();
    if (stopping)
        ProcessControl::endOwnGroup();
    return exitCode;
}
