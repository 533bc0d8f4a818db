/*
 * Holds one replaceable callback and asks it again for each job, so no engine choice is cached
 * here.
 */
#include "engine/operators/jobengine.h"

namespace {

JobEngineSource &source()
{
    static JobEngineSource instance;
    return instance;
}

} // namespace

void setJobEngineSource(JobEngineSource newSource)
{
    source() = std::move(newSource);
}

JobEngine currentJobEngine()
{
    // Calling an empty std::function would throw; without a source the fields stay empty and
    // withJobEngine() adds no key.
    return source() ? source()() : JobEngine();
}

QJsonObject withJobEngine(QJsonObject root)
{
    const JobEngine engine = currentJobEngine();
    if (!engine.ytdlpPath.isEmpty())
        root.insert(QStringLiteral("ytdlp_path"), engine.ytdlpPath);
    // Spares the tool a Python start of its own to learn the version.
    if (!engine.ytdlpVersion.isEmpty())
        root.insert(QStringLiteral("ytdlp_version"), engine.ytdlpVersion);
    if (!engine.jsRuntime.isEmpty())
        root.insert(QStringLiteral("js_runtime"), engine.jsRuntime);
    return root;
}
