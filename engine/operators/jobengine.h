#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

// Which yt-dlp and which JavaScript runtime a job runs. The engine manager decides (the user's
// choice, the managed version, the runtime it found) and installs its answer at start; the
// engine only asks, at every job start, so a switch reaches the next job at once. Without a
// source the tool picks yt-dlp on PATH by itself.
struct JobEngine
{
    QString ytdlpPath;    // empty: the tool's own choice
    QString ytdlpVersion; // empty while unknown
    QString jsRuntime;    // "name:/path", empty when none is handed over
};

using JobEngineSource = std::function<JobEngine()>;
void setJobEngineSource(JobEngineSource source);
JobEngine currentJobEngine();

// Adds "ytdlp_path", "ytdlp_version" and "js_runtime" of the current choice to a job's
// parameters, each only when known.
QJsonObject withJobEngine(QJsonObject root);
