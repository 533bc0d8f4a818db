#include "tool/albumgainjob.h"
#include "tool/conversionjob.h"
#include "tool/downloadjob.h"
#include "tool/infojob.h"
#include "tool/messagewriter.h"
#include "tool/processcontrol.h"
#include "tool/secretfilter.h"
#include "tool/toollog.h"
#include "tool/toolparams.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace {

// Children get this long to stop as on Ctrl+C before the whole group is ended.
constexpr int kStopGraceMs = 3000;

std::unique_ptr<Job> makeJob(const ToolParams &params)
{
    switch (params.mode) {
    case ToolMode::Download: return std::make_unique<DownloadJob>(params, nullptr);
    case ToolMode::Conversion: return std::make_unique<ConversionJob>(params, nullptr);
    case ToolMode::AlbumGain: return std::make_unique<AlbumGainJob>(params, nullptr);
    case ToolMode::SniffOnly:
    case ToolMode::Playlist: return std::make_unique<InfoJob>(params, nullptr);
    }
    return nullptr;
}

int badInput(const QString &reason)
{
    MessageWriter::writeFailure(2, reason);
    return 2;
}

} // namespace

// vidoray-dl <parameter file>: one job described by a JSON file, reported as one JSON
// message per line on standard output.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ProcessControl::becomeGroupLeader();

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return badInput(QStringLiteral("Usage: vidoray-dl <parameter file>"));
    const ToolParamsResult parsed = readToolParams(arguments.at(1));
    if (!parsed.ok)
        return badInput(parsed.error);

    const ToolParams &params = parsed.params;
    for (const QString &secret : secretsOf(params))
        SecretFilter::addSecret(secret);
    ToolLog::open(params.logPath);
    ToolLog::write(QStringLiteral("job %1 %2").arg(modeName(params.mode), params.url + params.inputFile));
    MessageWriter::write(QStringLiteral("param"), {{QStringLiteral("mode"), modeName(params.mode)},
                                                   {QStringLiteral("uuid"), params.uuid}});

    std::unique_ptr<Job> job = makeJob(params);
    bool stopping = false;
    QObject::connect(job.get(), &Job::ended, &app, [](int exitCode) { QCoreApplication::exit(exitCode); });
    ProcessControl::watchForStop([&stopping, &job] {
        if (stopping)
            return;
        stopping = true;
        job->stop();
        QTimer::singleShot(kStopGraceMs, [] {
            ToolLog::write(QStringLiteral("children did not stop in time"));
            ProcessControl::endOwnGroup();
            QCoreApplication::exit(1);
        });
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
