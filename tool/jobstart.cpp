/*
 * Turns parsed parameters into a job that is ready to run, and holds the shared ways to stop or
 * refuse one. The caller owns what beginJob returns and connects its ended signal before calling
 * start.
 */
#include "tool/jobstart.h"

#include "tool/albumgainjob.h"
#include "tool/conversionjob.h"
#include "tool/downloadjob.h"
#include "tool/infojob.h"
#include "tool/messagewriter.h"
#include "tool/processcontrol.h"
#include "tool/secretfilter.h"
#include "tool/toollog.h"

#include <QCoreApplication>
#include <QTimer>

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

} // namespace

std::unique_ptr<Job> beginJob(const ToolParams &params)
{
    // Registered before anything of this job is logged or reported, its address included.
    for (const QString &secret : secretsOf(params))
        SecretFilter::addSecret(secret);
    ToolLog::open(params.logPath);
    ToolLog::write(QStringLiteral("job %1 %2").arg(modeName(params.mode), params.url + params.inputFile));
    MessageWriter::write(QStringLiteral("param"), {{QStringLiteral("mode"), modeName(params.mode)},
                                                   {QStringLiteral("uuid"), params.uuid}});
    return makeJob(params);
}

void stopJob(Job &job)
{
    job.stop();
    // With no context object and no capture, the timer does not depend on the job's lifetime: if
    // the event loop still runs after 3000 ms, it fires even when the job has already ended.
    QTimer::singleShot(kStopGraceMs, [] {
        ToolLog::write(QStringLiteral("children did not stop in time"));
        ProcessControl::endOwnGroup();
        QCoreApplication::exit(1);
    });
}

int refuseJob(const QString &reason)
{
    MessageWriter::writeFailure(Job::BadInput, reason);
    // The value of Job::BadInput; it must stay nonzero, as JobServer reads 0 as not refused.
    return 2;
}
